/*
 * Copies a caller's values into maps keyed by identifier instances and checks such maps against
 * the meta data of a data kind. Both map checks walk the values in order and stop at the first
 * fault: they look at blankness, then hand over to the check of a single value, which looks up the
 * field, counts the indices and validates the value.
 */
#include "runtime/meta/zuordnung/Feldwerte.h"

#include "runtime/base/MetaEntity.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

[[noreturn]] void wirfUngueltigenWert(const IIdentifier& feld, const char* grund) {
    throw std::runtime_error("Für das Feld " + feld.getName() + " wurde ein ungültiger Wert übergeben. " +
                             grund);
}

} // namespace

Feldwerte konvertiereWerte(const AufruferWerte& werte) {
    Feldwerte kopie;
    // try_emplace leaves an existing entry alone, so a later equal identifier does not overwrite
    // the first value.
    for (const auto& [feld, wert] : werte)
        kopie.try_emplace(IdentifierImpl(*feld), wert);
    return kopie;
}

Feldwerte kopiereDelegateWerte(const IDaten& daten) {
    Feldwerte kopie;
    // getIterator hands over a new iterator, which the unique_ptr deletes at the end of the loop
    // or on a throw.
    for (const std::unique_ptr<IDatenIterator> iterator(daten.getIterator()); iterator->isValid();
         iterator->next()) {
        const IIdentifier& feld = iterator->getIdentifier();
        // The value is asked for with the iterator's own identifier, not with the key that has
        // lost its USB number.
        kopie.try_emplace(IdentifierImpl(feld.getName(), feld.getIndices(), KEIN_USB), daten.getWert(feld));
    }
    return kopie;
}

bool enthaeltIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier& feld) {
    // The set is ordered by pointer, so its own find would compare addresses; hence the linear
    // search over copies.
    const IdentifierImpl gesucht(feld);
    return std::ranges::any_of(
        menge, [&](const IIdentifier* element) { return IdentifierImpl(*element) == gesucht; });
}

const IMetaFeld* findeMetaFeldZuIdentifier(const IIdentifier& feld, const IMetaDatenartVZApp& metaDaten) {
    // The lookup uses the name alone; the indices play no part.
    return boost::any_cast<const IMetaFeld*>(metaDaten.getWertParams(KEY_MetaFeld, {feld.getName()}));
}

const IMetaFeld& getMetaFeldZuIdentifier(const IIdentifier& feld, const IMetaDatenartVZApp& metaDaten) {
    const IMetaFeld* metaFeld = findeMetaFeldZuIdentifier(feld, metaDaten);
    if (!metaFeld)
        throw std::runtime_error("Feld " + feld.getName() + " unbekannt.");
    return *metaFeld;
}

void pruefeAnzahlIndizes(const IIdentifier& feld, bool genauZwei) {
    // Each slash stands for one index: `/a/b` needs two, and a name without a slash needs none.
    const std::ptrdiff_t erwartet = genauZwei ? 2 : std::ranges::count(feld.getName(), '/');
    if (std::ssize(feld.getIndices()) != erwartet)
        throw std::runtime_error("Anzahl der Indizes für Feld " + feld.getName() + " muss " +
                                 (genauZwei ? "zwei" : std::to_string(erwartet)) + " sein.");
}

void pruefeFeldwert(const IIdentifier& feld, const IMetaDatenartVZApp& metaDaten, const std::string& wert) {
    const IMetaFeld& metaFeld = getMetaFeldZuIdentifier(feld, metaDaten);
    pruefeAnzahlIndizes(feld, wertAls<bool>(metaDaten, KEY_Feldnamen_Eindeutig));
    // The result is dropped, so only an exception from this call can report a value that does not
    // fit.
    metaFeld.getWertParams(KEY_Validierung, {wert});
}

void pruefeQuellwerte(const Feldwerte& werte, const IMetaDatenartVZApp& metaDaten) {
    for (const auto& [feld, wert] : werte) {
        // This comes first, so a blank value for an unknown field is reported as blank, not as
        // unknown.
        if (istLeerNachTrim(wert))
            wirfUngueltigenWert(
                feld, "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        pruefeFeldwert(feld, metaDaten, wert);
    }
}

void pruefeZielwerte(const Feldwerte& werte, const IMetaDatenartVZApp& metaDaten) {
    for (const auto& [feld, wert] : werte) {
        if (istLeerNachTrim(wert) || isNull(wert))
            wirfUngueltigenWert(
                feld, "Der Leerstring, null und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        pruefeFeldwert(feld, metaDaten, wert);
    }
}

} // namespace orvaskrules_18_0
