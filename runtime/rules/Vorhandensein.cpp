// Which fields and forms are filled in.

#include "runtime/rules/Vorkommen.h"

#include <algorithm>

namespace orvaskrules_18_0 {

// Searches for a counterexample and stops at the first. Empty and faulty instances both count as
// one, and an empty list gives WAHR.
Wahrheitswert RegelBasis::istVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    return wahrWenn(
        !gibtEs(tupel, liste, Umfang::WIE_GESCHRIEBEN, [](const Vorkommen& v) { return !v.istVorhanden(); }));
}

// A faulty instance is not empty, so it leads to FALSCH just as a filled one does.
Wahrheitswert RegelBasis::istNichtVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    return wahrLeerWenn(!gibtEs(tupel, liste, Umfang::DATEN_ODER_TEILVALIDIERUNG,
                                [](const Vorkommen& v) { return !v.istLeer(); }));
}

Wahrheitswert RegelBasis::istEinesVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    return wahrWenn(gibtEs(tupel, liste, Umfang::DATEN, &Vorkommen::istVorhanden));
}

Wahrheitswert RegelBasis::istEinesNichtVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    return wahrLeerWenn(gibtEs(tupel, liste, Umfang::WIE_GESCHRIEBEN, &Vorkommen::istLeer));
}

// gibtEs hands the predicate on by value, so the flags live outside it and are captured by
// reference; this carries them from one reference of the list to the next. Filled, faulty, empty
// gives WAHR_LEER at the third instance.
Wahrheitswert RegelBasis::istTeilweiseVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    bool einesVorhanden = false;
    bool einesLeer = false;
    return wahrLeerWenn(gibtEs(tupel, liste, Umfang::WIE_GESCHRIEBEN, [&](const Vorkommen& vorkommen) {
        einesVorhanden |= vorkommen.istVorhanden();
        einesLeer |= vorkommen.istLeer();
        return einesVorhanden && einesLeer;
    }));
}

// The count rises only for filled instances, and the second one ends the walk.
Wahrheitswert RegelBasis::istMehrAlsEinesVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    int vorhandene = 0;
    return wahrWenn(gibtEs(tupel, liste, Umfang::DATEN,
                           [&](const Vorkommen& v) { return v.istVorhanden() && ++vorhandene > 1; }));
}

// None filled gives WAHR_LEER, two or more give WAHR, and exactly one gives FALSCH. A lone faulty
// instance fails both tests and also gives FALSCH.
Wahrheitswert RegelBasis::istNichtGenauEinesVorhanden(const Tupel& tupel, const ReferenzListe& liste) const {
    return gilt(istNichtVorhanden(tupel, liste)) ? Wahrheitswert::WAHR_LEER
                                                 : istMehrAlsEinesVorhanden(tupel, liste);
}

Wahrheitswert RegelBasis::zeilenNichtAufsteigend(const Tupel& tupel, const ReferenzListe& liste) const {
    if (logger_.isDebugEnabled())
        logger_.debug("zeilenNichtAufsteigend");
    if (liste.at(0).loeseAuf(tupel).getUntereZeile() == 1 || !gilt(istEinesVorhanden(tupel, liste)))
        return Wahrheitswert::FALSCH;

    return wahrLeerWenn(std::ranges::all_of(liste, [&](const Referenz& referenz) {
        FeldReferenz davor = referenz.loeseAuf(tupel);
        davor.setZeile(davor.getUntereZeile() - 1);
        return untersucheErstes(davor).istLeer();
    }));
}

Wahrheitswert RegelBasis::sindZeilenLueckenlos(const Tupel& tupel, const ReferenzListe& liste) const {
    std::set<int> zeilen;
    const bool ungueltig = gibtEs(tupel, liste, Umfang::WIE_GESCHRIEBEN, [&](const Vorkommen& vorkommen) {
        if (vorkommen.istVorhanden())
            zeilen.insert(vorkommen.zeile);
        return vorkommen.istUngueltig();
    });
    // Lines count from 1 and the set holds each once, so the highest equals the count only without
    // a gap: 1, 2, 3 passes, while 1, 2, 4 has highest 4 but count 3. The check for an empty set
    // must precede the access to its last element.
    return wahrLeerWenn(!ungueltig && !zeilen.empty() && *zeilen.rbegin() == std::ssize(zeilen));
}

Wahrheitswert& RegelBasis::istVordruckVorhanden(Wahrheitswert& ergebnis, const std::string& vordruck,
                                                unsigned laufendeNummer, unsigned instanz) const {
    // Both conditions must hold within the same entry, so the running number has to exist under
    // the matching USB number.
    const auto passt = [&](const auto& eintrag) {
        const auto& [usb, nummern] = eintrag;
        return (instanz == BELIEBIG || usb == static_cast<int>(instanz)) &&
               (laufendeNummer == BELIEBIG || nummern.contains(static_cast<int>(laufendeNummer)));
    };
    const auto* instanzen = kontext_->getVordruck(vordruck);
    return ergebnis = wahrWenn(instanzen && std::ranges::any_of(*instanzen, passt));
}

Wahrheitswert& RegelBasis::istVordruckNichtVorhanden(Wahrheitswert& ergebnis, const std::string& vordruck,
                                                     unsigned laufendeNummer, unsigned instanz) const {
    // A partial check cannot prove that a form is absent, so it gives FALSCH. The inner call
    // writes to ergebnis first, and the outer assignment then replaces that.
    return ergebnis = wahrLeerWenn(!teilMaske_ &&
                                   !gilt(istVordruckVorhanden(ergebnis, vordruck, laufendeNummer, instanz)));
}

Wahrheitswert& RegelBasis::istVordrucknummerierungLueckenhaft(Wahrheitswert& ergebnis,
                                                              const std::string& vordruck, unsigned,
                                                              unsigned instanz) const {
    const int usb = static_cast<int>(instanz);
    const int anzahl = kontext_->getVordruckZaehler(vordruck, usb);
    // Running numbers 1 and 3 give highest 3 but count 2, hence a gap. A count above 0 also
    // guarantees that the form and the USB number have an entry to read.
    return ergebnis = wahrLeerWenn(!teilMaske_ && anzahl > 0 &&
                                   *kontext_->getVordruck(vordruck)->at(usb).rbegin() != anzahl);
}

} // namespace orvaskrules_18_0
