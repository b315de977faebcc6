#include "runtime/formats/FormatDefinitionString.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/formats/DarstellungsInformationIntern.h"

#include <algorithm>
#include <limits>

namespace orvaskrules_18_0 {

namespace {

/// A repeated group is matched by recursion, so a long enough value would overflow the host's stack. Against
/// such a pattern, a value that exceeds both its format's length and a thousand characters does not match.
std::size_t ermittleMusterGrenze(const FormatBeschreibungString& beschreibung) {
    const std::string_view muster = beschreibung.muster;
    if (enthaelt(muster, ")*") || enthaelt(muster, ")+") || enthaelt(muster, "){"))
        return static_cast<std::size_t>(std::max(beschreibung.maxLaenge, 1000));
    return std::numeric_limits<std::size_t>::max();
}

std::vector<std::string> kopiere(std::span<const std::string_view> texte) {
    return {texte.begin(), texte.end()};
}

bool enthaeltZeilenumbruch(const std::string& wert) {
    return wert.find('\n') != wert.npos || wert.find('\r') != wert.npos;
}

} // namespace

FormatDefinitionString::FormatDefinitionString(const FormatBeschreibungString* beschreibung)
    : minLaenge_(beschreibung->minLaenge),
      maxLaenge_(beschreibung->maxLaenge),
      feldMinLaenge_(beschreibung->feldMinLaenge),
      feldMaxLaenge_(beschreibung->feldMaxLaenge),
      zeilenumbruch_(beschreibung->zeilenumbruch),
      fehlertext_(beschreibung->fehlertext) {
    setzeTypUndLaengen("String", minLaenge_, maxLaenge_);
    // Unlike every other length, this default is a long.
    if (minLaenge_ == KEINE_VORGABE)
        setzeParameter(KEY_MinLaenge, 1L);
    setzeParameter(KEY_Zeilenumbruch, zeilenumbruch_);
    if (!fehlertext_.empty())
        setzeParameter(KEY_Fehlertext, fehlertext_);
    if (!beschreibung->muster.empty()) {
        muster_.emplace(beschreibung->muster);
        musterGrenze_ = ermittleMusterGrenze(*beschreibung);
        setzeParameter(KEY_Muster, std::string(beschreibung->muster));
    }
}

FormatDefinitionString::FormatDefinitionString(const FormatBeschreibungEnumeration* beschreibung)
    : fehlertext_(beschreibung->fehlertext),
      enumeration_({kopiere(beschreibung->werte), kopiere(beschreibung->oberflaechenwerte)}) {
    auto& [werte, oberflaechenwerte, zurDarstellung, vonDarstellung] = *enumeration_;
    if (!oberflaechenwerte.empty()) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            zurDarstellung.emplace(werte[i], oberflaechenwerte.at(i));
            vonDarstellung.emplace(oberflaechenwerte.at(i), werte[i]);
        }
    }
    setzeTypUndLaengen("Enumeration", 1, KEINE_VORGABE);
    setzeParameter(KEY_Fehlertext, fehlertext_);
    setzeParameter(KEY_EnumerationWerte, werte);
    setzeParameter(KEY_EnumerationOberflaechenwerte, oberflaechenwerte);
}

FormatDefinitionString::FormatDefinitionString(
    const FormatBeschreibungNichtAbgeschlosseneEnumeration* beschreibung)
    : maxLaenge_(parseInt(beschreibung->maxLaenge)), feldMaxLaenge_(maxLaenge_) {
    setzeTypUndLaengen("NichtAbgeschlosseneEnumeration", 1, maxLaenge_);
    setzeParameter(KEY_EnumerationWerte, kopiere(beschreibung->werte));
    setzeParameter(KEY_EnumerationFreitextBezeichnung, std::string(beschreibung->freitextBezeichnung));
}

std::optional<FormatDefinition::Befund> FormatDefinitionString::pruefe(const std::string& wert,
                                                                       const Umgebung& umgebung) const {
    if (!istErlaubt(wert, umgebung.darstellung))
        return Befund{FormalFehlerCode::stringFalschesMuster, ersetzeFeldPlatzhalter(fehlertext_, wert)};
    if (!zeilenumbruch_ && enthaeltZeilenumbruch(wert))
        return Befund{FormalFehlerCode::stringMitNewline,
                      "Das Feld '$%1$' darf keine Zeilenumbrüche enthalten."};
    return pruefeTextLaenge(wert, minLaenge_, maxLaenge_);
}

bool FormatDefinitionString::istErlaubt(const std::string& wert,
                                        const DarstellungsInformationIntern& darstellung) const {
    if (muster_)
        return wert.size() <= musterGrenze_ && passtZuMuster(wert, *muster_);
    if (!enumeration_)
        return true;
    const auto& erlaubt =
        zeigtOberflaechenwerte(darstellung) ? enumeration_->oberflaechenwerte : enumeration_->werte;
    return std::ranges::find(erlaubt, wert) != erlaubt.end();
}

bool FormatDefinitionString::zeigtOberflaechenwerte(const DarstellungsInformationIntern& darstellung) const {
    return enumeration_ && !enumeration_->zurDarstellung.empty() && darstellung.isKonvertiereEnumerationen();
}

std::string FormatDefinitionString::convert(const std::string& wert,
                                            const DarstellungsInformationIntern& darstellung,
                                            bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (!zeigtOberflaechenwerte(darstellung))
        return wert;
    const auto& zuordnung = zurDarstellung ? enumeration_->zurDarstellung : enumeration_->vonDarstellung;
    const auto eintrag = zuordnung.find(wert);
    return eintrag != zuordnung.end() ? eintrag->second : wert;
}

std::string ersetzeFeldPlatzhalter(const std::string& fehlertext, const std::string& wert) {
    return replaceAll(replaceAll(fehlertext, "$Feld$", "$%1$"), "$Feld.Wert$", wert);
}

} // namespace orvaskrules_18_0
