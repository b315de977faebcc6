/*
 * Answers the requests for filling fields. Each one first checks the shape of its parameters, then
 * copies the values into Feldwerte, and only then looks up the provider. The provider's
 * definitions are narrowed to those that concern the source values; these yield either finished
 * assignments or the target fields they could fill. Assignments stay in unique_ptr lists until the
 * last step hands them to the caller as raw pointers.
 */
#include "runtime/meta/zuordnung/ZuordnungsAnfragen.h"

#include "runtime/base/MetaEntity.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/meta/Parameter.h"
#include "runtime/meta/zuordnung/MetaZuordnung.h"
#include "runtime/meta/zuordnung/Narp.h"
#include "runtime/meta/zuordnung/ZuordnungsInstanz.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

constexpr char QUELLFELDER_NULL[] =
    "Der erste zusätzlich zum Schlüssel übergebene Parameter muss die Quellfelder enthalten und darf nicht null sein.";
constexpr char QUELLFELDER_FEHLEN[] =
    "Der erste zusätzlich zum Schlüssel übergebene Parameter muss die Quellfelder enthalten und darf nicht empty sein.";
constexpr char ZIELFELDER_FEHLEN[] =
    "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss die Zielfelder enthalten und darf nicht empty sein.";
constexpr char ERGEBNIS_FEHLT[] =
    "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss eine Instanz von IErgebnis enthalten und darf nicht null sein.";

void verlange(bool bedingung, const char* meldung) {
    if (!bedingung)
        throw std::runtime_error(meldung);
}

template <typename T>
bool haelt(const boost::any& parameter) {
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, without conversions.
    return boost::any_cast<T>(&parameter) != nullptr;
}

/// Requires that the parameter holds AufruferWerte.
Feldwerte leseWerte(const boost::any& parameter, const char* meldungBeiNull) {
    const auto& werte = boost::any_cast<const AufruferWerte&>(parameter);
    // Must precede the conversion, which dereferences each key.
    verlange(!werte.contains(nullptr), meldungBeiNull);
    return konvertiereWerte(werte);
}

void pruefeEinfuellParameter(const std::vector<boost::any>& parameter) {
    // The size comes first because the next checks index into the vector.
    verlange(parameter.size() == 2, "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 2 sein");
    // This tests for a boost::any without content; a map without entries passes.
    verlange(!parameter[0].empty(), QUELLFELDER_FEHLEN);
    verlange(!parameter[1].empty(), ZIELFELDER_FEHLEN);
    verlange(
        haelt<AufruferWerte>(parameter[0]) && haelt<AufruferWerte>(parameter[1]),
        "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein.");
}

// Two views of the same source values. With a delegate, daten forwards to it while werte is a copy
// without USB numbers; with a map, both hold the same entries.
struct Quelldaten {
    /// What the rules read.
    NarpDatenImpl daten;
    /// What the definitions read.
    Feldwerte werte;
};

Quelldaten leseQuelldaten(const boost::any& parameter) {
    // Only a plain IDaten* counts; a const IDaten* is another type to boost::any and ends in the
    // type error below.
    if (haelt<IDaten*>(parameter)) {
        const IDaten* delegate = boost::any_cast<IDaten*>(parameter);
        // A boost::any that holds a null pointer is not empty, so the earlier test for emptiness
        // does not catch this case.
        verlange(delegate != nullptr, QUELLFELDER_FEHLEN);
        return {NarpDatenImpl(delegate), kopiereDelegateWerte(*delegate)};
    }
    verlange(
        haelt<AufruferWerte>(parameter),
        "Der erste zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDaten* oder std::map<PIIdentifier, std::string> sein.");
    Quelldaten quelle{NarpDatenImpl(), leseWerte(parameter, QUELLFELDER_FEHLEN)};
    quelle.daten.setWerte(quelle.werte);
    return quelle;
}

