#include "runtime/formats/FormatDefinitionJa.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/formats/DarstellungsInformationIntern.h"

#include <algorithm>

namespace orvaskrules_18_0 {

namespace {

constexpr char NUR_JA[] = "'$%1$': Unzulässiges Zeichen: Es darf nur '%13' (für Ja) eingetragen werden.";
constexpr char NUR_JA_ODER_NEIN[] =
    "'$%1$': Unzulässiges Zeichen: Es darf nur '%13' (für Ja) oder '%14' (für Nein) eingetragen werden.";

bool istAngegeben(const std::string& einstellung) {
    return einstellung != NICHT_ANGEGEBEN;
}

/// The text that the caller writes: its own, else the format's.
const std::string& angezeigt(const std::string& einstellung, const std::string& intern) {
    return istAngegeben(einstellung) ? einstellung : intern;
}

int laenge(const std::string& text) {
    return static_cast<int>(text.size());
}

} // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatBeschreibungJa* beschreibung)
    : wertWahr_(beschreibung->wertWahr) {
    setzeTypUndLaengen("Ja", laenge(wertWahr_), laenge(wertWahr_));
    setzeParameter(KEY_WertWahr, wertWahr_);
}

std::optional<FormatDefinition::Befund> FormatDefinitionJa::pruefe(const std::string& wert,
                                                                   const Umgebung& umgebung) const {
    const std::string& wahr = angezeigt(umgebung.darstellung.getWertWahr(), wertWahr_);
    if (wert == wahr)
        return std::nullopt;
    return Befund{FormalFehlerCode::feldJaFalsch, replaceAll(NUR_JA, "%13", wahr)};
}

std::string FormatDefinitionJa::convert(const std::string& wert,
                                        const DarstellungsInformationIntern& darstellung, bool zurDarstellung,
                                        const IDefdatenSteuernummer*) const {
    if (wert.empty() || !istAngegeben(darstellung.getWertWahr()))
        return wert;
    return zurDarstellung ? darstellung.getWertWahr() : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatBeschreibungJaNein* beschreibung)
    : wertWahr_(beschreibung->wertWahr), wertFalsch_(beschreibung->wertFalsch) {
    const auto [kuerzer, laenger] = std::minmax({laenge(wertWahr_), laenge(wertFalsch_)});
    setzeTypUndLaengen("JaNein", kuerzer, laenger);
    setzeParameter(KEY_WertWahr, wertWahr_);
    setzeParameter(KEY_WertFalsch, wertFalsch_);
}

std::optional<FormatDefinition::Befund> FormatDefinitionJaNein::pruefe(const std::string& wert,
                                                                       const Umgebung& umgebung) const {
    const std::string& wahr = angezeigt(umgebung.darstellung.getWertWahr(), wertWahr_);
    const std::string& falsch = angezeigt(umgebung.darstellung.getWertFalsch(), wertFalsch_);
    if (wert == wahr || wert == falsch)
        return std::nullopt;
    return Befund{FormalFehlerCode::feldJaNeinFalsch,
                  replaceAll(replaceAll(NUR_JA_ODER_NEIN, "%13", wahr), "%14", falsch)};
}

std::string FormatDefinitionJaNein::convert(const std::string& wert,
                                            const DarstellungsInformationIntern& darstellung,
                                            bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return wert;
    std::string ergebnis = wert;
    const auto uebersetze = [&](const std::string& einstellung, const std::string& intern) {
        const std::string& von = zurDarstellung ? intern : einstellung;
        const std::string& nach = zurDarstellung ? einstellung : intern;
        if (istAngegeben(einstellung) && wert == von)
            ergebnis = zurDarstellung ? nach : replaceAll(ergebnis, von, nach);
    };
    uebersetze(darstellung.getWertWahr(), wertWahr_);
    uebersetze(darstellung.getWertFalsch(), wertFalsch_);
    return ergebnis;
}

} // namespace orvaskrules_18_0
