// Reading single values and comparing them.

#include "runtime/rules/RegelBasis.h"

namespace orvaskrules_18_0 {

// Reading leaves its traces in leer_ and fehlt_, which collect over all operands until werteAus
// uses and clears them. The status must be checked first, since an empty or faulty instance has no
// value to point to.
const std::string& RegelBasis::lies(const Vorkommen& vorkommen) {
    static const std::string leererText;
    if (uebernimmStatus(vorkommen.status))
        return leererText;
    // A stored value can still have an empty internal text, and that counts as empty too.
    leer_ |= vorkommen.wert->getIntern().empty();
    return vorkommen.wert->getIntern();
}

// lies runs first and sets the flags, so a missing number may be replaced by a default one without
// losing the reason.
RationalNumber RegelBasis::liesZahl(const Vorkommen& vorkommen) {
    return lies(vorkommen).empty() ? RationalNumber() : vorkommen.wert->getZahl();
}

// Only adds to the flags, so a later good operand does not wipe out an earlier empty or faulty
// one. Returns true when there is no value to read.
bool RegelBasis::uebernimmStatus(WertStatus status) {
    leer_ |= status == WertStatus::LEER;
    fehlt_ |= status == WertStatus::UNGUELTIG;
    return status == WertStatus::LEER || status == WertStatus::UNGUELTIG;
}

// The returned number is only a filler: fehlt_ makes the next werteAus answer FALSCH whatever the
// comparison yields.
RationalNumber RegelBasis::fehlenderWert() {
    fehlt_ = true;
    return {};
}

// Leaves the flags alone, unlike getWert, so a rule can ask for the status without affecting its
// next comparison.
WertStatus RegelBasis::getWertStatus(const IIdentifier& feld) const {
    return untersuche(feld).status;
}

const std::string& RegelBasis::getWert(const IIdentifier& feld) {
    return lies(untersuche(feld));
}

const std::string& RegelBasis::getWert(const Tupel& tupel, const Referenz& referenz) {
    return lies(untersucheErstes(referenz.loeseAuf(tupel)));
}

RationalNumber RegelBasis::getWertAlsZahl(const IIdentifier& feld) {
    return liesZahl(untersuche(feld));
}

RationalNumber RegelBasis::getWertAlsZahl(const Tupel& tupel, const Referenz& referenz) {
    return liesZahl(untersucheErstes(referenz.loeseAuf(tupel)));
}

RationalNumber RegelBasis::getWertAlsBetrag(const IIdentifier& feld) {
    return betrag(getWertAlsZahl(feld));
}

RationalNumber RegelBasis::getWertRunden(const IIdentifier& feld, int kommastellen) {
    return getWertAlsZahl(feld).runde(kommastellen, Rundung::RUNDEN);
}

RationalNumber RegelBasis::getWertAufrunden(const IIdentifier& feld, int kommastellen) {
    return getWertAlsZahl(feld).runde(kommastellen, Rundung::AUFRUNDEN);
}

RationalNumber RegelBasis::getWertAbrunden(const IIdentifier& feld, int kommastellen) {
    return getWertAlsZahl(feld).runde(kommastellen, Rundung::ABRUNDEN);
}

RationalNumber RegelBasis::getLaenge(const IIdentifier& feld) {
    return RationalNumber(static_cast<std::int64_t>(getWert(feld).size()));
}

// von counts from 0 and bis is exclusive: 1 and 3 cut "23" out of "12345". A range that does not
// fit gives an empty text, and the flags stay as getWert left them.
std::string RegelBasis::getTeilWert(const IIdentifier& feld, int von, int bis) {
    const std::string& wert = getWert(feld);
    if (von < 0 || bis < von || bis > std::ssize(wert))
        return "";
    return {wert.begin() + von, wert.begin() + bis};
}

RationalNumber RegelBasis::getTeilWertAlsZahl(const IIdentifier& feld, int von, int bis) {
    return RationalNumber(getTeilWert(feld, von, bis));
}

// Here an empty field sets fehlt_ and not leer_, so the comparison that follows is FALSCH, where
// liesZahl would allow WAHR_LEER.
RationalNumber RegelBasis::getErstenIndexAlsZahl(const IIdentifier& feld) {
    return untersuche(feld).istVorhanden() ? RationalNumber(feld.getIndices().at(0)) : fehlenderWert();
}

RationalNumber RegelBasis::getVordruckZaehler(const std::string& vordruck, int nummer) const {
    return RationalNumber(kontext_->getVordruckZaehler(vordruck, nummer));
}

// A partial check cannot rely on the count, so the comparison becomes undecidable instead of using
// it.
RationalNumber RegelBasis::getVordruckZaehlerWert(const std::string& vordruck, int nummer) {
    return teilMaske_ ? fehlenderWert() : getVordruckZaehler(vordruck, nummer);
}

// Marks the count as an empty value, so a comparison that holds gives WAHR_LEER and not WAHR. In a
// partial check fehlt_ decides alone.
RationalNumber RegelBasis::getVordruckZaehlerLeer(const std::string& vordruck, int nummer) {
    leer_ |= !teilMaske_;
    return getVordruckZaehlerWert(vordruck, nummer);
}

RationalNumber RegelBasis::getMaxInstanz() {
    return teilMaske_ ? fehlenderWert() : RationalNumber(std::int64_t{kontext_->getMaxInstanz()});
}

RationalNumber RegelBasis::getMaxInstanzLeer() {
    leer_ |= !teilMaske_;
    return getMaxInstanz();
}

// Turns a comparison into an answer and clears both flags for the next one. An empty operand with
// a true condition gives WAHR_LEER; if another operand is faulty, the answer is FALSCH.
Wahrheitswert RegelBasis::werteAus(bool bedingung) {
    // The exchange has to stand before bedingung. The other way round, a false condition would
    // skip it and leave fehlt_ set for the next comparison.
    const bool entschieden = !std::exchange(fehlt_, false) && bedingung;
    return std::exchange(leer_, false) ? wahrLeerWenn(entschieden) : wahrWenn(entschieden);
}

// The operands were read before the call, so the flags already describe them when werteAus runs.
Wahrheitswert RegelBasis::vergleiche(Vergleichsoperator op, const RationalNumber& a,
                                     const RationalNumber& b) {
    return werteAus(vergleicheZahlen(op, a, b));
}

Wahrheitswert RegelBasis::vergleiche(Vergleichsoperator op, const std::string& a, const std::string& b) {
    return werteAus(vergleicheTexte(op, a, b));
}

Wahrheitswert RegelBasis::vergleiche(Vergleichsoperator op, const date& a, const date& b) {
    return werteAus(vergleicheDatum(regelPfad_, op, a, b));
}

Wahrheitswert RegelBasis::istTextInMenge(const Tupel& tupel, const Referenz& referenz,
                                         const Textmenge& menge) {
    const std::string& wert = getWert(tupel, referenz);
    // This answer does not pass through werteAus, so the flags are cleared here. Otherwise the
    // next comparison would inherit them.
    leer_ = fehlt_ = false;
    return wahrWenn(menge.contains(wert));
}

Wahrheitswert RegelBasis::istTextNichtInMenge(const Tupel& tupel, const Referenz& referenz,
                                              const Textmenge& menge) {
    const std::string& wert = getWert(tupel, referenz);
    // A missing or faulty value reads as an empty text and gives FALSCH, not a hit for lying
    // outside the set.
    return werteAus(!wert.empty() && !menge.contains(wert));
}

Wahrheitswert RegelBasis::istWertInMenge(const Tupel& tupel, const Referenz& referenz,
                                         const Zahlenmenge& menge) {
    const std::string& wert = getWert(tupel, referenz);
    leer_ = fehlt_ = false;
    // The check for an empty text comes first, so that no number is built from it.
    return wahrWenn(!wert.empty() && istElement(RationalNumber(wert), menge));
}

Wahrheitswert RegelBasis::istWertNichtInMenge(const Tupel& tupel, const Referenz& referenz,
                                              const Zahlenmenge& menge) {
    const std::string& wert = getWert(tupel, referenz);
    return werteAus(!wert.empty() && !istElement(RationalNumber(wert), menge));
}

// Works on a text already read and leaves the flags untouched. An empty text gives FALSCH, so it
// does not count as a mismatch.
Wahrheitswert RegelBasis::passtNichtZuMuster(const std::string& wert, const Muster& muster) {
    return wahrWenn(!wert.empty() && !passtZuMuster(wert, muster));
}

} // namespace orvaskrules_18_0
