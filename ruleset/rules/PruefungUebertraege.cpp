/*
 * Checks pairs of fields that should carry the same amount, with two patterns that exclude each
 * other. WerteUngleich speaks only when both fields are present, AngabeOhneFolgeangabe only when
 * the first is present and the second absent, so one pair yields at most one finding. With 100 in
 * 6001101 and 120 in 6006302, rule 604010 reports. Without 6006302 it is 604008, and without
 * 6001101 it is 604009. If both are empty, or one was rejected by the formal check, all three stay
 * silent.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// Amounts that are entered twice: where they arise, and where they are carried to.

namespace wuxo_77_2011 {

// The second entry of a row is where the finding appears, independent of the fields in the
// condition; 607851 reports on 6003302, the very field that is empty. Swapping the two fields of
// AngabeOhneFolgeangabe reverses the rule, while for WerteUngleich it changes nothing in the
// outcome. Four pairs are checked for omission in both directions. The pairs with 6007071,
// 6007371, 6007372 and 6017399 are checked in one only, so 6001901, 6002201, 6002101 and 6003302
// may be filled without them. The rows run, and report, in the order given here.
Regelzeilen regelnPruefungUebertraege() {
    return {
        {"604010", "6001101", WerteUngleich{"6001101", "6006302"},
         "Der Wert für die Auflösung von Rücklagen und/oder Ansparabschreibungen wurde fehlerhaft "
         "übertragen."},
        {"604020", "6005201", WerteUngleich{"6005201", "6006301"},
         "Der Wert für die Bildung von Rücklagen und/oder Ansparabschreibungen wurde fehlerhaft übertragen"},
        {"604030", "6005501", WerteUngleich{"6005501", "6001201"},
         "Der Wert der Summe der Betriebseinnahmen wurde fehlerhaft übertragen."},
        // Unlike its sisters it reports on the source of the carry-over, as the tax office does.
        {"604040", "6005301", WerteUngleich{"6005601", "6005301"},
         "Der Wert der Summe der Betriebsausgaben wurde fehlerhaft übertragen."},
        {"607846", "6003302", WerteUngleich{"6017399", "6003302"},
         "Der Betrag aus der Auflösung des Sammelpostens (Kz 25.137) entspricht nicht dem Wert laut "
         "Anlageverzeichnis (Kz 40.499)."},
        {"604008", "6001101", AngabeOhneFolgeangabe{"6001101", "6006302"},
         "Der Wert für die Auflösung von Rücklagen, Ansparabschreibungen für Existenzgründer und/oder "
         "Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe Betriebseinnahmen "
         "eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der Rücklagen, stillen "
         "Reserven und Ansparabschreibungen, Kz 27.124) wurde jedoch nicht angegeben."},
        {"604009", "6001101", AngabeOhneFolgeangabe{"6006302", "6001101"},
         "Die Gesamtsumme 'Auflösung der Rücklagen, stillen Reserven und Ansparabschreibungen' "
         "(Kz 27.124) wurde nicht in das Berechnungsschema zur Ermittlung der Summe Betriebseinnahmen "
         "übertragen."},
        {"604018", "6005201", AngabeOhneFolgeangabe{"6005201", "6006301"},
         "Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das "
         "Berechnungsschema zur Ermittlung der Summe Betriebsausgaben eingetragen. Der zu übertragende "
         "Wert selbst (Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und "
         "Ansparabschreibungen, Kz 27.190) wurde jedoch nicht angegeben."},
        {"604019", "6005201", AngabeOhneFolgeangabe{"6006301", "6005201"},
         "Die Gesamtsumme 'Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen' "
         "(Kz 27.190) wurde nicht in das Berechnungsschema zur Ermittlung der Summe Betriebsausgaben "
         "übertragen."},
        {"604028", "6005501", AngabeOhneFolgeangabe{"6005501", "6001201"},
         "Die Summe der Betriebseinnahmen wurde in das Berechnungsschema zur Ermittlung des Gewinns "
         "eingetragen. Der zu übertragende Wert selbst (Summe Betriebseinnahmen, Kz 20.159) wurde jedoch "
         "nicht angegeben."},
        {"604029", "6005501", AngabeOhneFolgeangabe{"6001201", "6005501"},
         "Die Summe der Betriebseinnahmen (Kz 20.159) wurde nicht in das Berechnungsschema zur Ermittlung "
         "des Gewinns übertragen."},
        {"604038", "6005601", AngabeOhneFolgeangabe{"6005601", "6005301"},
         "Die Summe der Betriebsausgaben wurde in das Berechnungsschema zur Ermittlung des Gewinns "
         "eingetragen. Der zu übertragende Wert selbst (Summe Betriebsausgaben, Kz 25.199) wurde jedoch "
         "nicht angegeben."},
        {"604039", "6005601", AngabeOhneFolgeangabe{"6005301", "6005601"},
         "Die Summe der Betriebsausgaben (Kz 25.199) wurde nicht in das Berechnungsschema zur Ermittlung "
         "des Gewinns übertragen."},
        {"606840", "6001901", AngabeOhneFolgeangabe{"6007071", "6001901"},
         "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte auf dem "
         "Anlagenverzeichnis/Ausweis des Umlaufvermögens (Kz 40.190) wurde nicht übertragen in Kennzahl "
         "25.136 (AfA auf unbewegliche Wirtschaftsgüter)."},
        {"606846", "6001901", WerteUngleich{"6001901", "6007071"},
         "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde fehlerhaft übertragen "
         "(Wert in Kz 25.136 weicht von Wert in Kz 40.190 ab)."},
        {"607847", "6002201", AngabeOhneFolgeangabe{"6007371", "6002201"},
         "Die Summe der Sonder-AfA für bewegliche Wirtschaftsgüter (Kz 40.480) wurde nicht übertragen in "
         "Kennzahl 25.134 (Sonderabschreibungen nach § 7 g EStG)."},
        {"607848", "6002201", WerteUngleich{"6002201", "6007371"},
         "Die Summe der Sonder-AfA nach § 7 g EStG wurde fehlerhaft übertragen (Wert in Kz 25.134 weicht "
         "von Wert in Kz 40.480 ab)."},
        {"607849", "6002101", AngabeOhneFolgeangabe{"6007372", "6002101"},
         "Die Summe der AfA für bewegliche Wirtschaftsgüter (Kz 40.490) wurde nicht übertragen in "
         "Kennzahl 25.130 (AfA auf bewegliche Wirtschaftsgüter)."},
        {"607850", "6002101", WerteUngleich{"6002101", "6007372"},
         "Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde fehlerhaft übertragen (Wert in "
         "Kz 25.130 weicht von Wert in Kz 40.490 ab)."},
        {"607851", "6003302", AngabeOhneFolgeangabe{"6017399", "6003302"},
         "Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Kz 40.499) "
         "wurde nicht in Kennzahl 25.137 (Auflösung Sammelposten nach § 6 Abs. 2a EStG) übertragen."},
    };
}

} // namespace wuxo_77_2011
