/*
 * Walks the index tuples that a reference spans and gives a predicate the state of each instance,
 * until the predicate accepts one. The overload for lists first resolves each reference against
 * the tuple of the rule and narrows it to the data if asked, then leaves the walk to the other
 * overload.
 */
#pragma once

// The walk over the instances of a reference, for the files that define the operators of RegelBasis.

#include "runtime/rules/RegelBasis.h"

#include <functional>

namespace orvaskrules_18_0 {

inline RegelBasis::Vorkommen RegelBasis::untersuche(const FeldDaten* daten,
                                                    std::span<const int> tupel) const {
    const Zelle* zelle = daten ? daten->finde(tupel) : nullptr;
    // This test comes first, so a fault hides a stored value. In a partial check a field without
    // data is also UNGUELTIG, otherwise it is LEER.
    if ((zelle && zelle->formalFehlerhaft) || (teilMaske_ && !(daten && daten->istRelevant(tupel))))
        return {WertStatus::UNGUELTIG, nullptr, tupel.back()};
    if (zelle && zelle->wert)
        return {WertStatus::VORHANDEN, &*zelle->wert, tupel.back()};
    return {WertStatus::LEER, nullptr, tupel.back()};
}

template <class Praedikat>
bool RegelBasis::gibtEs(const FeldReferenz& referenz, Praedikat trifft) const {
    const FeldDaten* daten = kontext_->findeFeld(referenz.getName());
    const std::span<const int> von = referenz.getUntereIndizes();
    // The walk advances its own copy, as von must keep the lower bounds. The starting tuple is
    // examined in any case.
    KurzesTupel tupel(von);
    do {
        if (std::invoke(trifft, untersuche(daten, tupel)))
            return true;
    } while (zaehleWeiter(tupel, von, referenz.getObereIndizes()));
    return false;
}

template <class Praedikat>
bool RegelBasis::gibtEs(const Tupel& tupel, const ReferenzListe& liste, Umfang umfang,
                        Praedikat trifft) const {
    for (const Referenz& offene : liste) {
        FeldReferenz referenz = offene.loeseAuf(tupel);
        if (umfang != Umfang::WIE_GESCHRIEBEN)
            begrenzeAufDaten(referenz, umfang == Umfang::DATEN_ODER_TEILVALIDIERUNG);
        if (gibtEs(referenz, trifft))
            return true;
    }
    return false;
}

} // namespace orvaskrules_18_0
