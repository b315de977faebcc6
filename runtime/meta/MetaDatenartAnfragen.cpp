// What a data kind answers: its lookups and its keyed requests.

#include "runtime/base/Exceptions.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/meta/MetaRegel.h"
#include "runtime/meta/MetaVordruck.h"
#include "runtime/meta/Parameter.h"
#include "runtime/meta/pflicht/PflichtAnfragen.h"
#include "runtime/meta/zuordnung/ZuordnungsAnfragen.h"

#include <stdexcept>
#include <string_view>

namespace orvaskrules_18_0 {

namespace {

/// A key that names a lookup, and so has no value of its own.
struct Suchschluessel {
    std::string_view schluessel;
    const char* konstante;
};

// getWert refuses these keys, and getWertParams has a branch for each of them. A key added here
// needs such a branch too, or getWertParams falls through to getWert and throws even though a
// parameter was given.
constexpr Suchschluessel SUCHSCHLUESSEL[] = {{KEY_MetaContainer, "KEY_MetaContainer"},
                                             {KEY_MetaRegel, "KEY_MetaRegel"},
                                             {KEY_MetaFeld, "KEY_MetaFeld"},
                                             {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"}};

constexpr char KEIN_FELDNAME[] = "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen).";
constexpr char KEIN_FELDPFAD[] = "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).";
constexpr char KEIN_REGELPFAD[] = "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad).";
constexpr char KEIN_PFADNAME[] = "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).";
constexpr char KEIN_UNIQUENAME[] = "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).";

// The count is checked before `parameter[0]` is read, since indexing an empty vector is undefined.
const std::string& leseSuchtext(const std::vector<boost::any>& parameter, const char* meldung) {
    pruefeGenauEinParameter(parameter);
    return leseParameter<std::string>(parameter[0], meldung);
}

// `Element` is deduced from the map, const included. A miss gives null and leaves the map
// unchanged, which `operator[]` would not.
template <class Element>
Element* finde(const boost::unordered_flat_map<std::string, Element*>& verzeichnis, const std::string& text) {
    const auto eintrag = verzeichnis.find(text);
    return eintrag == verzeichnis.end() ? nullptr : eintrag->second;
}

} // namespace

const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    for (const Suchschluessel& suche : SUCHSCHLUESSEL)
        if (schluessel == suche.schluessel)
            throw std::runtime_error(
                std::string("Für den Schlüssel '") + suche.konstante +
                "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    // The constructor for source data kinds sets these two attributes, the other one does not.
    // Without the check, a rule set's data kind would pass on whatever `attribute_` gives for an
    // unset key.
    if (schluessel == KEY_ZuordnungQuellfelder || schluessel == KEY_ZuordnungReferenzierteQuellfelder)
        pruefeQuelldatenart(schluessel);
    return attribute_.getWert(schluessel);
}

// Tests the keys one after another and wraps the answer in a boost::any. The field, rule and group
// lookups put in an interface pointer such as `const IMetaFeld*`, and a cast must name exactly
// that type. A miss there is an any that holds a null pointer, not an empty any.
boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const std::vector<boost::any>& parameter) const {
    // Without a parameter this key falls through to getWert at the end and gives the whole map of
    // fields; with one it gives the single field of that name.
    if (schluessel == KEY_Felder && !parameter.empty()) {
        pruefeHoechstensEinParameter(parameter);
        return getMetaFeld(leseSuchtext(parameter, KEIN_FELDNAME));
    }
    if (schluessel == KEY_MetaFeld)
        return getMetaFeldZuNameOderPfad(leseSuchtext(parameter, KEIN_FELDPFAD));
    if (schluessel == KEY_MetaRegel) {
        const std::string& text = leseSuchtext(parameter, KEIN_REGELPFAD);
        // A rule is tried as a path and then as a name, whatever its first character. For fields,
        // getMetaFeldZuNameOderPfad decides by the leading "/" and tries one map alone.
        const IMetaRegel* regel = getMetaRegelZuPfad(text);
        return regel ? regel : getMetaRegel(text);
    }
    if (schluessel == KEY_MetaContainer)
        return getMetaContainer(leseSuchtext(parameter, KEIN_PFADNAME));
    if (schluessel == KEY_MetaFeldUnique)
        return getMetaFeldEindeutig(leseSuchtext(parameter, KEIN_UNIQUENAME));
    if (schluessel == KEY_Pflichtfeld)
        return getPflichtfeld(*this, parameter);
    if (schluessel == KEY_PflichtFelder)
        return getPflichtFelder(*this, parameter);
    if (schluessel == KEY_Pflichtmenge)
        return getPflichtmenge(*this, parameter);
    if (schluessel == KEY_PflichtmengenPruefung)
        return getPflichtmengenPruefung(*this, parameter);
    if (schluessel == KEY_ZuordnungEinfuelldaten)
        return getEinfuelldaten(parameter);
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder)
        return getBenoetigteZielFelder(parameter);
    return getWert(schluessel);
}

// A rule set's data kind answers this key when its `KEY_Jahressteuer` is true, and then without
// the register of source data kinds. Otherwise the key is left to source data kinds, and
// pruefeQuelldatenart throws for the rest.
boost::any MetaDatenartVZApp::getEinfuelldaten(const std::vector<boost::any>& parameter) const {
    if (!quelldatenart_ && wertAls<bool>(*this, KEY_Jahressteuer))
        return ermittleIdentischeZuordnungen(parameter);
    pruefeQuelldatenart(KEY_ZuordnungEinfuelldaten);
    return ermittleEinfuelldaten(getQuelldatenartregister(), erzeugeDatenartVZName(sicht_.get()), parameter);
}

boost::any MetaDatenartVZApp::getBenoetigteZielFelder(const std::vector<boost::any>& parameter) const {
    pruefeQuelldatenart(KEY_ZuordnungBenoetigteZielFelder);
    std::set<const IIdentifier*> zielfelder;
    // False gives an empty boost::any, while true with no field collected gives an any that holds
    // an empty set. A caller must test `empty()` before the cast.
    if (!fuehreNarpAus(getQuelldatenartregister(), erzeugeDatenartVZName(sicht_.get()), parameter,
                       zielfelder))
        return {};
    return zielfelder;
}

void MetaDatenartVZApp::pruefeQuelldatenart(const std::string& schluessel) const {
    if (!quelldatenart_)
        throw std::runtime_error("Der Schlüssel '" + schluessel +
                                 "' darf nur für Quelldatenarten aufgerufen werden.");
}

const IMetaFeld* MetaDatenartVZApp::getMetaFeld(const std::string& name) const {
    return finde(felderNachName_, name);
}

const IMetaFeld* MetaDatenartVZApp::getMetaFeldZuPfad(const std::string& pfad) const {
    return finde(felderNachPfad_, pfad);
}

// `/A/F` is sought among the paths and `F` among the names, with no second try. A path without a
// leading "/", which a source data kind may have, is therefore treated as a name, and so is an
// empty text.
const IMetaFeld* MetaDatenartVZApp::getMetaFeldZuNameOderPfad(const std::string& text) const {
    return text.starts_with('/') ? getMetaFeldZuPfad(text) : getMetaFeld(text);
}

// The first map stays empty unless baueFeldImVordruck was told that names are unique, so for other
// data kinds this gives the same as getMetaFeld.
const IMetaFeld* MetaDatenartVZApp::getMetaFeldEindeutig(const std::string& name) const {
    const IMetaFeld* feld = finde(felderNachEindeutigemNamen_, name);
    return feld ? feld : getMetaFeld(name);
}

const IMetaRegel* MetaDatenartVZApp::getMetaRegel(const std::string& name) const {
    return finde(regelnNachName_, name);
}

const IMetaRegel* MetaDatenartVZApp::getMetaRegelZuPfad(const std::string& pfad) const {
    return finde(regelnNachPfad_, pfad);
}

const IMetaContainer* MetaDatenartVZApp::getMetaContainer(const std::string& pfad) const {
    return finde(containerNachPfad_, pfad);
}

std::string MetaDatenartVZApp::getVordruckName(const IIdentifier& identifier) const {
    const std::string& name = identifier.getName();
    const IMetaFeld* feld = getMetaFeld(name);
    if (!feld)
        feld = getMetaFeldZuPfad(name);
    if (!feld) {
        // setzeMerkmale leaves `KEY_VZ` unset when the year is 0; the message then names the
        // version, as there is no year to read.
        const char* jahr = getWert(KEY_VZ).empty() ? KEY_Version : KEY_VZ;
        throw FeldInRegelMengeNichtDefiniertException(name, wertAls<std::string>(*this, KEY_Anwendung),
                                                      wertAls<std::string>(*this, jahr),
                                                      wertAls<std::string>(*this, KEY_Datenart));
    }

    // The fields of a source data kind are built with a null form, so they are found above and end
    // in the second exception.
    const IMetaVordruck* vordruck = wertAls<const IMetaVordruck*>(*feld, KEY_Vordruck);
    if (!vordruck)
        throw std::runtime_error("Das Feld '" + name + "' gehört zu keinem Vordruck.");
    return vordruck->getName();
}

std::map<std::string, std::string> MetaDatenartVZApp::getWertZuordnung(const std::string& pfad,
                                                                       const std::string& text) const {
    // With `/A/F` and `G` the key is `/A/F;G`. Whatever fills the map has to join the parts in
    // this order.
    const auto eintrag = wertZuordnungen_.find(pfad + ";" + text);
    return eintrag == wertZuordnungen_.end() ? std::map<std::string, std::string>() : eintrag->second;
}

} // namespace orvaskrules_18_0
