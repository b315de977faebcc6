/*
 * Builds the rules on the operating receipts: entries that require another entry, the lowest
 * plausible VAT and the agreement of the total with its items. Most of the table uses the
 * conditions of Regelmuster.h directly; only the VAT check needs a function of its own.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The operating receipts.

namespace wuxo_77_2011 {
namespace {

/// The items of Kz 20.159. The "davon" fields Kz 20.119 and Kz 20.113 are contained in other items.
Felder betriebseinnahmen() {
    // Rows 600260 and 600271 both use this list, so a change to it alters the test for missing
    // items and the comparison with the total together.
    return {"6000101", "6000301", "6000401", "6000501", "6000601",
            "6000701", "6000801", "6000901", "6001001", "6001101"};
}

/// Tolerates a shortfall of one euro.
Bedingung umsatzsteuerZuNiedrig() {
    const Feld einnahmen = "6000401";    // Kz 20.112
    const Feld umsatzsteuer = "6000601"; // Kz 20.140
    // Receipts of 1000 give 70 - 1 = 69, so a tax of 69 passes and 68.99 is a fault. Blank tax is
    // left to row 600240.
    return vorhanden(umsatzsteuer) && vorhanden(einnahmen) && einnahmen >= zahl("0") &&
           umsatzsteuer < einnahmen * zahl("0.07") - zahl("1");
}

} // namespace

// Row 600253 reports a blank total, 600260 a non-zero total without items, and 600271 a total that
// differs from the items given.
Regelzeilen regelnSachbereich20() {
    return {
        {"600210", "6000101", AngabeOhneFolgeangabe{"6000201", "6000101"},
         "Einnahmen i.S.d. § 19 Abs. 3 Nr. 1 und Nr. 2 UStG (Kz 20.119) angegeben, aber nicht die Summe "
         "aller Einnahmen des Kleinunternehmers (Kz 20.111)"},
        {"600240", "6000601", AngabeUngleichNullOhneFolgeangabe{"6000401", "6000601"},
         "Umsatzsteuerpflichtige Betriebseinnahmen (Kz 20.112) angegeben, aber keine vereinnahmte "
         "Umsatzsteuer (Kz 20.140)."},
        {"600250", "6000601", umsatzsteuerZuNiedrig(),
         "Die vereinnahmte Umsatzsteuer (Kz 20.140) kann nicht kleiner sein als 7 % der "
         "umsatzsteuerpflichtigen Betriebseinnahmen (Kz 20.112)."},
        {"600251", "6000501", AngabeUngleichNullOhneFolgeangabe{"6001102", "6000501"},
         "Es liegt ein Eintrag zu den Kapitalerträgen (Kz 20.113) vor, zu den umsatzsteuerfreien bzw. "
         "nicht umsatzsteuerbaren Betriebseinnahmen (Kz 20.103) wurde jedoch kein Eintrag vorgenommen."},
        {"600253", "6001201", PflichtangabeFehlt{"6001201"},
         "Es liegt kein Eintrag zur Summe der Betriebseinnahmen (Kz 20.159) vor.", Geltung::jederFall},
        {"600260", "6001201", AngabeUngleichNullOhneFolgeangabe{"6001201", betriebseinnahmen()},
         "Es wurde die Summe der Betriebseinnahmen angegeben (Kz 20.159) aber keine Einzelwerte."},
        {"600271", "6001201", SummeUngleichEinzelwerte{betriebseinnahmen(), "6001201"},
         "Die eingetragene Summe der Betriebseinnahmen (Kz 20.159) entspricht nicht der Summe der "
         "Einzelwerte."},
    };
}

} // namespace wuxo_77_2011
