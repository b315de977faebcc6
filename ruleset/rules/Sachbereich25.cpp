/*
 * Builds the rules on the operating expenses and on the steps that lead from receipts to taxable
 * profit. The functions compare amounts where a limit or a sum of several fields is involved; the
 * remaining rows use the conditions of Regelmuster.h. Private car use is checked by two functions
 * that divide the cases by whether AFA_PKW is given, so one form cannot meet both. The profit rows
 * form a chain in which the declared result of one step is an input of the next.
 */
#include "ruleset/rules/Betriebsausgaben.h"
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The operating expenses and the profit.

namespace wuxo_77_2011 {
namespace {

// These fields are shared by the two checks on private car use. Row 600561 repeats the field
// numbers as literals, so a changed number has to be changed there too.
constexpr Feld PRIVATE_KFZ_NUTZUNG = "6000901";    // Kz 20.106
constexpr Feld AFA_BEWEGLICH = "6002101";          // Kz 25.130
constexpr Feld FAHRTKOSTEN = "6002601";            // Kz 25.140
constexpr Feld ZINSEN_ANLAGEVERMOEGEN = "6004202"; // Kz 25.232
constexpr Feld AFA_PKW = "6007321";                // Kz 40.404

// Compares the flat-rate amount with the total receipts as declared, not with a sum of the
// individual receipts.
Bedingung pauschaleUeberEinnahmen() {
    const Feld pauschale = "6001401"; // Kz 25.190
    const Feld einnahmen = "6001201"; // Kz 20.159
    // An entry of 0 claims nothing and is let through; without that test, 0 would exceed negative
    // receipts such as -100. An amount equal to the receipts is accepted.
    return vorhanden(pauschale) && pauschale != zahl("0") && vorhanden(einnahmen) && pauschale > einnahmen;
}

Bedingung investitionsabzugUeberHoechstbetrag() {
    const Feld abzug = "6004804"; // Kz 25.187
    // The limit itself is allowed: 200000 passes and 200000.01 is a fault. The message of row
    // 600632 quotes the same figure and has to follow any change.
    return vorhanden(abzug) && abzug > zahl("200000");
}

// Applies while AFA_PKW is blank and therefore counts the depreciation of all movables,
// AFA_BEWEGLICH, among the possible car costs.
Bedingung privatnutzungUeberKostenOhnePkwAfa() {
    const Felder privat = {WEGEKOSTEN, PRIVATE_KFZ_NUTZUNG};
    const Felder kosten = {AFA_BEWEGLICH, FAHRTKOSTEN, ZINSEN_ANLAGEVERMOEGEN};
    // At least one cost field must be given, because row 600561 already reports private use
    // without any costs. Private amounts of 3000 and 1500 against costs of 1000 and 3000 are a
    // fault, since 4500 > 4000; equal sums pass.
    return nichtVorhanden(AFA_PKW) && einesVorhanden(privat) && einesVorhanden(kosten) &&
           summe(privat) > summe(kosten);
}

/// Where the asset list shows the depreciation of the cars, that stands for the depreciation of all movables.
Bedingung privatnutzungUeberKostenMitPkwAfa() {
    // The same two private amounts as in privatnutzungUeberKostenOhnePkwAfa(); their order does
    // not matter, as they are only added up and tested for presence.
    const Felder privat = {PRIVATE_KFZ_NUTZUNG, WEGEKOSTEN};
    // AFA_BEWEGLICH is left out on purpose of the sum: with running costs of 1000, AFA_PKW of 2000
    // and AFA_BEWEGLICH of 8000, the private amounts are measured against 3000, not 11000.
    const Felder kosten = {FAHRTKOSTEN, ZINSEN_ANLAGEVERMOEGEN, AFA_PKW};
    // No separate presence check on the costs is needed, since AFA_PKW is one of them and is
    // already required.
    return vorhanden(AFA_PKW) && einesVorhanden(privat) && summe(privat) > summe(kosten);
}

} // namespace

// The profit is followed through three declared figures: row 600643 calculates 6006801 from
// receipts, expenses and corrections, 600644 adds 6006903 to reach 6007002, and 600645 adds
// 6007102 to reach 6007202. For example, 20000 with a correction of -500 must give 19500, and an
// addition of 300 then 19800. These rows need the result to be given; rows 600640 to 600642 report
// it when it is blank. Rows 600650 to 600653 catch an explanation entered without the amount it
// explains.
Regelzeilen regelnSachbereich25() {
    return {
        {"600546", "6001401", pauschaleUeberEinnahmen(),
         "Der eingetragene Wert der Betriebsausgabenpauschale bzw. der Freibetrag nach § 3 Nr. 26, 26a "
         "und/oder 26b EStG (Kz 25.190) übersteigt die Betriebseinnahmen (Kz 20.159)."},
        {"600597", "6005301", PflichtangabeFehlt{"6005301"},
         "Es liegt kein Eintrag zur Summe der Betriebsausgaben (Kz 25.199) vor.", Geltung::jederFall},
        {"600632", "6004804", investitionsabzugUeberHoechstbetrag(),
         "Der bei den Investitionsabzugsbeträgen nach § 7g EStG (Kz 25.187) eingetragene Wert übersteigt "
         "den maximal zulässigen Betrag von 200.000 Euro gemäß § 7 Abs. 1 S. 4 EStG neue Fassung."},
        {"600573", "6003102", WertUebersteigt{"6003102", "6006202"},
         "Die geltend gemachten Herabsetzungsbeträge (Kz 25.138) dürfen die Hinzurechnungsbeträge "
         "(Kz 25.188) nicht übersteigen (§7g Abs. 2 EStG)."},
        {"600561", "6002701", EinzelwerteOhneSumme{{"6002701", "6000901"}, {"6002101", "6002601", "6004202"}},
         "Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten (Kz 25.142) und/oder "
         "private Kfz-Nutzung (Kz 20.106) angegeben, aber keine Eintragungen die als Fahrtkosten in "
         "Betracht kommen (Laufende und feste Kosten in Kz 25.140; AfA auf bewegliche Wirtschaftsgüter in "
         "Kz 25.130; Schuldzinsen für Anlagevermögen in Kz 25.232)."},
        {"600575", "6000901", privatnutzungUeberKostenOhnePkwAfa(),
         "Die Summe der eingegebenen Werte für die private Kfz-Nutzung (Kz 20.106) und für die Wege "
         "zwischen Wohnung und Betriebsstätte (Kz 25.142) übersteigt die Summe der Werte zu den "
         "Eintragungen, die als Fahrtkosten in Betracht kommen (laufende und feste Kosten in Kz 25.140; "
         "Schuldzinsen für Anlagevermögen in Kz 25.232; AfA auf bewegliche Wirtschaftsgüter in Kz 25.130)."},
        {"600604", "6005301", AngabeUngleichNullOhneFolgeangabe{"6005301", betriebsausgaben()},
         "Es wurde die Summe der Betriebsausgaben (Kz 25.199) eingetragen, es wurden aber keine "
         "Einzelwerte angegeben."},
        {"600640", "6006801", PflichtangabeFehlt{"6006801"},
         "Es liegt kein Eintrag zum korrigierten Gewinn/Verlust (Kz 25.290) vor.", Geltung::jederFall},
        {"600641", "6007002", PflichtangabeFehlt{"6007002"},
         "Es liegt kein Eintrag zum Gewinn/Verlust vor Anwendung des § 4 Abs. 4a EStG (Kz 25.293) vor.",
         Geltung::jederFall},
        {"600642", "6007202", PflichtangabeFehlt{"6007202"},
         "Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust (Kz 25.219) vor.", Geltung::jederFall},
        {"600643", "6006801",
         RechenwertUngleichAngabe{Formel("6005501") - "6005601" + "6006202" + "6006401" - "6004803" -
                                      "6004804" + "6006702",
                                  "6006801"},
         "Der korrigierte Gewinn/Verlust (Kz 25.290) entspricht nicht den Betriebseinnahmen (Kz 20.159) "
         "abzüglich der Summe der Betriebsausgaben (Kz 25.199) korrigiert um die "
         "Investitionsabzugsbeträge (Kz 25.188 und 25.187), die Kinderbetreuungskosten (Kz 25.184), den "
         "Gewinnzuschlag nach § 6b EStG (Kz 25.123) sowie die Hinzu- bzw. Abrechnungen beim Wechsel der "
         "Gewinnermittlungsart (Kz 25.250)."},
        {"600646", "6006902", NichtGemeinsamAngegeben{"6006902", "6006903"},
         "Die Kennzahlen 25.261 (Gesamtbetrag) und 25.262 (Korrekturbetrag) zum Teileinkünfteverfahren "
         "bzw. § 8b KStG wurden nicht gemeinsam angegeben."},
        {"600644", "6007002", SummeUngleichEinzelwerte{{"6006801", "6006903"}, "6007002"},
         "Der Gewinn/Verlust vor Anwendung des § 4 Abs. 4a EStG (Kz 25.293) entspricht nicht dem "
         "korrigierten Gewinn/Verlust (Kz 25.290) nach Berücksichtigung des Teileinkünfteverfahrens bzw. "
         "§ 8b KStG (Kz 25.262)."},
        {"600645", "6007202", SummeUngleichEinzelwerte{{"6007002", "6007102"}, "6007202"},
         "Der steuerpflichtige Gewinn/Verlust (Kz 25.219) entspricht nicht dem Gewinn vor Anwendung des "
         "§ 4 Abs. 4a EStG (Kz 25.293) zzgl. des Hinzurechnungsbetrags nach § 4 Abs. 4a EStG (Kz 25.271)."},
        {"600572", "6007321", privatnutzungUeberKostenMitPkwAfa(),
         "Die Summe der eingegebenen Werte für die private Kfz-Nutzung (Kz 20.106) und für die Wege "
         "zwischen Wohnung und Betriebsstätte (Kz 25.142) übersteigt die Summe der Werte zu den "
         "Eintragungen, die als Fahrtkosten in Betracht kommen (laufende und feste Kosten (Kz 25.140), "
         "AfA auf Pkw (Kz 40.404) und Schuldzinsen für Anlagevermögen (Kz 25.232))."},
        {"600650", "6003121", AngabeOhneFolgeangabe{"6003121", "6003102"},
         "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Herabsetzungsbeträge nach "
         "§ 7g Abs. 2 EStG eingegeben haben (Kz 25.138)."},
        {"600651", "6006221", AngabeOhneFolgeangabe{"6006221", "6006202"},
         "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der "
         "Investitionsabzugsbeträge nach § 7g Abs. 2 EStG eingegeben haben (Kz 25.188)."},
        {"600652", "6004821", AngabeOhneFolgeangabe{"6004821", "6004804"},
         "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Investitionsabzugsbeträge "
         "nach § 7g Abs. 1 EStG eingegeben haben (Kz 25.187)."},
        {"600653", "6006721", AngabeOhneFolgeangabe{"6006721", "6006702"},
         "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Hinzurechnungen und "
         "Abrechnungen bei Wechsel der Gewinnermittlungsart eingegeben haben (Kz 25.250)."},
    };
}

} // namespace wuxo_77_2011
