#pragma once

#include "runtime/base/IFormatDefinition.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvaskrules_18_0 {

/// What all formats share: the store of their parameters, and the way in which a finding reaches the caller.
class FormatDefinition : public IFormatDefinition {
public:
    struct Befund {
        const char* fehlercode;
        std::string meldung;
        FormatErgebnis ergebnis = FormatErgebnis::UNGUELTIG;
    };

    /// What a check may depend on besides the value.
    struct Umgebung {
        const DarstellungsInformationIntern& darstellung;
        const IDefdatenSteuernummer* defdatenSteuernummer;
        const ValidationLogger& logger;
        bool hostBasiert;
        int vzFuerDatumsErgaenzung;
    };

    FormatErgebnis validiere(const std::string& wert, const IIdentifier& identifier, std::string& fehlercode,
                             const DarstellungsInformationIntern& darstellung, std::string& meldung,
                             const IDefdatenSteuernummer* defdatenSteuernummer,
                             const ValidationLogger& logger, bool hostBasiert,
                             int vzFuerDatumsErgaenzung) const final;
    const boost::any& getWert(const std::string& schluessel) const final;
    std::string getNullwert(const IMetaDataValidierung& metaDaten,
                            const DarstellungsInformation& darstellung) const override;

protected:
    /// `schluessel` is one of the constants of MetaSchluessel.h. An empty `wert` takes the parameter back.
    void setzeParameter(std::string_view schluessel, boost::any wert);
    /// The three parameters that every format has.
    void setzeTypUndLaengen(std::string_view feldtyp, int minLaenge, int maxLaenge);

    /// A limit below 1 is none.
    static std::optional<Befund> pruefeTextLaenge(std::string_view wert, int minLaenge, int maxLaenge);

    static void protokolliereBeginn(const ValidationLogger& logger, const char* art, const std::string& wert);
    static void protokolliereScheitern(const ValidationLogger& logger, const char* art);

private:
    /// The first rule of the format that the value breaks.
    virtual std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const = 0;

    std::map<std::string_view, boost::any> parameter_;
    boost::any leer_;
};

} // namespace orvaskrules_18_0
