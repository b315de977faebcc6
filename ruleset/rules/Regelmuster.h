#pragma once

#include "ruleset/rules/Bedingung.h"

// The conditions that recur throughout the rules. Each is named after the fault for which it holds.

namespace wuxo_77_2011 {

/// Fields that are added and subtracted from left to right: `Formel("6007015") + "6007017" - "6007021"`.
struct Formel {
    explicit Formel(Feld erstes) : felder(erstes), wert(erstes) {}
    Formel(Felder felder, Zahl wert) : felder(std::move(felder)), wert(std::move(wert)) {}

    Formel operator+(Feld feld) const { return {felder.mit(feld), wert + feld}; }
    Formel operator-(Feld feld) const { return {felder.mit(feld), wert - feld}; }

    Felder felder;
    Zahl wert;
};

struct PflichtangabeFehlt : Bedingung {
    explicit PflichtangabeFehlt(Feld angabe);
};

/// One of the `folgeangaben` suffices.
struct AngabeOhneFolgeangabe : Bedingung {
    AngabeOhneFolgeangabe(Feld angabe, const Felder& folgeangaben);
};

struct AngabeUngleichNullOhneFolgeangabe : Bedingung {
    AngabeUngleichNullOhneFolgeangabe(Feld angabe, const Felder& folgeangaben);
};

struct NichtGemeinsamAngegeben : Bedingung {
    NichtGemeinsamAngegeben(std::initializer_list<Feld> angaben);
};

/// Only where both are given.
struct WerteUngleich : Bedingung {
    WerteUngleich(Feld a, Feld b);
};

/// Only where both are given.
struct WertUebersteigt : Bedingung {
    WertUebersteigt(Feld wert, Feld grenze);
};

struct EinzelwerteOhneSumme : Bedingung {
    EinzelwerteOhneSumme(const Felder& einzelwerte, const Felder& summen);
};

/// Only where the total and at least one item are given.
struct SummeUngleichEinzelwerte : Bedingung {
    SummeUngleichEinzelwerte(const Felder& einzelwerte, Feld gesamt);
};

/// As soon as any of the fields is given; the others, the result among them, count as 0.
struct RechenwertUngleich : Bedingung {
    RechenwertUngleich(const Formel& formel, Feld ergebnis);
};

/// Only where the result and at least one term are given; the other terms count as 0.
struct RechenwertUngleichAngabe : Bedingung {
    RechenwertUngleichAngabe(const Formel& formel, Feld ergebnis);
};

/// For a rule that runs for each row.
struct ZeileOhneBezeichnung : Bedingung {
    ZeileOhneBezeichnung(Feld bezeichnung, const Felder& werte);
};

} // namespace wuxo_77_2011
