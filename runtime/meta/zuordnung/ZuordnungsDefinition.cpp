/*
 * Turns the arrays that describe an assignment into objects holding their own copies, and picks
 * the variant that fits a set of data. The constructors parse the field lists and compare the
 * counts, so that later code can use one number for a source unit and its targets. erzeugeInstanz
 * asks the source data kind for a variant and binds a ZuordnungsInstanz to it, which then calls
 * berechneWert for each target entry.
 */
#include "runtime/meta/zuordnung/ZuordnungsDefinition.h"

#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/meta/transformation/WertTransformation.h"
#include "runtime/meta/zuordnung/Feldliste.h"
#include "runtime/meta/zuordnung/Quelldatenart.h"
#include "runtime/meta/zuordnung/ZuordnungsInstanz.h"

#include <algorithm>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

// Only the first field of a list is looked up. Both checks come first, because front() needs an
// element and meta is dereferenced.
const IMetaFeld& getErstesMetaFeld(const std::vector<IdentifierImpl>& felder,
                                   const IMetaDatenartVZApp* meta) {
    if (felder.empty())
        throw std::runtime_error("Die Feldliste einer Zuordnung ist leer.");
    if (!meta)
        throw std::runtime_error("Für das Feld " + felder.front().getName() + " fehlen die Metadaten.");
    return getMetaFeldZuIdentifier(felder.front(), *meta);
}

} // namespace

ZielfeldEintrag::ZielfeldEintrag(std::string_view feldliste, KonvertierungsInformation konvertierung,
                                 bool leerBeiFehler)
    : konvertierung_(std::move(konvertierung)), gueltig_(true), leerBeiFehler_(leerBeiFehler) {
    parseFeldListe(feldliste, felder_);
}

std::string ZielfeldEintrag::berechneWert(const std::vector<IdentifierImpl>& quellfelder,
                                          const IMetaDatenartVZApp* quellMeta,
                                          const IMetaDatenartVZApp* zielMeta,
                                          const std::string& quelltext) const {
    // A text that counts as null comes back before any meta data is looked up, so a missing target
    // field shows only when there is something to write.
    if (isNull(quelltext))
        return quelltext;
    const IMetaFeld* ziel = &getErstesMetaFeld(felder_, zielMeta);
    if (quellfelder.size() > 1)
        return kuerzeAufMaxLaenge(quelltext, *ziel);

    // An unknown field is a fault of the definition, which leerBeiFehler must not hide.
    const IMetaFeld& quelle = getErstesMetaFeld(quellfelder, quellMeta);
    // Only std::runtime_error is turned into the empty value. A result that is no std::string
    // makes any_cast throw boost::bad_any_cast, which is no runtime_error and passes through
    // whatever leerBeiFehler_ says.
    try {
        return boost::any_cast<std::string>(quelle.getWertParams(
            KEY_WertTransformation, {quelltext, ziel, konvertierungsartToString(konvertierung_.getArt()),
                                     konvertierung_.getParameter()}));
    } catch (const std::runtime_error&) {
        if (!leerBeiFehler_)
            throw;
        return {};
    }
}

Zieleinheitsdefinition::Zieleinheitsdefinition(const ZielfeldEintrag* eintraege, bool benutzerEntscheidet)
    : benutzerEntscheidet_(benutzerEntscheidet) {
    // The walk ends at the first default-constructed entry; an array without that mark would be
    // read past its end.
    for (const ZielfeldEintrag* eintrag = eintraege; eintrag && eintrag->istGueltig(); ++eintrag)
        eintraege_.push_back(*eintrag);
}

ZuordnungsDefinition::ZuordnungsDefinition(std::uint32_t kennung, const char* const* quelleinheiten,
                                           const Zieleinheitsdefinition* const* varianten,
                                           const std::string& zielfelder, std::size_t anzahlVarianten,
                                           std::size_t anzahlEintraege, const IMetaDatenartVZApp* zielMeta,
                                           bool werteWiederholen,
                                           const std::vector<Wiederholungsart>& wiederholungsarten,
                                           const std::vector<unsigned long>& wiederholungsIndizes)
    : kennung_(kennung), zielMeta_(zielMeta), werteWiederholen_(werteWiederholen) {
    std::size_t anzahl = 0;
    while (quelleinheiten[anzahl])
        ++anzahl;
    // The counts must agree before the loops below run, since those index every list with the
    // unit's number. With three units, two entries in wiederholungsarten throw here and are not
    // read at position 2.
    if (anzahlEintraege != anzahl || wiederholungsarten.size() != anzahl ||
        wiederholungsIndizes.size() != anzahl)
        throw std::runtime_error("Die Zuordnung " + std::to_string(kennung) +
                                 " muss für jede Quelleinheit genau einen Eintrag haben.");

    for (std::size_t i = 0; i < anzahl; ++i) {
        quelleinheiten_.push_back({{}, wiederholungsarten[i], wiederholungsIndizes[i]});
        parseFeldListe(quelleinheiten[i], quelleinheiten_.back().felder);
    }
    // varianten[i] points to the first of anzahlEintraege consecutive targets, which are copied,
    // so the caller's arrays are not needed afterwards.
    for (std::size_t i = 0; i < anzahlVarianten; ++i)
        varianten_.emplace_back(varianten[i], varianten[i] + anzahlEintraege);
    parseFeldListe(zielfelder, zielfelder_);
}

// Fields are compared by name alone and the value is not looked at, so an entry with an empty text
// counts too.
bool ZuordnungsDefinition::betrifftDaten(const Feldwerte& quellwerte) const {
    std::set<std::string_view> namen;
    for (const auto& [feld, wert] : quellwerte)
        namen.insert(feld.getName());
    return std::ranges::any_of(quelleinheiten_, [&](const Quelleinheit& einheit) {
        return std::ranges::any_of(
            einheit.felder, [&](const IdentifierImpl& feld) { return namen.contains(feld.getName()); });
    });
}

std::unique_ptr<ZuordnungsInstanz>
ZuordnungsDefinition::erzeugeInstanz(const Feldwerte& quellwerte, const Feldwerte& zielwerte,
                                     IQuelldatenartZuordnungen& quelldatenart) const {
    IQuelldatenartZuordnungen::Kandidaten kandidaten;
    quelldatenart.waehleVarianten(kennung_, quellwerte, zielwerte, kandidaten);
    if (kandidaten.empty())
        return nullptr;
    const unsigned long nummer = kandidaten.begin()->first;
    // Variant numbers start at 0: with three variants 2 is the last that passes, and 3 throws.
    if (nummer >= varianten_.size())
        throw std::runtime_error("Die Zuordnung " + std::to_string(kennung_) + " hat keine Variante " +
                                 std::to_string(nummer) + ".");
    return std::make_unique<ZuordnungsInstanz>(*this, varianten_[nummer]);
}

} // namespace orvaskrules_18_0
