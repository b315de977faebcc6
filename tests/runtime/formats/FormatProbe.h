/*
 * Lets a test run a single format definition without a rule set around it. Key and value pairs
 * become display settings, bereiteVor joins them with a decimal comma and a year, and FormatProbe
 * keeps the result beside the definition it creates from a format description. pruefe and the two
 * conversions pass these shared members on to the definition, so changing a member affects the
 * calls that follow.
 */
#pragma once

#include "runtime/base/Identifier.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/formats/DarstellungsInformationIntern.h"
#include "runtime/formats/FormatFabrik.h"
#include "tests/support/Protokoll.h"

#include <string>
#include <utility>
#include <vector>

namespace testhilfen {

using Einstellungen = std::vector<std::pair<std::string, std::string>>;

inline orvaskrules_18_0::DarstellungsInformation darstellungAus(const Einstellungen& einstellungen) {
    orvaskrules_18_0::DarstellungsInformation darstellung;
    // Pairs are set in list order, so a key given twice reaches setWert twice.
    for (const auto& [schluessel, wert] : einstellungen)
        darstellung.setWert(schluessel, wert);
    return darstellung;
}

/// Prepared for a rule set of 2011 with a decimal comma.
inline orvaskrules_18_0::DarstellungsInformationIntern bereiteVor(const Einstellungen& einstellungen) {
    return {',', darstellungAus(einstellungen), 2011};
}

// No argument may be null, since each becomes a std::string. datumsAnzeige("x", ".") yields four
// pairs, the last two holding "~" and "n".
inline Einstellungen datumsAnzeige(const char* reihenfolge, const char* trenner,
                                   const char* bereichTrenner = "~", const char* nullenOptional = "n") {
    return {{"DatumReihenfolge", reihenfolge},
            {"DatumTrenner", trenner},
            {"DatumBereichTrenner", bereichTrenner},
            {"DatumNullenOptional", nullenOptional}};
}

/// A format definition with all that its operations need around it.
struct FormatProbe {
    struct Urteil {
        orvaskrules_18_0::FormatErgebnis ergebnis;
        /// Empty for a value without a finding.
        std::string code;
        std::string meldung;
    };

    template <class Beschreibung>
    explicit FormatProbe(const Beschreibung& beschreibung, const Einstellungen& einstellungen = {})
        : definition(orvaskrules_18_0::erzeugeFormatDefinition(&beschreibung)),
          darstellung(bereiteVor(einstellungen)) {}

    Urteil pruefe(const std::string& wert) {
        using namespace orvaskrules_18_0;
        Urteil urteil{};
        urteil.ergebnis =
            definition->validiere(wert, IdentifierImpl("feld", 1, 1, KEIN_USB), urteil.code, darstellung,
                                  urteil.meldung, defdaten, ValidationLogger(&protokoll), hostBasiert, vz);
        return urteil;
    }
    std::string zurDarstellung(const std::string& wert) const {
        return definition->convert(wert, darstellung, true, defdaten);
    }
    std::string vonDarstellung(const std::string& wert) const {
        return definition->convert(wert, darstellung, false, defdaten);
    }

    /// Throws unless the parameter has exactly this type.
    template <class Typ = std::string>
    Typ parameter(const std::string& schluessel) const {
        return boost::any_cast<Typ>(definition->getWert(schluessel));
    }
    // An empty any counts as absent; parameter would throw bad_any_cast for it.
    bool hat(const std::string& schluessel) const { return !definition->getWert(schluessel).empty(); }

    std::unique_ptr<orvaskrules_18_0::IFormatDefinition> definition;
    orvaskrules_18_0::DarstellungsInformationIntern darstellung;
    // Not owned: a test that sets it must keep the object alive during the calls.
    const orvaskrules_18_0::IDefdatenSteuernummer* defdaten = nullptr;
    bool hostBasiert = true;
    // Reaches validiere only. Another value here leaves darstellung at the 2011 that bereiteVor
    // gave it.
    int vz = 2011;
    Protokoll protokoll;
};

} // namespace testhilfen
