// Numbers computed over the instances of a list.

#include "runtime/base/MetaHilfen.h"
#include "runtime/rules/Vorkommen.h"

#include <algorithm>

namespace orvaskrules_18_0 {

// The result of gibtEs is dropped: the walk is made for what uebernimmStatus does with each
// status. When strengeSumme_ is off nothing happens, and the strict operators give the same as the
// plain ones.
void RegelBasis::pruefeStrengeSumme(const Tupel& tupel, const ReferenzListe& liste) {
    if (strengeSumme_)
        gibtEs(tupel, liste, Umfang::WIE_GESCHRIEBEN,
               [this](const Vorkommen& v) { return uebernimmStatus(v.status); });
}

// Hands each number to nimm as it is read, so a caller keeps what was collected before an early
// end. An invalid occurrence, or a USB limit that cuts off copies which may matter, ends the work
// for the whole list and not just for one reference.
template <class Sammler>
void RegelBasis::sammleSummanden(const Tupel& tupel, const ReferenzListe& liste, Sammler nimm) {
    const auto sammle = [&](const Vorkommen& vorkommen) {
        // An empty text is left out and does not count as 0; the check also comes before wert is
        // dereferenced.
        if (!lies(vorkommen).empty())
            nimm(vorkommen.wert->getZahl());
        return vorkommen.istUngueltig();
    };
    for (const Referenz& offene : liste) {
        FeldReferenz referenz = offene.loeseAuf(tupel);
        // The copies that were cut off may exist outside a partial check.
        if (referenz.begrenzeUsb(*kontext_) && !istUsbBereichZulaessig(referenz.getName()))
            return setzeFehlt();
        begrenzeAufDaten(referenz, true);
        if (gibtEs(referenz, sammle))
            return;
    }
}

Zahlenmenge RegelBasis::sammleZahlen(const Tupel& tupel, const ReferenzListe& liste) {
    Zahlenmenge zahlen;
    sammleSummanden(tupel, liste, [&](const RationalNumber& zahl) { zahlen.insert(zahl); });
    return zahlen;
}

RationalNumber RegelBasis::summe(const Tupel& tupel, const ReferenzListe& liste) {
    pruefeStrengeSumme(tupel, liste);
    Summierer summierer;
    sammleSummanden(tupel, liste, [&](const RationalNumber& zahl) { summierer.addiere(zahl); });
    return summierer.getSumme();
}

RationalNumber RegelBasis::maximumWert(const Tupel& tupel, const ReferenzListe& liste) {
    return maximum(sammleZahlen(tupel, liste));
}

RationalNumber RegelBasis::maximumWertStreng(const Tupel& tupel, const ReferenzListe& liste) {
    pruefeStrengeSumme(tupel, liste);
    return maximumWert(tupel, liste);
}

RationalNumber RegelBasis::minimumWert(const Tupel& tupel, const ReferenzListe& liste) {
    return minimum(sammleZahlen(tupel, liste));
}

RationalNumber RegelBasis::minimumWertStreng(const Tupel& tupel, const ReferenzListe& liste) {
    pruefeStrengeSumme(tupel, liste);
    return minimumWert(tupel, liste);
}

RationalNumber RegelBasis::anzahl(const Tupel& tupel, const ReferenzListe& liste) {
    const auto istUsbBereich = [&](const Referenz& referenz) {
        return referenz.loeseAuf(tupel).istUsbBereich();
    };
    // A range of USB copies cannot be counted when the run is restricted to some instances, so
    // this is settled before any occurrence is examined.
    if (kontext_->sindInstanzenEingeschraenkt() && std::ranges::any_of(liste, istUsbBereich))
        return fehlenderWert();

    int vorhandene = 0;
    const bool ungueltig =
        gibtEs(tupel, liste, Umfang::DATEN_ODER_TEILVALIDIERUNG, [&](const Vorkommen& vorkommen) {
            // istVorhanden adds 1 or 0: two present and one absent occurrence give 2. An invalid
            // one voids the whole count, unlike in sammleSummanden, whose callers keep the numbers
            // read so far.
            vorhandene += vorkommen.istVorhanden();
            return vorkommen.istUngueltig();
        });
    return ungueltig ? fehlenderWert() : RationalNumber(vorhandene);
}

RationalNumber RegelBasis::anzahlStreng(const Tupel& tupel, const ReferenzListe& liste) {
    pruefeStrengeSumme(tupel, liste);
    return anzahl(tupel, liste);
}

RationalNumber RegelBasis::anzahlZeilen(const Tupel& tupel, const ReferenzListe& liste) {
    if (gibtEs(tupel, liste, Umfang::WIE_GESCHRIEBEN, &Vorkommen::istUngueltig))
        return fehlenderWert();

    int maxZeile = 0;
    for (const Referenz& referenz : liste) {
        Tupel ohneZeile;
        bildeIndexTupel(referenz.loeseAuf(tupel).getUntererIdentifier(), ohneZeile);
        // The largest number among the fields wins and they are not added: 3 and 5 give 5. An
        // empty list gives the starting value 0.
        maxZeile = std::max(maxZeile, kontext_->findeInVerschachtelterMap(referenz.getName(), ohneZeile));
    }
    return RationalNumber(maxZeile);
}

RationalNumber RegelBasis::anzahlZeilenStreng(const Tupel& tupel, const ReferenzListe& liste) {
    if (strengeSumme_) {
        // In strict mode at() throws std::out_of_range for an empty list. The indices come from
        // the first reference, and the other fields of the list are examined at them under their
        // own names.
        IdentifierImpl ersteZeile = liste.at(0).loeseAuf(tupel).getUntererIdentifier();
        // The flag can only be set here, not cleared: one field that is present leaves leer_ as it
        // was.
        leer_ |= std::ranges::none_of(liste, [&](const Referenz& referenz) {
            ersteZeile.setName(referenz.getName());
            return untersuche(ersteZeile).istVorhanden();
        });
    }
    return anzahlZeilen(tupel, liste);
}

RationalNumber RegelBasis::einzigesElement(const Zahlenmenge& menge, const char* operation) const {
    // Any other size gives a default RationalNumber and no exception, and a message is written
    // only when error logging is on. The rounding operators then go on with that value.
    if (menge.size() == 1)
        return *menge.begin();
    if (logger_.isErrorEnabled())
        logger_.error(std::string(operation) +
                      "() hat eine leere Liste oder eine Liste mit mehr als einem Element bekommen.");
    return {};
}

RationalNumber RegelBasis::rundenOp(const Zahlenmenge& menge, int kommastellen) const {
    return einzigesElement(menge, "rundenOp").runde(kommastellen, Rundung::RUNDEN);
}

RationalNumber RegelBasis::abrundenOp(const Zahlenmenge& menge, int kommastellen) const {
    return einzigesElement(menge, "abrundenOp").runde(kommastellen, Rundung::ABRUNDEN);
}

RationalNumber RegelBasis::aufrundenOP(const Zahlenmenge& menge, int kommastellen) const {
    return einzigesElement(menge, "aufrundenOP").runde(kommastellen, Rundung::AUFRUNDEN);
}

RationalNumber RegelBasis::absOp(const Zahlenmenge& menge) const {
    return betrag(einzigesElement(menge, "absOp"));
}

} // namespace orvaskrules_18_0
