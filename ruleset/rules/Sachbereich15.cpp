/*
 * Builds the rules on the type of income, the business year, disposals of land and the total of
 * the operating expenses. The functions in the unnamed namespace take no form data; each returns a
 * Bedingung that describes a fault. regelnSachbereich15() sets them beside the ready-made
 * conditions from Regelmuster.h and gives each one a rule number, a field and a message. Where a
 * condition starts with vorhanden, a blank field is not judged by its value here but left to a
 * rule about missing entries.
 */
#include "ruleset/rules/Betriebsausgaben.h"
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

#include <array>

// The kind of business, its type of income and its business year.

namespace wuxo_77_2011 {
namespace {

constexpr Feld EINKUNFTSART = "6000013";          // Kz 15.105
// The format has no year, so only tag() and monat() are applied to BEGINN, while jahr() is applied
// to ENDE alone. Presence checks take the bare field, hence BEGINN.feld and ENDE.feld.
constexpr Datum BEGINN = {"6000302", "dd.MM."};   // Kz 15.131
constexpr Datum ENDE = {"6000303", "dd.MM.yyyy"}; // Kz 15.132

/// The types of income that mark agriculture and forestry.
constexpr std::array LAND_UND_FORSTWIRTSCHAFT = {1, 2, 7};

Bedingung einkunftsartUnbekannt() {
    // A blank entry is not reported here, because row 600019 covers it. The message of row 600018
    // spells out the same nine values, so the two have to change together.
    return vorhanden(EINKUNFTSART) && nichtInMenge(EINKUNFTSART, std::array{1, 2, 3, 4, 5, 6, 7, 8, 9});
}

Bedingung landwirtOhneWirtschaftsjahr() {
    // Shares its set of types with abweichendesJahrOhneLandwirtschaft(), which tests for the
    // opposite: a given type falls under one of the two conditions, never both.
    return vorhanden(EINKUNFTSART) && inMenge(EINKUNFTSART, LAND_UND_FORSTWIRTSCHAFT) &&
           nichtVorhanden({BEGINN.feld, ENDE.feld});
}

/// A business year ends in the assessment year or in the year after it.
Bedingung endjahrUnplausibel() {
    // With an assessment year of 2011, an end in 2010 is too early and one in 2013 too late (2013
    // - 1 = 2012 > 2011), while 2011 and 2012 pass.
    return (vorhanden(ENDE.feld) && jahr(ENDE) < zahl(VERANLAGUNGSJAHR)) ||
           jahr(ENDE) - zahl("1") > zahl(VERANLAGUNGSJAHR);
}

Bedingung abweichendesJahrOhneLandwirtschaft() {
    // Type 3 with an end on 30.06.2012 is a fault for the assessment year 2011, since 2012 - 1 =
    // 2011. The test is for types outside the set, so an entry such as 10, which row 600018
    // reports, can meet this condition as well.
    return vorhanden(EINKUNFTSART) && nichtInMenge(EINKUNFTSART, LAND_UND_FORSTWIRTSCHAFT) &&
           vorhanden(ENDE.feld) && jahr(ENDE) - zahl("1") == zahl(VERANLAGUNGSJAHR);
}

/// The begin has no year of its own: it lies in the assessment year.
Bedingung endeVorBeginn() {
    // An end year after the assessment year matches none of the four parts below, so such an end
    // counts as later than any begin.
    const Bedingung frueheresJahr = jahr(ENDE) < zahl(VERANLAGUNGSJAHR);
    const Bedingung gleichesJahr = jahr(ENDE) == zahl(VERANLAGUNGSJAHR);
    const Bedingung fruehererMonat = gleichesJahr && monat(ENDE) < monat(BEGINN);
    // The day decides only when year and month are equal. With a begin of 20.07. and the
    // assessment year 2011, an end on 15.07.2011 is a fault, but one on 20.07.2011 is not.
    const Bedingung fruehererTag = gleichesJahr && monat(ENDE) == monat(BEGINN) && tag(ENDE) < tag(BEGINN);
    return vorhanden(BEGINN.feld) && vorhanden(ENDE.feld) &&
           (frueheresJahr || fruehererMonat || fruehererTag);
}

/// Rows and totals are added up alike: all that matters is whether the sum is 0.
Bedingung grundstuecksabgangTrotzNein() {
    const Feld entnommenOderVeraeussert = "6000019"; // Kz 15.120
    // Listing the rows next to their totals lets an entry in either place count. A row of 300 with
    // a total of 300 gives 600, which serves the test against 0 as well as 300 would.
    const Felder abgaenge = {
        alleZeilen("6007020"), "6007021", // Kz 40.105
        alleZeilen("6007040"), "6007041", // Kz 40.115
        alleZeilen("6007060"), "6007061", // Kz 40.125
        alleZeilen("6007120"), "6007121", // Kz 40.205
        alleZeilen("6007140"), "6007141", // Kz 40.215
    };
    return vorhanden(entnommenOderVeraeussert) && textGleich(entnommenOderVeraeussert, "2") &&
           einesVorhanden(abgaenge) && summe(abgaenge) != zahl("0");
}

Bedingung ausgabensummeUngleichEinzelwerte() {
    const Feld ausgabensumme = "6005301"; // Kz 25.199
    // Two lists are at work: any field of betriebsausgaben() makes the rule apply, but the
    // expected total comes from abziehbareBetriebsausgaben() less WEGEKOSTEN. Deductible items of
    // 5000 and WEGEKOSTEN of 300 call for 4700.
    return vorhanden(ausgabensumme) && einesVorhanden(betriebsausgaben()) &&
           ausgabensumme != summe(abziehbareBetriebsausgaben()) - WEGEKOSTEN;
}

} // namespace

// A row holds the rule number, a field number, the condition for the fault and the message, in
// that order. In this table the rows with PflichtangabeFehlt also carry Geltung::jederFall.
Regelzeilen regelnSachbereich15() {
    return {
        {"600010", "6000017", PflichtangabeFehlt{"6000017"},
         "Die Art des Betriebes wurde auf der Anlage KAFU nicht eingetragen.", Geltung::jederFall},
        {"600018", "6000013", einkunftsartUnbekannt(),
         "Bei der Zuordnung der Anlage KAFU zur Einkunftsart sind nur die Werte 1, 2, 3, 4, 5, 6, 7, 8 "
         "und 9 möglich. Zuordnungen: 1 = Anlage L für Stpfl./Ehemann; 2 = Anlage L für Ehefrau; 3 = "
         "Gewerbebetrieb Stpfl./Ehemann; 4 = Gewerbebetrieb Ehefrau; 5 = Freiberufl. Stpfl./Ehemann; 6 = "
         "Freiberufl. Ehefrau; 7 = Anlage L für Eheleute; 8 = Gewerbebetrieb Eheleute; 9 = Freiberufl. "
         "Eheleute"},
        {"600019", "6000013", PflichtangabeFehlt{"6000013"},
         "Es wurde keine Eintragung zur Zuordnung der Anlage KAFU zur Einkunftsart (Kz 15.105) "
         "vorgenommen.",
         Geltung::jederFall},
        {"600021", "6000013", landwirtOhneWirtschaftsjahr(),
         "Es liegt ein land- und forstwirtschaftlicher Betrieb vor (Eintrag 1, 2 oder 7 in Kz 15.105), "
         "aber es wurden keine Eintragungen zum Beginn (Kz 15.131) und Ende (Kz 15.132) des "
         "Wirtschaftsjahres vorgenommen."},
        {"600022", "6000302", NichtGemeinsamAngegeben{"6000302", "6000303"},
         "Beginn (Kz 15.131) und Ende (Kz 15.132) des Wirtschaftsjahres müssen gemeinsam angegeben werden."},
        {"600023", "6000303", endjahrUnplausibel(),
         "Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel."},
        {"600024", "6000013", abweichendesJahrOhneLandwirtschaft(),
         "Nach der Eintragung beim Ende des Wirtschaftsjahres (Kz 15.132) liegt ein vom Kalenderjahr "
         "abweichendes Wirtschaftsjahr vor. Bei der Gewinnermittlung nach § 4 Abs. 3 EStG können jedoch "
         "nur Land- und Forstwirte ein abweichendes Wirtschaftsjahr haben (§ 4a Abs. 1 Nr. 1 EStG, § 8c "
         "EStDV)."},
        {"600025", "6000303", endeVorBeginn(),
         "Das angegebene Ende des Wirtschaftsjahres (Kz 15.132) liegt vor dem Beginn des "
         "Wirtschaftsjahres (Kz 15.131)."},
        {"600050", "6000019", PflichtangabeFehlt{"6000019"},
         "Auf der Anlage KAFU muss eine Aussage getroffen werden ob im Kalenderjahr/Wirtschaftsjahr "
         "Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden (Kz 15.120).",
         Geltung::jederFall},
        {"600051", "6000019", grundstuecksabgangTrotzNein(),
         "Es liegt eine Eintragung mit Wert ungleich 0 zu einem Abgang bei "
         "Grundstücken/grundstücksgleichen Rechten (Kennzahlen 40.105, 40.115, 40.125, 40.205 oder "
         "40.215) vor. Dies widerspricht der Eintragung \"2 für NEIN\" (Kz 15.120) bei der Frage ob im "
         "Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert "
         "wurden."},
        {"600043", "6006702", AngabeOhneFolgeangabe{"6000502", "6006702"},
         "Der Betrieb wurde im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben (Kz 15.111). Zu "
         "diesem Zeitpunkt ist zwingend von der Kafu zum Betriebsvermögensvergleich überzugehen. Es "
         "liegen aber keine Hinzu- und Abrechnungen bei Wechsel der Gewinnermittlungsart (Kz 25.250) vor."},
        {"600614", "6005301", ausgabensummeUngleichEinzelwerte(),
         "Der bei der Summe der Betriebsausgaben (Kz 25.199) eingetragene Wert entspricht nicht der sich "
         "rechnerisch ergebenden Summe aus den erklärten Einzelwerten."},
    };
}

} // namespace wuxo_77_2011