NarpErgebnisImpl leseErgebnis(const boost::any& parameter) {
    IErgebnis* ergebnis = leseParameter<IErgebnis*>(
        parameter, "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IErgebnis* sein.");
    verlange(ergebnis != nullptr, ERGEBNIS_FEHLT);
    return NarpErgebnisImpl(ergebnis);
}

NarpLoggerImpl leseLogger(const boost::any& parameter) {
    // Static because the adapter keeps the pointer after this function returns. It stands in for a
    // null logger, since NarpLoggerImpl would answer null by writing warnings to the standard
    // error stream.
    static LoggerImpl stumm;
    ILogger* logger = leseParameter<ILogger*>(
        parameter,
        "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ const ILogger* sein.");
    return NarpLoggerImpl(logger ? logger : &stumm);
}

Quelldatenartregister::mapped_type getAnbieter(const Quelldatenartregister& quelldatenarten,
                                               const std::string& datenart) {
    // find instead of operator[], which would enter a pair of null pointers for an unknown name.
    // The returned pair is a copy, but its pointers still belong to the provider.
    const auto eintrag = quelldatenarten.find(datenart);
    if (eintrag == quelldatenarten.end())
        throw std::runtime_error("Die Quelldatenart '" + datenart + "' ist nicht registriert.");
    return eintrag->second;
}

std::vector<ZuordnungsDefinition*> getBetroffeneDefinitionen(IQuelldatenartZuordnungen& quelldatenart,
                                                             const Feldwerte& quellwerte) {
    std::vector<ZuordnungsDefinition*> definitionen;
    quelldatenart.getZuordnungsDefinitionen(definitionen);
    // Drops the pointers only; the definitions themselves stay with the provider.
    std::erase_if(definitionen,
                  [&](const auto* definition) { return !definition->betrifftDaten(quellwerte); });
    return definitionen;
}

/// Allocates first and lets go afterwards, so that a failure leaks nothing.
Einfuelldaten uebergib(std::vector<Zuordnungen> listen) {
    // Lists of sizes 2 and 1 first become {null, null} and {null}; up to then the unique_ptrs
    // still own everything. The second loop only releases and assigns, which cannot throw.
    Einfuelldaten antwort;
    for (const Zuordnungen& liste : listen)
        antwort.emplace_back(liste.size());
    for (std::size_t i = 0; i < listen.size(); ++i)
        for (std::size_t k = 0; k < listen[i].size(); ++k)
            antwort[i][k] = listen[i][k].release();
    return antwort;
}

} // namespace

Einfuelldaten ermittleIdentischeZuordnungen(const std::vector<boost::any>& parameter) {
    verlange(!parameter.empty(),
             "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss mindestens 1 sein");
    verlange(!parameter[0].empty(), QUELLFELDER_NULL);
    verlange(
        haelt<AufruferWerte>(parameter[0]),
        "Die zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifer, std::string> sein.");

    std::vector<Zuordnungen> listen;
    for (const auto& [feld, wert] : leseWerte(parameter[0], QUELLFELDER_NULL)) {
        // The field is source and target at once: 6000601[1,1] with the value "5" gives a list
        // with one assignment from that field to itself, carrying "5". The assignment takes
        // copies, so nothing refers to the loop's map afterwards.
        const MetaZuordnung::Zielgruppe ziel{{feld}, wert};
        listen.emplace_back().push_back(
            std::make_unique<MetaZuordnung>(ziel.felder, std::vector{ziel}, false));
    }
    return uebergib(std::move(listen));
}

