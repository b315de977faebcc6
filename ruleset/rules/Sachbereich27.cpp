/*
 * Builds the rules on two groups of amounts, those formed and those released, each with three
 * items and a total. The compensating item AUSGLEICHSPOSTEN belongs to the first group and its
 * release AUFLOESUNG to the second, and two functions check the one against the other. The other
 * rows use the conditions of Regelmuster.h.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// Reserves, hidden reserves and the compensating item: their formation and their release.

namespace wuxo_77_2011 {
namespace {

// The table below repeats both field numbers as literals among the items of the totals, so a
// changed number has to be changed there as well.
constexpr Feld AUSGLEICHSPOSTEN = "6005401"; // Kz 27.191
constexpr Feld AUFLOESUNG = "6005402";       // Kz 27.125

Bedingung ausgleichspostenOhneAufloesung() {
    // An item of 0 needs no release. Once a release is given, whatever its amount,
    // ausgleichspostenZuWenigAufgeloest() takes over.
    return vorhanden(AUSGLEICHSPOSTEN) && AUSGLEICHSPOSTEN > zahl("0") && nichtVorhanden(AUFLOESUNG);
}

/// Tolerates a shortfall of one cent.
Bedingung ausgleichspostenZuWenigAufgeloest() {
    // An item of 10000 requires 2000 - 0.01 = 1999.99, so a release of 1999.99 passes and 1999.98
    // is a fault. A blank release is left to row 600872.
    return vorhanden(AUSGLEICHSPOSTEN) && vorhanden(AUFLOESUNG) &&
           AUFLOESUNG < AUSGLEICHSPOSTEN * zahl("0.20") - zahl("0.01");
}

} // namespace

// Each total has three rows: total without items, items without total, and total unequal to the
// sum. The items are written out in every one of them, so adding an item to a group means changing
// three rows and their messages. Fields 6005901, 6006901 and 6005401 belong to total 6006301;
// 6005902, 6006102 and 6005402 belong to 6006302.
Regelzeilen regelnSachbereich27() {
    return {
        {"600862", "6006301", AngabeOhneFolgeangabe{"6006301", {"6005901", "6006901", "6005401"}},
         "Summe der 'Rücklagen, stillen Reserven und Ansparabschreibungen - Bildung/Übertragung' "
         "(Kz 27.190) angegeben, aber keine Einzelwerte (Kz 27.187, 27.170, 27.191)."},
        {"600872", "6005402", ausgleichspostenOhneAufloesung(),
         "Es wurde ein Ausgleichsposten nach § 4g EStG (Kz 27.191) gebildet, ein Auflösungsbetrag "
         "(Kz 27.125) wurde jedoch nicht angegeben."},
        {"600873", "6005402", ausgleichspostenZuWenigAufgeloest(),
         "Es wurde ein Ausgleichsposten nach § 4g EStG (Kz 27.191) gebildet. Der Auflösungsbetrag "
         "(Kz 27.125) beträgt jedoch nicht mindestens 20% vom angegebenen Ausgleichsposten (§ 4g Abs. 2 "
         "EStG)."},
        {"600874", "6005401", WertUebersteigt{"6005401", "6000801"},
         "Es wurde ein Ausgleichsposten nach § 4g EStG (Kz 27.191) gebildet. Der Betrag übersteigt jedoch "
         "die erklärten Betriebseinnahmen aus der Veräußerung oder Entnahme von Anlagevermögen "
         "(Kz 20.102)."},
        {"600875", "6006301", SummeUngleichEinzelwerte{{"6005901", "6006901", "6005401"}, "6006301"},
         "Der als Summe Rücklagen, stille Reserven und Ansparabschreibungen - Bildung/Übertragung "
         "(Kz 27.190) eingetragene Wert entspricht nicht der Summe der Einzelwerte (Kz 27.187, 27.170, "
         "27.191)."},
        {"600859", "6006301", EinzelwerteOhneSumme{{"6005901", "6006901", "6005401"}, "6006301"},
         "Es wurden Einzelwerte zu 'Rücklagen, stille Reserven und Ansparabschreibungen - "
         "Bildung/Übertragung' angegeben (Kz 27.187, 27.170, 27.191), die Gesamtsumme (Kz 27.190) wurde "
         "jedoch nicht erklärt."},
        {"600878", "6006302", EinzelwerteOhneSumme{{"6005902", "6006102", "6005402"}, "6006302"},
         "Es wurden Einzelwerte zu 'Rücklagen, stille Reserven und Ansparabschreibungen - Auflösung' "
         "angegeben (Kz 27.120, 27.122, 27.125), die Gesamtsumme (Kz 27.124) wurde jedoch nicht erklärt."},
        {"600883", "6006302", AngabeOhneFolgeangabe{"6006302", {"6005902", "6006102", "6005402"}},
         "Summe der \"Rücklagen, stille Reserven und Ansparabschreibungen - Auflösung\" (Kz 27.124) "
         "angegeben, aber keine Einzelwerte (Kz 27.120, 27.122, 27.125)."},
        {"600899", "6006302", SummeUngleichEinzelwerte{{"6005902", "6006102", "6005402"}, "6006302"},
         "Der als Summe \"Rücklagen, stille Reserven und Ansparabschreibungen - Auflösung\" (Kz 27.124) "
         "eingetragene Wert entspricht nicht der Summe der Einzelwerte  (Kz 27.120, 27.122, 27.125)."},
        {"600891", "6006320", AngabeOhneFolgeangabe{"6006320", {"6006301", "6006302"}},
         "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Rücklagen, stille "
         "Reserven und Ansparabschreibungen eingegeben haben (mindestens Kz 27.190 oder Kz 27.124)."},
    };
}

} // namespace wuxo_77_2011
