#pragma once

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/formats/DarstellungsSchluessel.h"
#include "runtime/formats/DatumDarstellung.h"

#include <string>

namespace orvaskrules_18_0 {

/// The caller's display settings, tested and parsed. Keeps no reference to them, and is cheap to build when
/// there are none.
class DarstellungsInformationIntern {
public:
    /// `standardDezimalTrenner` is the rule set's separator.
    /// Throws UngueltigeDarstellungsInformationException for an unknown key or a faulty setting.
    DarstellungsInformationIntern(char standardDezimalTrenner, const DarstellungsInformation& darstellung,
                                  int vzFuerDatumsErgaenzung);

    /// The separator in force: the caller's, else the rule set's.
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    bool isDezimalTrennerKomma() const { return dezimalTrenner_ != '.'; }
    /// A separator as a regular expression writes it: code 0 is the point, 1 the comma.
    static std::string getDezimalTrennerRegex(int code) { return code == 0 ? "\\." : ","; }

    /// NICHT_ANGEGEBEN unless the caller gives a text.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    // As in DatumDarstellung, except that without any setting a conversion leaves the value untouched.
    std::string getDarstellungsFormat(const std::string& format) const;
    std::string getDatumBereichTrenner(const std::string& feldTrenner) const;
    bool hatAbschliessendenPunkt(const std::string& format) const;
    std::string konvertiereDatumZurDarstellung(const std::string& wert, const std::string& format,
                                               bool teilbekannt) const;
    std::string konvertiereDatumVonDarstellung(const std::string& wert, const std::string& format,
                                               bool teilbekannt) const;
    std::string konvertiereDatumBereichZurDarstellung(const std::string& wert, const std::string& format,
                                                      const std::string& feldTrenner) const;
    std::string konvertiereDatumBereichVonDarstellung(const std::string& wert, const std::string& format,
                                                      const std::string& feldTrenner) const;
    int getMinLaengeDatum(const std::string& format) const;
    int getMaxLaengeDatum(const std::string& format) const;
    int getMinLaengeDatumBereich(const std::string& format, const std::string& feldTrenner) const;
    int getMaxLaengeDatumBereich(const std::string& format, const std::string& feldTrenner) const;

private:
    DatumDarstellung datum_;
    bool ohneEinstellungen_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_ = false;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
    std::string wertWahr_;
    std::string wertFalsch_;
};

} // namespace orvaskrules_18_0
