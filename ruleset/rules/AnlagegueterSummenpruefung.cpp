/*
 * Builds the rules that check the totals of the asset list. Most rows ask whether a total is there
 * once single values are declared, and do not compare amounts. Three pairs of rows then tie the
 * totals of the lines to an overall total in both directions: parts without a total and a total
 * without parts. The last rows do compare amounts: closing values worked out from their parts, a
 * value carried over to another field, and the overall total of the Sammelposten, whose condition
 * comes from the helper above the table. Nothing is checked while the table is built; the rows
 * merely describe the conditions.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The asset list: rows come with their total, and the totals of the lines with their overall total.

namespace wuxo_77_2011 {
namespace {

/// Unlike SummeUngleichEinzelwerte, this also holds when one side is not given: that side counts as 0.
Bedingung sammelpostenSummeFalsch() {
    // The four parts of the total, in the order of the Kz given beside them. The first, 6007394,
    // is itself a total: rule 606902 asks for it when its single values are declared, and here it
    // enters as one amount, so the single values must not be added as well. 6017397 and 6017402
    // are also the amounts deducted in rules 608071 and 606836, so a change to either field
    // touches two rules. Take care with the digits: 6017393 is Kz 40.444, while 6007393 is Kz
    // 40.432, the additions of the current year, and does not belong here.
    const Felder aufloesungen = {"6007394", "6017393", "6017397",
                                 "6017402"}; // Kz 40.434, 40.444, 40.454, 40.464
    // Kept apart from the parts because it is the other side of the comparison. If it stood in the
    // list, it would be added to its own parts: parts of 350 and a correct total of 350 would give
    // 700 against 350, and the rule would report a correct form. It joins the parts just for the
    // question whether anything was declared, and since the list is const, mit leaves the list
    // itself as it is for summe.
    const Feld gesamt = "6017399";           // Kz 40.499
    // Builds a condition to be evaluated later; there is no case at hand here. The first half
    // keeps the rule silent when none of the five fields is given. For the second half, take 100
    // in Kz 40.434, 200 in Kz 40.444 and 50 in Kz 40.464, with Kz 40.454 left out: the sum is 350.
    // A total of 350 passes, a total of 340 is reported, and so is a missing total, as 350 is not
    // 0. A total of 350 without parts is reported too, as 0 is not 350. A single part of 0 without
    // a total passes.
    return einesVorhanden(aufloesungen.mit(gesamt)) && summe(aufloesungen) != gesamt;
}

} // namespace

// A row holds the number of the rule, the field it reports on, its condition and the message.
// Where single values lack their total, the field reported on is that missing total, so it stands
// twice in the row and both places must change together. The total mostly has the number after its
// single values, as 6007012 and 6007013, but not in the Sammelposten of the current year, where
// 6007384 to 6007386 belong to 6007393 to 6007395. The messages name the Kz as plain text, so a
// changed field needs its message changed by hand. The rule numbers do not rise throughout.
Regelzeilen regelnAnlagegueterSummenpruefung() {
    // In the pairs for Kz 40.190, 40.480 and 40.490 at most one rule can speak, since one needs
    // the total missing and the other needs it given. With 500 in Kz 40.403 and no Kz 40.480,
    // 606955 reports; with 500 in Kz 40.480 and none of its three parts, 606956 does. In the
    // computed rows Formel wraps the first field because C++ cannot add or subtract plain literals
    // as fields; the terms then apply from left to right. For 608046, 1000 + 200 - 300 - 100 gives
    // 800, so 750 in Kz 40.326 is reported.
    return {
        // Grund und Boden
        {"607700", "6007013", EinzelwerteOhneSumme{alleZeilen("6007012"), "6007013"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: "
         "Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte erklärt, die Summe (Kz 40.100) "
         "wurde jedoch nicht angegeben."},
        {"606700", "6007015", EinzelwerteOhneSumme{alleZeilen("6007014"), "6007015"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.101) wurde jedoch nicht "
         "angegeben."},
        {"606707", "6007017", EinzelwerteOhneSumme{alleZeilen("6007016"), "6007017"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.102) wurde jedoch nicht angegeben."},
        {"606708", "6007021", EinzelwerteOhneSumme{alleZeilen("6007020"), "6007021"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.105) wurde jedoch nicht angegeben."},
        {"606709", "6007023", EinzelwerteOhneSumme{alleZeilen("6007022"), "6007023"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.106) wurde jedoch nicht "
         "angegeben."},

        // Gebäude
        {"606710", "6007033", EinzelwerteOhneSumme{alleZeilen("6007032"), "6007033"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: "
         "Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte erklärt, die Summe (Kz 40.110) "
         "wurde jedoch nicht angegeben."},
        {"606717", "6007035", EinzelwerteOhneSumme{alleZeilen("6007034"), "6007035"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.111) wurde jedoch nicht "
         "angegeben."},
        {"606718", "6007037", EinzelwerteOhneSumme{alleZeilen("6007036"), "6007037"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.112) wurde jedoch nicht angegeben."},
        {"606719", "6007039", EinzelwerteOhneSumme{alleZeilen("6007038"), "6007039"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.114) wurde jedoch nicht angegeben."},
        {"606720", "6007041", EinzelwerteOhneSumme{alleZeilen("6007040"), "6007041"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.115) wurde jedoch nicht angegeben."},
        {"606727", "6007043", EinzelwerteOhneSumme{alleZeilen("6007042"), "6007043"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.116) wurde jedoch nicht "
         "angegeben."},

        // Grundstücksgleiche Rechte
        {"606728", "6007053", EinzelwerteOhneSumme{alleZeilen("6007052"), "6007053"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): "
         "Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte erklärt, die Summe (Kz 40.120) "
         "wurde jedoch nicht angegeben."},
        {"606729", "6007055", EinzelwerteOhneSumme{alleZeilen("6007054"), "6007055"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): "
         "Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.121) wurde jedoch nicht angegeben."},
        {"606730", "6007057", EinzelwerteOhneSumme{alleZeilen("6007056"), "6007057"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Zugänge "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.122) wurde jedoch nicht angegeben."},
        {"606737", "6007059", EinzelwerteOhneSumme{alleZeilen("6007058"), "6007059"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): AfA / "
         "Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (Kz 40.124) wurde jedoch nicht angegeben."},
        {"606738", "6007061", EinzelwerteOhneSumme{alleZeilen("6007060"), "6007061"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Abgänge "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.125) wurde jedoch nicht angegeben."},
        {"606739", "6007063", EinzelwerteOhneSumme{alleZeilen("6007062"), "6007063"},
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): "
         "Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.126) wurde jedoch nicht angegeben."},

        // Arbeitszimmer: Anteil Grund und Boden
        {"606740", "6007113", EinzelwerteOhneSumme{alleZeilen("6007112"), "6007113"},
         "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Teilwert "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.200) wurde jedoch nicht angegeben."},
        {"606747", "6007115", EinzelwerteOhneSumme{alleZeilen("6007114"), "6007115"},
         "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.201) wurde jedoch nicht "
         "angegeben."},
        {"606748", "6007117", EinzelwerteOhneSumme{alleZeilen("6007116"), "6007117"},
         "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.202) wurde jedoch nicht angegeben."},
        {"606749", "6007121", EinzelwerteOhneSumme{alleZeilen("6007120"), "6007121"},
         "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.205) wurde jedoch nicht angegeben."},
        {"606750", "6007123", EinzelwerteOhneSumme{alleZeilen("6007122"), "6007123"},
         "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.206) wurde jedoch nicht "
         "angegeben."},

        // Arbeitszimmer: Gebäudeteil
        {"606757", "6007133", EinzelwerteOhneSumme{alleZeilen("6007132"), "6007133"},
         "Bei häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Teilwert wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.210) wurde jedoch nicht angegeben."},
        {"606758", "6007135", EinzelwerteOhneSumme{alleZeilen("6007134"), "6007135"},
         "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.211) wurde jedoch nicht angegeben."},
        {"606759", "6007137", EinzelwerteOhneSumme{alleZeilen("6007136"), "6007137"},
         "Bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.212) wurde jedoch nicht angegeben."},
        {"606760", "6007139", EinzelwerteOhneSumme{alleZeilen("6007138"), "6007139"},
         "Bei häusliches Arbeitszimmer: Gebäudeteil: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, "
         "die Summe (Kz 40.214) wurde jedoch nicht angegeben."},
        {"606767", "6007141", EinzelwerteOhneSumme{alleZeilen("6007140"), "6007141"},
         "Bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.215) wurde jedoch nicht angegeben."},
        {"606768", "6007143", EinzelwerteOhneSumme{alleZeilen("6007142"), "6007143"},
         "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.216) wurde jedoch nicht angegeben."},

        // PKW
        {"606871", "6007313", EinzelwerteOhneSumme{alleZeilen("6007312"), "6007313"},
         "Bei bewegliche Wirtschaftsgüter: PKW: Anschaffungs-/Herstellungskosten/Teilwert wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.400) wurde jedoch nicht angegeben."},
        {"606872", "6007315", EinzelwerteOhneSumme{alleZeilen("6007314"), "6007315"},
         "Bei bewegliche Wirtschaftsgüter: PKW: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.401) wurde jedoch nicht angegeben."},
        {"606873", "6007317", EinzelwerteOhneSumme{alleZeilen("6007316"), "6007317"},
         "Bei bewegliche Wirtschaftsgüter: PKW: Zugänge wurden Einzelwerte erklärt, die Summe (Kz 40.402) "
         "wurde jedoch nicht angegeben."},
        {"606874", "6007319", EinzelwerteOhneSumme{alleZeilen("6007318"), "6007319"},
         "Bei bewegliche Wirtschaftsgüter: PKW: Sonder-AfA wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.403) wurde jedoch nicht angegeben."},
        {"606875", "6007321", EinzelwerteOhneSumme{alleZeilen("6007320"), "6007321"},
         "Bei bewegliche Wirtschaftsgüter: PKW: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.404) wurde jedoch nicht angegeben."},
        {"606876", "6007323", EinzelwerteOhneSumme{alleZeilen("6007322"), "6007323"},
         "Bei bewegliche Wirtschaftsgüter: PKW: Abgänge wurden Einzelwerte erklärt, die Summe (Kz 40.405) "
         "wurde jedoch nicht angegeben."},
        {"606877", "6007325", EinzelwerteOhneSumme{alleZeilen("6007324"), "6007325"},
         "Bei bewegliche Wirtschaftsgüter: PKW: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.406) wurde jedoch nicht angegeben."},

        // Büroeinrichtung
        {"606878", "6007333", EinzelwerteOhneSumme{alleZeilen("6007332"), "6007333"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: Anschaffungs-/Herstellungskosten/Teilwert "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.410) wurde jedoch nicht angegeben."},
        {"606879", "6007335", EinzelwerteOhneSumme{alleZeilen("6007334"), "6007335"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.411) wurde jedoch nicht "
         "angegeben."},
        {"606880", "6007337", EinzelwerteOhneSumme{alleZeilen("6007336"), "6007337"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: Zugänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.412) wurde jedoch nicht angegeben."},
        {"606881", "6007339", EinzelwerteOhneSumme{alleZeilen("6007338"), "6007339"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: Sonder-AfA wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.413) wurde jedoch nicht angegeben."},
        {"606882", "6007341", EinzelwerteOhneSumme{alleZeilen("6007340"), "6007341"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: AfA / Auflösungsbetrag wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.414) wurde jedoch nicht angegeben."},
        {"606883", "6007343", EinzelwerteOhneSumme{alleZeilen("6007342"), "6007343"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: Abgänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.415) wurde jedoch nicht angegeben."},
        {"606884", "6007345", EinzelwerteOhneSumme{alleZeilen("6007344"), "6007345"},
         "Bei bewegliche Wirtschaftsgüter: Büroeinrichtung: Buchwert am Ende des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Kz 40.416) wurde jedoch nicht "
         "angegeben."},

        // Andere bewegliche Wirtschaftsgüter
        {"606885", "6007353", EinzelwerteOhneSumme{alleZeilen("6007352"), "6007353"},
         "Bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Teilwert wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.420) wurde jedoch nicht angegeben."},
        {"606886", "6007355", EinzelwerteOhneSumme{alleZeilen("6007354"), "6007355"},
         "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.421) wurde jedoch nicht angegeben."},
        {"606887", "6007357", EinzelwerteOhneSumme{alleZeilen("6007356"), "6007357"},
         "Bei bewegliche Wirtschaftsgüter: Andere: Zugänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.422) wurde jedoch nicht angegeben."},
        {"606888", "6007359", EinzelwerteOhneSumme{alleZeilen("6007358"), "6007359"},
         "Bei bewegliche Wirtschaftsgüter: Andere: Sonder-AfA wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.423) wurde jedoch nicht angegeben."},
        {"606889", "6007361", EinzelwerteOhneSumme{alleZeilen("6007360"), "6007361"},
         "Bei bewegliche Wirtschaftsgüter: Andere: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.424) wurde jedoch nicht angegeben."},
        {"606890", "6007363", EinzelwerteOhneSumme{alleZeilen("6007362"), "6007363"},
         "Bei bewegliche Wirtschaftsgüter: Andere: Abgänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.425) wurde jedoch nicht angegeben."},
        {"606891", "6007365", EinzelwerteOhneSumme{alleZeilen("6007364"), "6007365"},
         "Bei bewegliche Wirtschaftsgüter: Andere:Buchwert am Ende des Gewinnermittlungszeitraums wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.426) wurde jedoch nicht angegeben."},

        // Sammelposten des laufenden Jahres
        {"606901", "6007393", EinzelwerteOhneSumme{alleZeilen("6007384"), "6007393"},
         "Bei Sammelposten zum laufenden Jahr: Zugänge wurden Einzelwerte erklärt, die Summe (Kz 40.432) "
         "wurde jedoch nicht angegeben."},
        {"606902", "6007394", EinzelwerteOhneSumme{alleZeilen("6007385"), "6007394"},
         "Bei Sammelposten zum laufenden Jahr: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.434) wurde jedoch nicht angegeben."},
        {"606903", "6007395", EinzelwerteOhneSumme{alleZeilen("6007386"), "6007395"},
         "Bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.436) wurde jedoch nicht angegeben."},

        // Anteile an Unternehmen
        {"606911", "6007413", EinzelwerteOhneSumme{alleZeilen("6007412"), "6007413"},
         "Bei Finanzanlagen: Anteile an Unternehmen: Anschaffungs-/Herstellungskosten/Teilwert wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.500) wurde jedoch nicht angegeben."},
        {"606912", "6007415", EinzelwerteOhneSumme{alleZeilen("6007414"), "6007415"},
         "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.501) wurde jedoch nicht angegeben."},
        {"606913", "6007417", EinzelwerteOhneSumme{alleZeilen("6007416"), "6007417"},
         "Bei Finanzanlagen: Anteile an Unternehmen: Zugänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.502) wurde jedoch nicht angegeben."},
        {"606914", "6007421", EinzelwerteOhneSumme{alleZeilen("6007420"), "6007421"},
         "Bei Finanzanlagen: Anteile an Unternehmen: Abgänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.505) wurde jedoch nicht angegeben."},
        {"606915", "6007423", EinzelwerteOhneSumme{alleZeilen("6007422"), "6007423"},
         "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums "
         "wurden Einzelwerte erklärt, die Summe (Kz 40.506) wurde jedoch nicht angegeben."},
        {"606921", "6007428", EinzelwerteOhneSumme{alleZeilen("6007427"), "6007428"},
         "Bei Finanzanlagen: Steuerlich zu berücksichtigen: Abgänge wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.508) wurde jedoch nicht angegeben."},

        // Andere Finanzanlagen
        {"606931", "6007433", EinzelwerteOhneSumme{alleZeilen("6007432"), "6007433"},
         "Bei Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.510) wurde jedoch nicht angegeben."},
        {"606932", "6007435", EinzelwerteOhneSumme{alleZeilen("6007434"), "6007435"},
         "Bei Finanzanlagen: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.511) wurde jedoch nicht angegeben."},
        {"606933", "6007437", EinzelwerteOhneSumme{alleZeilen("6007436"), "6007437"},
         "Bei Finanzanlagen: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Kz 40.512) wurde "
         "jedoch nicht angegeben."},
        {"606934", "6007441", EinzelwerteOhneSumme{alleZeilen("6007440"), "6007441"},
         "Bei Finanzanlagen: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Kz 40.515) wurde "
         "jedoch nicht angegeben."},
        {"606935", "6007443", EinzelwerteOhneSumme{alleZeilen("6007442"), "6007443"},
         "Bei Finanzanlagen: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.516) wurde jedoch nicht angegeben."},

        // Umlaufvermögen
        {"606941", "6007513", EinzelwerteOhneSumme{alleZeilen("6007512"), "6007513"},
         "Bei Umlaufvermögen: Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte erklärt, die "
         "Summe (Kz 40.600) wurde jedoch nicht angegeben."},
        {"606942", "6007515", EinzelwerteOhneSumme{alleZeilen("6007514"), "6007515"},
         "Bei Umlaufvermögen: Zugänge wurden Einzelwerte erklärt, die Summe (Kz 40.602) wurde jedoch "
         "nicht angegeben."},
        {"606943", "6007517", EinzelwerteOhneSumme{alleZeilen("6007516"), "6007517"},
         "Bei Umlaufvermögen: Abgänge wurden Einzelwerte erklärt, die Summe (Kz 40.605) wurde jedoch "
         "nicht angegeben."},
        {"606944", "6007519", EinzelwerteOhneSumme{alleZeilen("6007518"), "6007519"},
         "Bei Umlaufvermögen: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, "
         "die Summe (Kz 40.606) wurde jedoch nicht angegeben."},

        // The overall totals of the depreciation
        {"606951", "6007071", EinzelwerteOhneSumme{{"6007039", "6007059"}, "6007071"},
         "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude "
         "(Kz 40.114) und/oder die Summe AfA/Auflösungsbetrag für Andere (z.B. grundstücksgleiche Rechte; "
         "Kz 40.124) angegeben, die Summe aller AfA Beträge/Auflösungsbeträge bei Grundstücke und "
         "grundstücksgleiche Rechte (Kz 40.190) wurde jedoch nicht erklärt."},
        {"606952", "6007071", AngabeOhneFolgeangabe{"6007071", {"6007039", "6007059"}},
         "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA "
         "Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte angegeben (Kz 40.190), "
         "es wurde jedoch weder die Summe AfA/Auflösungsbetrag für Gebäude (Kz 40.114) noch die Summe "
         "AfA/Auflösungsbetrag für Andere (z.B. grundstücksgleiche Rechte; Kz 40.124) erklärt."},
        {"606955", "6007371", EinzelwerteOhneSumme{{"6007319", "6007339", "6007359"}, "6007371"},
         "Bei beweglichen Wirtschaftsgütern wurde die Sonder-AfA für Kraftfahrzeuge (Kz 40.403) und/oder "
         "die Sonder-AfA für Büroausstattung (Kz 40.413) und/oder die Sonder-AfA für andere bewegliche "
         "Wirtschaftsgüter (Kz 40.423) angegeben, die Summe Sonder-AfA nach § 7 g EStG (Kz 40.480) wurde "
         "jedoch nicht erklärt."},
        {"606956", "6007371", AngabeOhneFolgeangabe{"6007371", {"6007319", "6007339", "6007359"}},
         "Bei beweglichen Wirtschaftsgütern wurde die Summe Sonder-AfA nach § 7 g EStG (Kz 40.480) "
         "angegeben, es wurde jedoch weder Sonder-AfA für Kraftfahrzeuge (Kz 40.403) noch Sonder-AfA für "
         "Büroausstattung (Kz 40.413) noch Sonder-AfA für andere bewegliche Wirtschaftsgüter (Kz 40.423) "
         "erklärt."},
        {"606957", "6007372", EinzelwerteOhneSumme{{"6007321", "6007341", "6007361"}, "6007372"},
         "Bei beweglichen Wirtschaftsgütern wurde die AfA/der Auflösungsbetrag für Kraftfahrzeuge "
         "(Kz 40.404) und/oder die AfA/der Auflösungsbetrag für Büroausstattung (Kz 40.414) und/oder die "
         "AfA/der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter (Kz 40.424) angegeben, die "
         "Summe AfA/Auflösungsbetrag (Kz 40.490) wurde jedoch nicht erklärt."},
        {"606958", "6007372", AngabeOhneFolgeangabe{"6007372", {"6007321", "6007341", "6007361"}},
         "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag (Kz 40.490) angegeben, "
         "es wurde jedoch weder die AfA/der Auflösungsbetrag für Kraftfahrzeuge (Kz 40.404) noch die "
         "AfA/der Auflösungsbetrag für Büroausstattung (Kz 40.414) noch die AfA/der Auflösungsbetrag für "
         "andere bewegliche Wirtschaftsgüter (Kz 40.424) angegeben."},

        // Immaterielle Wirtschaftsgüter and Sammelposten
        {"608046", "6007229",
         RechenwertUngleich{Formel("6007225") + "6007226" - "6007227" - "6007228", "6007229"},
         "Der in Kz 40.326 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die "
         "immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.321 "
         "+ Kz 40.322 - Kz 40.324 - Kz 40.325)."},
        {"608071", "6017398", RechenwertUngleich{Formel("6017396") - "6017397", "6017398"},
         "Der in Kz 40.456 eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den "
         "Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Kz 40.451 - Kz 40.454) ab."},
        {"606839", "6002001", WerteUngleich{"6002001", "6007227"},
         "Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden fehlerhaft übertragen (Wert "
         "in Kennzahl 25.131 weicht von Wert in Kz 40.324 ab)."},
        // Unlike its sisters it reports on the value at the start, as the tax office does.
        {"606836", "6017401", RechenwertUngleich{Formel("6017401") - "6017402", "6017403"},
         "Der in Kz 40.466 eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den "
         "Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Kz 40.461 - Kz 40.464) ab."},
        {"606837", "6017399", sammelpostenSummeFalsch(),
         "Die in Kz 40.499 eingetragene Summe der Auflösungsbeträge nach § 6 Abs. 2a EStG weicht vom "
         "rechnerisch ermittelten Wert ab (Kz 40.434 + Kz 40.444 + Kz 40.454 + Kz 40.464)."},
    };
}

} // namespace wuxo_77_2011
