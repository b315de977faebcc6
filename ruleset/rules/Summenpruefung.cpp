/*
 * Supplies the table of consistency checks for the asset list as plain data. Each entry ties a
 * rule number and the field it is reported for to a condition object and the German message for
 * the user. The conditions name fields only and no amounts appear here, so the arithmetic belongs
 * to the condition types. Three kinds are used: a total against its single values, a total against
 * a formula over other totals, and single values given without a total. The checks overlap, since
 * a total compared with its own rows can also be an operand of a later entry.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The asset list: each total equals its rows, and each value at the end of the period follows from the
// other totals of its line.

namespace wuxo_77_2011 {

// Builds the table from literals alone, with no parameters and no state, so the content is the
// same on each call. In every entry the reported field is also the last argument of the condition,
// namely the declared total, and both must change together. Field numbers recur across entries:
// 6007319 is compared with its rows in 607774, is a summand of 6007371 in 607834 and is subtracted
// in 608055. Renumbering a field therefore means following it through all of these. The Kz numbers
// in the messages are plain text and do not follow when an operand changes.
Regelzeilen regelnSummenpruefung() {
    // The row field is usually one below its total (6007014 to 6007015), but not for 6007384 to
    // 6007393 or 6007245 to 6007224, so look numbers up instead of deriving them. Formel wraps
    // just the first operand because C++ cannot add two string literals; evaluation from the left
    // then keeps each further step on the formula object. For 608006, an opening value of 1000,
    // additions of 200 and disposals of 50 give 1150 to compare with 6007023. Adjacent message
    // literals are joined without a separator, so the space before each closing quote within a
    // sentence must stay.
    return {
        // Grund und Boden
        {"607702", "6007015", SummeUngleichEinzelwerte{alleZeilen("6007014"), "6007015"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums "
         "stimmt nicht mit dem erklärten Summenwert überein."},
        {"607703", "6007017", SummeUngleichEinzelwerte{alleZeilen("6007016"), "6007017"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607705", "6007021", SummeUngleichEinzelwerte{alleZeilen("6007020"), "6007021"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607706", "6007023", SummeUngleichEinzelwerte{alleZeilen("6007022"), "6007023"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums "
         "stimmt nicht mit dem erklärten Summenwert überein."},
        {"607707", "6007013", SummeUngleichEinzelwerte{alleZeilen("6007012"), "6007013"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt "
         "nicht mit dem erklärten Summenwert überein."},

        // Gebäude
        {"607712", "6007035", SummeUngleichEinzelwerte{alleZeilen("6007034"), "6007035"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt "
         "nicht mit dem erklärten Summenwert überein."},
        {"607713", "6007037", SummeUngleichEinzelwerte{alleZeilen("6007036"), "6007037"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Gebäude: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607715", "6007041", SummeUngleichEinzelwerte{alleZeilen("6007040"), "6007041"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Gebäude: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607716", "6007043", SummeUngleichEinzelwerte{alleZeilen("6007042"), "6007043"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums stimmt "
         "nicht mit dem erklärten Summenwert überein."},
        {"607717", "6007033", SummeUngleichEinzelwerte{alleZeilen("6007032"), "6007033"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht "
         "mit dem erklärten Summenwert überein."},
        {"607718", "6007039", SummeUngleichEinzelwerte{alleZeilen("6007038"), "6007039"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten "
         "Summenwert überein."},

        // Grundstücksgleiche Rechte
        {"607722", "6007055", SummeUngleichEinzelwerte{alleZeilen("6007054"), "6007055"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."},
        {"607723", "6007057", SummeUngleichEinzelwerte{alleZeilen("6007056"), "6007057"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Zugänge stimmt nicht mit "
         "dem erklärten Summenwert überein."},
        {"607725", "6007061", SummeUngleichEinzelwerte{alleZeilen("6007060"), "6007061"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Abgänge stimmt nicht mit "
         "dem erklärten Summenwert überein."},
        {"607726", "6007063", SummeUngleichEinzelwerte{alleZeilen("6007062"), "6007063"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert am Ende des "
         "Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."},
        {"607727", "6007053", SummeUngleichEinzelwerte{alleZeilen("6007052"), "6007053"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): "
         "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."},
        {"607728", "6007059", SummeUngleichEinzelwerte{alleZeilen("6007058"), "6007059"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
         "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): AfA/Auflösungsbetrag stimmt "
         "nicht mit dem erklärten Summenwert überein."},

        // Arbeitszimmer: Anteil Grund und Boden
        {"607732", "6007115", SummeUngleichEinzelwerte{alleZeilen("6007114"), "6007115"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt "
         "nicht mit dem erklärten Summenwert überein."},
        {"607733", "6007117", SummeUngleichEinzelwerte{alleZeilen("6007116"), "6007117"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Anteil Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607735", "6007121", SummeUngleichEinzelwerte{alleZeilen("6007120"), "6007121"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Anteil Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607736", "6007123", SummeUngleichEinzelwerte{alleZeilen("6007122"), "6007123"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt "
         "nicht mit dem erklärten Summenwert überein."},
        {"607737", "6007113", SummeUngleichEinzelwerte{alleZeilen("6007112"), "6007113"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt "
         "nicht mit dem erklärten Summenwert überein."},

        // Arbeitszimmer: Gebäudeteil
        {"607742", "6007135", SummeUngleichEinzelwerte{alleZeilen("6007134"), "6007135"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit "
         "dem erklärten Summenwert überein."},
        {"607743", "6007137", SummeUngleichEinzelwerte{alleZeilen("6007136"), "6007137"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Gebäudeteil: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607745", "6007141", SummeUngleichEinzelwerte{alleZeilen("6007140"), "6007141"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Gebäudeteil: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607746", "6007143", SummeUngleichEinzelwerte{alleZeilen("6007142"), "6007143"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches "
         "Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit "
         "dem erklärten Summenwert überein."},
        {"607747", "6007133", SummeUngleichEinzelwerte{alleZeilen("6007132"), "6007133"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches "
         "Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607748", "6007139", SummeUngleichEinzelwerte{alleZeilen("6007138"), "6007139"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches "
         "Arbeitszimmer: Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert "
         "überein."},

        // PKW
        {"607772", "6007315", SummeUngleichEinzelwerte{alleZeilen("6007314"), "6007315"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607773", "6007317", SummeUngleichEinzelwerte{alleZeilen("6007316"), "6007317"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607774", "6007319", SummeUngleichEinzelwerte{alleZeilen("6007318"), "6007319"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: Sonder-AfA stimmt nicht mit dem erklärten Summenwert überein."},
        {"607776", "6007323", SummeUngleichEinzelwerte{alleZeilen("6007322"), "6007323"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607777", "6007325", SummeUngleichEinzelwerte{alleZeilen("6007324"), "6007325"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607778", "6007313", SummeUngleichEinzelwerte{alleZeilen("6007312"), "6007313"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607779", "6007321", SummeUngleichEinzelwerte{alleZeilen("6007320"), "6007321"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: PKW: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},

        // Büroeinrichtung
        {"607782", "6007335", SummeUngleichEinzelwerte{alleZeilen("6007334"), "6007335"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt "
         "nicht mit dem erklärten Summenwert überein."},
        {"607783", "6007337", SummeUngleichEinzelwerte{alleZeilen("6007336"), "6007337"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607784", "6007339", SummeUngleichEinzelwerte{alleZeilen("6007338"), "6007339"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: Sonder-AfA stimmt nicht mit dem erklärten Summenwert überein."},
        {"607786", "6007343", SummeUngleichEinzelwerte{alleZeilen("6007342"), "6007343"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607787", "6007345", SummeUngleichEinzelwerte{alleZeilen("6007344"), "6007345"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht "
         "mit dem erklärten Summenwert überein."},
        {"607788", "6007333", SummeUngleichEinzelwerte{alleZeilen("6007332"), "6007333"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht "
         "mit dem erklärten Summenwert überein."},
        {"607789", "6007341", SummeUngleichEinzelwerte{alleZeilen("6007340"), "6007341"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Büroeinrichtung: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten "
         "Summenwert überein."},

        // Andere bewegliche Wirtschaftsgüter
        {"607792", "6007355", SummeUngleichEinzelwerte{alleZeilen("6007354"), "6007355"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit "
         "dem erklärten Summenwert überein."},
        {"607793", "6007357", SummeUngleichEinzelwerte{alleZeilen("6007356"), "6007357"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607794", "6007359", SummeUngleichEinzelwerte{alleZeilen("6007358"), "6007359"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: Sonder-AfA stimmt nicht mit dem erklärten Summenwert überein."},
        {"607796", "6007363", SummeUngleichEinzelwerte{alleZeilen("6007362"), "6007363"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607797", "6007365", SummeUngleichEinzelwerte{alleZeilen("6007364"), "6007365"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607798", "6007353", SummeUngleichEinzelwerte{alleZeilen("6007352"), "6007353"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607799", "6007361", SummeUngleichEinzelwerte{alleZeilen("6007360"), "6007361"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche "
         "Wirtschaftsgüter: Andere: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert "
         "überein."},

        // Anteile an Unternehmen
        {"607802", "6007415", SummeUngleichEinzelwerte{alleZeilen("6007414"), "6007415"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile "
         "an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem "
         "erklärten Summenwert überein."},
        {"607803", "6007417", SummeUngleichEinzelwerte{alleZeilen("6007416"), "6007417"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile "
         "an Unternehmen: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607804", "6007421", SummeUngleichEinzelwerte{alleZeilen("6007420"), "6007421"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile "
         "an Unternehmen: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607805", "6007423", SummeUngleichEinzelwerte{alleZeilen("6007422"), "6007423"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile "
         "an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
         "Summenwert überein."},
        {"607806", "6007428", SummeUngleichEinzelwerte{alleZeilen("6007427"), "6007428"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: "
         "Steuerlich zu berücksichtigen: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607807", "6007413", SummeUngleichEinzelwerte{alleZeilen("6007412"), "6007413"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile "
         "an Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten "
         "Summenwert überein."},

        // Sammelposten des laufenden Jahres
        {"607808", "6007393", SummeUngleichEinzelwerte{alleZeilen("6007384"), "6007393"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei 'Sammelposten zum lfd. "
         "Jahr: Zugänge' stimmt nicht mit dem erklärten Summenwert (Kz 40.432) überein."},
        {"607809", "6007394", SummeUngleichEinzelwerte{alleZeilen("6007385"), "6007394"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei 'Sammelposten zum lfd. "
         "Jahr: AfA/Auflösungsbetrag' stimmt nicht mit dem erklärten Summenwert (Kz 40.434) überein."},
        {"607810", "6007395", SummeUngleichEinzelwerte{alleZeilen("6007386"), "6007395"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei 'Sammelposten zum lfd. "
         "Jahr: Buchwert am Ende des Gewinnermittlungszeitraums' stimmt nicht mit dem erklärten "
         "Summenwert (Kz 40.436) überein."},

        // Andere Finanzanlagen
        {"607812", "6007435", SummeUngleichEinzelwerte{alleZeilen("6007434"), "6007435"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
         "Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607813", "6007437", SummeUngleichEinzelwerte{alleZeilen("6007436"), "6007437"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
         "Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607814", "6007441", SummeUngleichEinzelwerte{alleZeilen("6007440"), "6007441"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
         "Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        {"607815", "6007443", SummeUngleichEinzelwerte{alleZeilen("6007442"), "6007443"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
         "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607816", "6007433", SummeUngleichEinzelwerte{alleZeilen("6007432"), "6007433"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
         "Anschaffungs-/Herstellungskosten/Teilwert stimmt nicht mit dem erklärten Summenwert überein."},

        // Umlaufvermögen
        {"607822", "6007515", SummeUngleichEinzelwerte{alleZeilen("6007514"), "6007515"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Zugänge "
         "stimmt nicht mit dem erklärten Summenwert überein."},
        {"607823", "6007517", SummeUngleichEinzelwerte{alleZeilen("6007516"), "6007517"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Abgänge "
         "stimmt nicht mit dem erklärten Summenwert überein."},
        {"607824", "6007519", SummeUngleichEinzelwerte{alleZeilen("6007518"), "6007519"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: "
         "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"607825", "6007513", SummeUngleichEinzelwerte{alleZeilen("6007512"), "6007513"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: "
         "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."},

        // The overall totals of the depreciation
        {"607834", "6007371", SummeUngleichEinzelwerte{{"6007319", "6007339", "6007359"}, "6007371"},
         "Die in Kz 40.480 eingetragene Summe der Sonder-AfA-Beträge nach § 7 g EStG stimmt nicht mit der "
         "sich rechnerisch anhand der erklärten Sonder-AfA-Beträge ergebenden Summe (Kz 40.403 + "
         "Kz 40.413 + Kz 40.423) überein."},
        {"607837", "6007372", SummeUngleichEinzelwerte{{"6007321", "6007341", "6007361"}, "6007372"},
         "Die in Kz 40.490 eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter "
         "stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden "
         "Summe (Kz 40.404 + Kz 40.414 + Kz 40.424) überein."},
        {"607840", "6007071", SummeUngleichEinzelwerte{{"6007039", "6007059"}, "6007071"},
         "Die in Kz 40.190 eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude "
         "und grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.114 "
         "+ Kz 40.124)."},

        // The values at the end of the period
        {"608006", "6007023", RechenwertUngleich{Formel("6007015") + "6007017" - "6007021", "6007023"},
         "Der in Kz 40.106 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und "
         "Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.101 + Kz 40.102 - Kz 40.105)."},
        {"608010", "6007043",
         RechenwertUngleich{Formel("6007035") + "6007037" - "6007039" - "6007041", "6007043"},
         "Der in Kz 40.116 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude "
         "entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.111 + Kz 40.112 - Kz 40.114 - "
         "Kz 40.115)."},
        {"608015", "6007063",
         RechenwertUngleich{Formel("6007055") + "6007057" - "6007059" - "6007061", "6007063"},
         "Der in Kz 40.126 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für "
         "grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.121 + "
         "Kz 40.122 - Kz 40.124 - Kz 40.125)."},
        {"608021", "6007123", RechenwertUngleich{Formel("6007115") + "6007117" - "6007121", "6007123"},
         "Der in Kz 40.206 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und "
         "Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert "
         "(Kz 40.201 + Kz 40.202 - Kz 40.205)."},
        {"608030", "6007143",
         RechenwertUngleich{Formel("6007135") + "6007137" - "6007139" - "6007141", "6007143"},
         "Der in Kz 40.216 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den "
         "Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert "
         "(Kz 40.211 + Kz 40.212 - Kz 40.214 - Kz 40.215)."},
        {"608055", "6007325",
         RechenwertUngleich{Formel("6007315") + "6007317" - "6007319" - "6007321" - "6007323", "6007325"},
         "Der in Kz 40.406 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kfz "
         "entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.401 + Kz 40.402 - Kz 40.403 - "
         "Kz 40.404 - Kz 40.405)."},
        {"608060", "6007345",
         RechenwertUngleich{Formel("6007335") + "6007337" - "6007339" - "6007341" - "6007343", "6007345"},
         "Der in Kz 40.416 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für "
         "Büroeinrichtung entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.411 + Kz 40.412 - "
         "Kz 40.413 - Kz 40.414 - Kz 40.415)."},
        {"608065", "6007365",
         RechenwertUngleich{Formel("6007355") + "6007357" - "6007359" - "6007361" - "6007363", "6007365"},
         "Der in Kz 40.426 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere "
         "bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.421 + "
         "Kz 40.422 - Kz 40.423 - Kz 40.424 - Kz 40.425)."},
        {"608067", "6007395", RechenwertUngleich{Formel("6007393") - "6007394", "6007395"},
         "Der in Kz 40.436 eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den "
         "Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Kz 40.432 - Kz 40.434) ab."},
        {"608068", "6017394", RechenwertUngleich{Formel("6017392") - "6017393", "6017394"},
         "Der in Kz 40.446 eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den "
         "Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Kz 40.441 - Kz 40.444) ab."},
        {"608070", "6007423", RechenwertUngleich{Formel("6007415") + "6007417" - "6007421", "6007423"},
         "Der in Kz 40.506 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an "
         "Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich "
         "rechnerisch ergebenden Wert (Kz 40.501 + Kz 40.502 - Kz 40.505)."},
        {"608075", "6007443", RechenwertUngleich{Formel("6007435") + "6007437" - "6007441", "6007443"},
         "Der in Kz 40.516 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere "
         "Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.511 + Kz 40.512 - "
         "Kz 40.515)."},
        {"608080", "6007519", RechenwertUngleich{Formel("6007513") + "6007515" - "6007517", "6007519"},
         "Der in Kz 40.606 eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert "
         "auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Kz 40.600 + "
         "Kz 40.602 - Kz 40.605)."},

        // Immaterielle Wirtschaftsgüter
        {"607861", "6007224", EinzelwerteOhneSumme{alleZeilen("6007245"), "6007224"},
         "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte "
         "erklärt, die Summe (Kz 40.320) wurde jedoch nicht angegeben."},
        {"607862", "6007224", SummeUngleichEinzelwerte{alleZeilen("6007245"), "6007224"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle "
         "Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Teilwert stimmt nicht mit dem erklärten "
         "Summenwert (Kz 40.320) überein."},
        {"607863", "6007225", EinzelwerteOhneSumme{alleZeilen("6007246"), "6007225"},
         "Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.321) wurde jedoch nicht angegeben."},
        {"607864", "6007225", SummeUngleichEinzelwerte{alleZeilen("6007246"), "6007225"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle "
         "Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem "
         "erklärten Summenwert (Kz 40.321) überein."},
        {"607865", "6007226", EinzelwerteOhneSumme{alleZeilen("6007247"), "6007226"},
         "Bei Immaterielle Wirtschaftsgüter: Zugänge wurden Einzelwerte erklärt, die Summe (Kz 40.322) "
         "wurde jedoch nicht angegeben."},
        {"607866", "6007226", SummeUngleichEinzelwerte{alleZeilen("6007247"), "6007226"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle "
         "Wirtschaftsgüter: Zugänge stimmt nicht mit dem erklärten Summenwert (Kz 40.322) überein."},
        {"607867", "6007227", EinzelwerteOhneSumme{alleZeilen("6007248"), "6007227"},
         "Bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe "
         "(Kz 40.324) wurde jedoch nicht angegeben."},
        {"607868", "6007227", SummeUngleichEinzelwerte{alleZeilen("6007248"), "6007227"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle "
         "Wirtschaftsgüter: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (Kz 40.324) "
         "überein."},
        {"607869", "6007228", EinzelwerteOhneSumme{alleZeilen("6007249"), "6007228"},
         "Bei Immaterielle Wirtschaftsgüter: Abgänge wurden Einzelwerte erklärt, die Summe (Kz 40.325) "
         "wurde jedoch nicht angegeben."},
        {"607870", "6007228", SummeUngleichEinzelwerte{alleZeilen("6007249"), "6007228"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle "
         "Wirtschaftsgüter: Abgänge stimmt nicht mit dem erklärten Summenwert (Kz 40.325) überein."},
        {"607871", "6007229", EinzelwerteOhneSumme{alleZeilen("6007250"), "6007229"},
         "Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
         "Einzelwerte erklärt, die Summe (Kz 40.326) wurde jedoch nicht angegeben."},
        {"607872", "6007229", SummeUngleichEinzelwerte{alleZeilen("6007250"), "6007229"},
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle "
         "Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem "
         "erklärten Summenwert (Kz 40.326) überein."},
    };
}

} // namespace wuxo_77_2011
