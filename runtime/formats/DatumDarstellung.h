#pragma once

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/TeilbekanntesDatum.h"

#include <optional>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

/// How the caller writes dates and date ranges. `format` is always a field's own pattern of one date, and
/// `feldTrenner` the field's own separator of a range.
class DatumDarstellung {
public:
    /// Throws UngueltigeDarstellungsInformationException when the date settings do not agree.
    DatumDarstellung(const DarstellungsInformation& darstellung, int vzFuerDatumsErgaenzung);

    std::string getDarstellungsFormat(const std::string& format) const;
    std::string getBereichTrenner(const std::string& feldTrenner) const;
    /// Whether a day and month may be closed with a point, as in "24.12.".
    bool hatAbschliessendenPunkt(const std::string& format) const;

    // The conversions expect a valid value; they read any other as erzeugeDatum does.
    std::string konvertiereZurDarstellung(const std::string& wert, const std::string& format,
                                          bool teilbekannt) const;
    std::string konvertiereVonDarstellung(const std::string& wert, const std::string& format,
                                          bool teilbekannt) const;
    std::string konvertiereBereichZurDarstellung(const std::string& wert, const std::string& format,
                                                 const std::string& feldTrenner) const;
    std::string konvertiereBereichVonDarstellung(const std::string& wert, const std::string& format,
                                                 const std::string& feldTrenner) const;

    int getMinLaenge(const std::string& format) const;
    int getMaxLaenge(const std::string& format) const;
    int getMinLaengeBereich(const std::string& format, const std::string& feldTrenner) const;
    int getMaxLaengeBereich(const std::string& format, const std::string& feldTrenner) const;

private:
    void pruefeTrenner() const;
    std::string konvertiereDatum(FormatiertesDatum datum, const std::string& zielFormat,
                                 bool teilbekannt) const;

    // These three are given together or not at all.
    std::optional<std::string> trenner_;
    std::optional<std::string> bereichTrenner_;
    std::vector<DatumTeil> reihenfolge_;

    bool nullenOptional_ = false;
    int vzFuerDatumsErgaenzung_;
};

} // namespace orvaskrules_18_0
