#pragma once

#include "host/wuxobasis/FeldFormat.h"
#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace wuxo::data {

/// The mark of a field that is inserted into a case, named by its letter in the rule set's field table.
enum class wuxo_eingef_kennzahl_t { KEINE, P, J, E, S };

/// What the host knows about one instance of a field. An empty record is cheap to make: it allocates nothing.
class KennzahlMetaInformation {
public:
    KennzahlMetaInformation() = default;
    KennzahlMetaInformation(const KennzahlMetaInformation&) = default;
    KennzahlMetaInformation& operator=(const KennzahlMetaInformation&) = default;
    virtual ~KennzahlMetaInformation() = default;

    const std::string& getFeldName() const { return feldName_; }
    unsigned long getLfdNrVordruck() const { return lfdNrVordruck_; }
    unsigned long getZeilenindex() const { return zeilenindex_; }
    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return zeitraum_; }
    /// The number of lines that the field may have.
    unsigned getMaxMZI() const { return maxMZI_; }
    const boost::shared_ptr<const wuxobasis::FeldFormat>& getFormat() const { return format_; }
    int getMaxLaenge() const { return maxLaenge_; }
    const std::string& getVordruckName() const { return vordruckName_; }
    wuxo_eingef_kennzahl_t getEingefKZ() const { return eingefKZ_; }
    const std::string& getSonderDruck() const { return sonderDruck_; }
    const std::string& getKennzahl() const { return kennzahl_; }
    const std::string& getSachbereich() const { return sachbereich_; }
    /// The state of the field in the host's master data. A case must not hold a field of state 1 or 2.
    int getMasterDatenStatus() const { return masterDatenStatus_; }

    void setFeldName(const std::string& name) { feldName_ = name; }
    void setLfdNrVordruck(unsigned long lfdNr) { lfdNrVordruck_ = lfdNr; }
    void setZeilenindex(unsigned long zeile) { zeilenindex_ = zeile; }
    void setVeranlagungszeitraum(const Veranlagungszeitraum& zeitraum) { zeitraum_ = zeitraum; }
    void setMaxMZI(unsigned maxZeile) { maxMZI_ = maxZeile; }
    void setFormat(const boost::shared_ptr<const wuxobasis::FeldFormat>& format) { format_ = format; }
    void setMaxLaenge(int maxLaenge) { maxLaenge_ = maxLaenge; }
    void setVordruckName(const std::string& name) { vordruckName_ = name; }
    void setEingefKZ(wuxo_eingef_kennzahl_t kennzeichen) { eingefKZ_ = kennzeichen; }
    void setSonderDruck(const std::string& text) { sonderDruck_ = text; }
    void setKennzahl(const std::string& kennzahl) { kennzahl_ = kennzahl; }
    void setSachbereich(const std::string& sachbereich) { sachbereich_ = sachbereich; }
    void setMasterDatenStatus(int status) { masterDatenStatus_ = status; }

    bool ersteSeiteFeld = false;

private:
    std::string feldName_;
    unsigned long lfdNrVordruck_ = 0;
    unsigned long zeilenindex_ = 0;
    Veranlagungszeitraum zeitraum_;
    unsigned maxMZI_ = 0;
    boost::shared_ptr<const wuxobasis::FeldFormat> format_;
    int maxLaenge_ = -1;
    std::string vordruckName_;
    wuxo_eingef_kennzahl_t eingefKZ_ = wuxo_eingef_kennzahl_t::KEINE;
    std::string sonderDruck_;
    std::string kennzahl_;
    std::string sachbereich_;
    int masterDatenStatus_ = 0;
};

} // namespace wuxo::data

namespace wuxo::print {

/// The host's corrections for forms whose printed numbers differ from the rule set's. This host has no such
/// form, so they leave everything as it is.
class KennzahlHelper {
public:
    /// The form copy under which the Kennzahl and the subject area of a field are looked up.
    static unsigned long getKorrigierteLfNrVordruck(const Unterfallart& unterfallart,
                                                    const Veranlagungszeitraum& zeitraum,
                                                    const std::string& feldName, unsigned long lfdNr,
                                                    const std::string& vordruckName);
    /// Has the last word on a filled record.
    static void korrigiereKennzahlenZuordnung(const Unterfallart& unterfallart,
                                              const Veranlagungszeitraum& zeitraum,
                                              const std::string& feldName, unsigned long lfdNr,
                                              unsigned long zeile, const std::string& vordruckName,
                                              data::KennzahlMetaInformation& information);
};

} // namespace wuxo::print
