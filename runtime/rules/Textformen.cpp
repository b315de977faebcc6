// The operators over the texts of their references: each parses and forwards.

#include "runtime/rules/RegelBasis.h"

#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

/// The reference of an operator that takes a single instance.
Referenz einzelne(const Tupel& tupel, const std::string& referenz) {
    RegelBasis::erzeugeIdentifier(tupel, referenz); // Refuses a range.
    return Referenz(referenz);
}

/// A second list travels as the first element of a set.
ReferenzListe listeAus(const Textmenge& mengeMitListe) {
    if (mengeMitListe.empty())
        throw std::invalid_argument("Die Menge enthält keine Referenzliste.");
    return parseReferenzListe(*mengeMitListe.begin());
}

} // namespace

Wahrheitswert& RegelBasis::istVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                        const std::string& liste) const {
    return ergebnis = istVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istNichtVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                             const std::string& liste) const {
    return ergebnis = istNichtVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istEinesVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                             const std::string& liste) const {
    return ergebnis = istEinesVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istEinesNichtVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                  const std::string& liste) const {
    return ergebnis = istEinesNichtVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istTeilweiseVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                 const std::string& liste) const {
    return ergebnis = istTeilweiseVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istMehrAlsEinesVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                    const std::string& liste) const {
    return ergebnis = istMehrAlsEinesVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istNichtGenauEinesVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                       const std::string& liste) const {
    return ergebnis = istNichtGenauEinesVorhanden(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::zeilenNichtAufsteigend(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                  const std::string& liste) const {
    return ergebnis = zeilenNichtAufsteigend(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::sindZeilenLueckenlos(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                const std::string& liste) const {
    return ergebnis = sindZeilenLueckenlos(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::summe(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste) {
    return ergebnis = summe(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::maximumWert(RationalNumber& ergebnis, const Tupel& tupel,
                                        const std::string& liste) {
    return ergebnis = maximumWert(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::maximumWertStreng(RationalNumber& ergebnis, const Tupel& tupel,
                                              const std::string& liste) {
    return ergebnis = maximumWertStreng(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::minimumWert(RationalNumber& ergebnis, const Tupel& tupel,
                                        const std::string& liste) {
    return ergebnis = minimumWert(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::minimumWertStreng(RationalNumber& ergebnis, const Tupel& tupel,
                                              const std::string& liste) {
    return ergebnis = minimumWertStreng(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::anzahl(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste) {
    return ergebnis = anzahl(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::anzahlStreng(RationalNumber& ergebnis, const Tupel& tupel,
                                         const std::string& liste) {
    return ergebnis = anzahlStreng(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::anzahlZeilen(RationalNumber& ergebnis, const Tupel& tupel,
                                         const std::string& liste) {
    return ergebnis = anzahlZeilen(tupel, parseReferenzListe(liste));
}

RationalNumber& RegelBasis::anzahlZeilenStreng(RationalNumber& ergebnis, const Tupel& tupel,
                                               const std::string& liste) {
    return ergebnis = anzahlZeilenStreng(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istTextInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                          const std::string& referenz, const Textmenge& menge) {
    return ergebnis = istTextInMenge(tupel, einzelne(tupel, referenz), menge);
}

Wahrheitswert& RegelBasis::istTextNichtInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                               const std::string& referenz, const Textmenge& menge) {
    return ergebnis = istTextNichtInMenge(tupel, einzelne(tupel, referenz), menge);
}

Wahrheitswert& RegelBasis::istWertInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                          const std::string& referenz, const Zahlenmenge& menge) {
    return ergebnis = istWertInMenge(tupel, einzelne(tupel, referenz), menge);
}

Wahrheitswert& RegelBasis::istWertNichtInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                               const std::string& referenz, const Zahlenmenge& menge) {
    return ergebnis = istWertNichtInMenge(tupel, einzelne(tupel, referenz), menge);
}

Wahrheitswert& RegelBasis::alleWerteInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                            const std::string& liste, const Textmenge& menge) {
    return ergebnis = alleWerteInMenge(tupel, parseReferenzListe(liste), menge);
}

Wahrheitswert& RegelBasis::einWertNichtInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                               const std::string& liste, const Textmenge& menge) {
    return ergebnis = einWertNichtInMenge(tupel, parseReferenzListe(liste), menge);
}

Wahrheitswert& RegelBasis::alleWerteInWertenVon(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                const std::string& liste, const Textmenge& mengeMitListe) {
    return ergebnis = alleWerteInWertenVon(tupel, parseReferenzListe(liste), listeAus(mengeMitListe));
}

Wahrheitswert& RegelBasis::einWertNichtInWertenVon(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                   const std::string& liste, const Textmenge& mengeMitListe) {
    return ergebnis = einWertNichtInWertenVon(tupel, parseReferenzListe(liste), listeAus(mengeMitListe));
}

Wahrheitswert& RegelBasis::hatDoppelteTexte(Wahrheitswert& ergebnis, const Tupel& tupel,
                                            const std::string& liste) {
    return ergebnis = hatDoppelteTexte(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::hatDoppelteWerte(Wahrheitswert& ergebnis, const Tupel& tupel,
                                            const std::string& liste) {
    return ergebnis = hatDoppelteWerte(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istBundeslandUngleichSteuernummer(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                             const std::string& liste) {
    return ergebnis = istBundeslandUngleichSteuernummer(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istFinanzamtUngleichSteuernummer(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                            const std::string& liste) {
    return ergebnis = istFinanzamtUngleichSteuernummer(tupel, parseReferenzListe(liste));
}

Wahrheitswert& RegelBasis::istZeileDoppelt(Wahrheitswert& ergebnis, const Tupel& tupel,
                                           const std::string& liste, std::set<int>& gleicheZeilen,
                                           std::set<int>& gleicheZeilenLeer, std::vector<bool>& berechnet) {
    return ergebnis =
               istZeileDoppelt(tupel, parseReferenzListe(liste), gleicheZeilen, gleicheZeilenLeer, berechnet);
}

RegelBasis::date& RegelBasis::getWertAlsDatum(date& ergebnis, const Tupel& tupel, const std::string& referenz,
                                              const std::string& muster) {
    return ergebnis = getWertAlsDatum(tupel, einzelne(tupel, referenz), muster);
}

Wahrheitswert& RegelBasis::passtNichtZuMuster(Wahrheitswert& ergebnis, int, const std::string& wert,
                                              const std::string& muster) {
    return ergebnis = wert.empty() || muster.empty() ? Wahrheitswert::FALSCH
                                                     : passtNichtZuMuster(wert, Muster(muster));
}

Wahrheitswert& RegelBasis::ueberschneidenSichDatumsbereiche(Wahrheitswert& ergebnis,
                                                            const std::vector<std::string>& referenzen) {
    return ergebnis =
               ueberschneidenSichDatumsbereiche({}, ReferenzListe(referenzen.begin(), referenzen.end()));
}

} // namespace orvaskrules_18_0