Einfuelldaten ermittleEinfuelldaten(const Quelldatenartregister& quelldatenarten, const std::string& datenart,
                                    const std::vector<boost::any>& parameter) {
    // Must run before leseWerte, which relies on two parameters of the right type.
    pruefeEinfuellParameter(parameter);
    const Feldwerte quellwerte = leseWerte(parameter[0], QUELLFELDER_FEHLEN);
    const Feldwerte zielwerte = leseWerte(parameter[1], ZIELFELDER_FEHLEN);

    IQuelldatenartZuordnungen& quelldatenart = *getAnbieter(quelldatenarten, datenart).first;
    const IMetaDatenartVZApp& quellMeta = *quelldatenart.getMetaDaten();
    pruefeQuellwerte(quellwerte, quellMeta);
    // The target values belong to another data kind, so they are checked against the meta data
    // that the source kind names as its target.
    pruefeZielwerte(zielwerte, *wertAls<const IMetaDatenartVZApp*>(quellMeta, KEY_ZielDatenart));

    std::vector<Zuordnungen> listen;
    for (const ZuordnungsDefinition* definition : getBetroffeneDefinitionen(quelldatenart, quellwerte)) {
        Zuordnungen liste;
        // A definition may concern the source values and still give no instance, or an instance
        // that builds nothing. Neither leaves an empty list behind: of three definitions, one
        // without an instance and one with an empty list, a single list remains.
        if (const auto instanz = definition->erzeugeInstanz(quellwerte, zielwerte, quelldatenart))
            instanz->baueZuordnungen(quellwerte, liste);
        if (!liste.empty())
            listen.push_back(std::move(liste));
    }
    return uebergib(std::move(listen));
}

bool fuehreNarpAus(const Quelldatenartregister& quelldatenarten, const std::string& datenart,
                   const std::vector<boost::any>& parameter, std::set<const IIdentifier*>& zielfelder) {
    // Guarantees that the first two parameters exist and have content before they are indexed and
    // read.
    pruefeZuordnungsParameter(parameter);
    Quelldaten quelle = leseQuelldaten(parameter[0]);
    NarpErgebnisImpl ergebnis = leseErgebnis(parameter[1]);
    // Leaving out the logger differs from passing null: with two parameters, warnings and worse go
    // to the standard error stream, while a null third parameter selects the silent logger.
    NarpLoggerImpl logger = parameter.size() == 3 ? leseLogger(parameter[2]) : NarpLoggerImpl();

    const auto [quelldatenart, regelwerk] = getAnbieter(quelldatenarten, datenart);
    regelwerk->pruefe(quelle.daten, ApplikationsBedingungen(), ergebnis, ValidierungsModus(), logger);
    // The count is the sink's own, and findings that the adapter filtered out never reached it. On
    // a value error the result is true although zielfelder is left unchanged.
    if (ergebnis.getAnzahlFehler(FehlerTyp::WERT_FEHLER) > 0)
        return true;

    const std::vector<ZuordnungsDefinition*> definitionen =
        getBetroffeneDefinitionen(*quelldatenart, quelle.werte);
    for (const ZuordnungsDefinition* definition : definitionen)
        for (const IdentifierImpl& feld : definition->getZielfelder())
            if (!enthaeltIdentifier(zielfelder, feld))
                zielfelder.insert(&feld);
    // Tells whether a definition applied, not whether a field was added; it is also true when all
    // the fields were already in the set.
    return !definitionen.empty();
}

void pruefeZuordnungsParameter(const std::vector<boost::any>& parameter) {
    verlange(parameter.size() == 2 || parameter.size() == 3,
             "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss zwei oder drei sein.");
    // Emptiness is tested here, so that a missing value gets its own message and not the one about
    // a wrong type, which the reading functions raise later.
    verlange(!parameter[0].empty(), QUELLFELDER_FEHLEN);
    verlange(!parameter[1].empty(), ERGEBNIS_FEHLT);
}

bool istZuordnungsSchluessel(const std::string& schluessel) {
    // Joined once, on the first call. The '#' between the keys keeps a text without '#' from
    // matching across the end of one key and the start of the next.
    static const std::string alle = join({KEY_MetaFeld, KEY_ZielDatenart, KEY_QuellDatenarten,
                                          KEY_ZuordnungEinfuelldaten, KEY_ZuordnungBenoetigteZielFelder,
                                          KEY_ZuordnungQuellfelder, KEY_ZuordnungReferenzierteQuellfelder},
                                         '#');
    return enthaelt(alle, schluessel);
}

} // namespace orvaskrules_18_0
