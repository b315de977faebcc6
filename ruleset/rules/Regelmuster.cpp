/*
 * Composes the recurring conditions of the rules from the words of Bedingung. Each constructor
 * only builds an expression for its base class; the fields are read later, when the rule runs.
 * Presence is tested first in most patterns, because a missing value would otherwise count as 0 in
 * a comparison.
 */
#include "ruleset/rules/Regelmuster.h"

namespace wuxo_77_2011 {

PflichtangabeFehlt::PflichtangabeFehlt(Feld angabe) : Bedingung(nichtVorhanden(angabe)) {}

AngabeOhneFolgeangabe::AngabeOhneFolgeangabe(Feld angabe, const Felder& folgeangaben)
    : Bedingung(vorhanden(angabe) && nichtVorhanden(folgeangaben)) {}

// An entered 0 needs no further entry: it passes the first test and stops at the second.
AngabeUngleichNullOhneFolgeangabe::AngabeUngleichNullOhneFolgeangabe(Feld angabe, const Felder& folgeangaben)
    : Bedingung(vorhanden(angabe) && angabe != zahl("0") && nichtVorhanden(folgeangaben)) {}

NichtGemeinsamAngegeben::NichtGemeinsamAngegeben(std::initializer_list<Feld> angaben)
    : Bedingung(teilweiseVorhanden(angaben)) {}

// Without the two presence tests, 100 against an empty field would be compared as 100 against 0
// and reported as a difference.
WerteUngleich::WerteUngleich(Feld a, Feld b) : Bedingung(vorhanden(a) && vorhanden(b) && a != b) {}

WertUebersteigt::WertUebersteigt(Feld wert, Feld grenze)
    : Bedingung(vorhanden(wert) && vorhanden(grenze) && wert > grenze) {}

EinzelwerteOhneSumme::EinzelwerteOhneSumme(const Felder& einzelwerte, const Felder& summen)
    : Bedingung(einesVorhanden(einzelwerte) && nichtVorhanden(summen)) {}

// One filled item is enough for the comparison, and the empty ones add 0. Items of 10 and 20 with
// a total of 40 are reported; without a total the rule is silent.
SummeUngleichEinzelwerte::SummeUngleichEinzelwerte(const Felder& einzelwerte, Feld gesamt)
    : Bedingung(einesVorhanden(einzelwerte) && vorhanden(gesamt) && summe(einzelwerte) != gesamt) {}

// The result counts among the fields of which one must be present, so it is also checked when it
// stands alone. If it is missing it counts as 0, and a formula that gives 10 is then reported.
RechenwertUngleich::RechenwertUngleich(const Formel& formel, Feld ergebnis)
    : Bedingung(einesVorhanden(formel.felder.mit(ergebnis)) && formel.wert != ergebnis) {}

// Differs from RechenwertUngleich in that a missing result is no finding here.
RechenwertUngleichAngabe::RechenwertUngleichAngabe(const Formel& formel, Feld ergebnis)
    : Bedingung(einesVorhanden(formel.felder) && vorhanden(ergebnis) && formel.wert != ergebnis) {}

// Both parts are moved to the current row, so the rule needs Geltung::jedeZeile to visit each row
// of the list.
ZeileOhneBezeichnung::ZeileOhneBezeichnung(Feld bezeichnung, const Felder& werte)
    : Bedingung(nichtVorhanden(dieseZeile(bezeichnung)) && einesVorhanden(werte.inDieserZeile())) {}

} // namespace wuxo_77_2011
