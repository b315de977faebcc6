/*
 * Checks numbers and money amounts, from the order of the rules to the wording of the messages.
 * The records below are small variations of one another, and two helpers derive further variants,
 * so a row in a table shows which property causes the finding. Values are judged as text with the
 * caller's decimal separator, and the first broken rule decides the code. The same record also
 * shapes the message, the zero value and the answered parameters.
 */
#include "tests/runtime/formats/FormatProbe.h"
#include "tests/testregelwerk/TestMeta.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;
using Zahl = FormatBeschreibungZahl;

// The lengths 4 and 15 fit "0,00" and 12 + 1 + 2 characters, but they are just answered as
// parameters. They do not limit a value: with a sign allowed, -999999999999,99 has 16 characters
// and passes.
constexpr Zahl BETRAG{.nullErlaubt = true,
                      .vorkommastellen = 12,
                      .nachkommastellen = 2,
                      .maxNachkommastellen = 2,
                      .minLaenge = 4,
                      .maxLaenge = 15,
                      .geldBetrag = true};
constexpr Zahl EURO{.vorkommastellen = 3, .nachkommastellen = 0, .geldBetrag = true};
// Has no limit on the places before the separator, so that parameter is absent. The checked length
// of 1 does the work and refuses "10".
constexpr Zahl ZIFFER{.nullErlaubt = true, .nachkommastellen = 0, .pruefMaxLaenge = 1};
constexpr Zahl GANZ{.vorkommastellen = 3, .nachkommastellen = 0};
// Without a maximum, the number of decimal places is exact: 1,23 and 1,2345 both fail.
constexpr Zahl GENAU_DREI{.vorkommastellen = 2, .nachkommastellen = 3};
constexpr Zahl EINS_BIS_DREI{.nachkommastellen = 1, .maxNachkommastellen = 3};
constexpr Zahl BIS_ZWEI{.maxNachkommastellen = 2};
// With no decimal places given at all, any number of them is accepted.
constexpr Zahl BELIEBIG_GENAU{};
// The checked lengths count the separator: 1,25 has 4 characters and passes, 11,25 has 5 and is
// too long although it has just 4 digits.
constexpr Zahl AUFGEFUELLT{.fuehrendeNullen = true, .pruefMinLaenge = 3, .pruefMaxLaenge = 4};
// The limits may be written with a point or a comma, whatever separator the caller uses.
constexpr Zahl BEGRENZT{.vorzeichen = true,
                        .nullErlaubt = true,
                        .fuehrendeNullen = true,
                        .pruefMaxLaenge = 99,
                        .minWert = "-9.5",
                        .maxWert = "100,250"};

// Works on a copy, so the shared record stays as it is and one property changes per row.
constexpr Zahl mitVorzeichen(Zahl format) {
    format.vorzeichen = true;
    return format;
}

constexpr Zahl mitNull(Zahl format) {
    format.nullErlaubt = true;
    return format;
}

// The order shows where a value breaks several rules. "-12345678901234,56" has 16 digits, one over
// the general limit of 15, and reports that before its sign. "012" lacks the separator, which
// comes before its leading zero. "0234567890123,45" has 13 places before the separator, and that
// also comes before the zero. EURO reports "-0" as zero, while GANZ reports the sign.
TEST(FormatDefinitionZahl, ReportsTheFirstRuleThatAValueBreaks) {
    // The long limit cases rule out floating point and 64-bit integers: 100,2500000000000000000001
    // would round to the limit, and 18446744073709551616 is 2 to the power of 64 and would wrap to
    // 0. A checked length given in the record replaces the general limit of 15 digits, which lets
    // such values get as far as the comparison.
    const struct {
        Zahl format;
        std::vector<std::string> werte;
        const char* code;
    } faelle[] = {
        {BETRAG, {"0,00", "0,50", "12,50", "999999999999,99"}, ""},
        {BETRAG, {"+5", "+0,123"}, "zahlMitPlus"},
        {BETRAG,
         {"1.000,00", "1.00", "1,", ",50", "-", "+", "+-1", "-+1", "+1x", "1-", "1,0,0", "1 0", "\xB2", ""},
         "zahlHatUngueltigeZeichen"},
        {BETRAG, {"1234567890123456", "-12345678901234,56", "99999999999999999999,00"}, "stelligkeitZuLang"},
        {BETRAG, {"-1,00", "-0,00", "-1"}, "zahlMitVorzeichen"},
        {BETRAG, {"12", "012"}, "zahlOhneDezimalTrenner"},
        {BETRAG, {"12,5", "12,505", "1234567890123,4"}, "zahlFalscheAnzahlNachkommastellen"},
        {BETRAG, {"1234567890123,45", "0234567890123,45"}, "zahlZuvieleVorkommastellen"},
        {BETRAG, {"05,00", "00,00"}, "zahlHatFuehrendeNullen"},

        {mitVorzeichen(BETRAG), {"-0,01", "-999999999999,99"}, ""},
        {mitVorzeichen(BETRAG), {"-0,00", "-0"}, "zahlNullEnthaeltVorzeichen"},
        {mitVorzeichen(BETRAG), {"-1234567890123,45"}, "zahlZuvieleVorkommastellen"},
        {mitVorzeichen(BETRAG), {"-05,00"}, "zahlHatFuehrendeNullen"},

        {EURO, {"-0", "-0,0", "0", "00"}, "zahlIstNull"},
        {GANZ, {"-0"}, "zahlMitVorzeichen"},
        {mitVorzeichen(GANZ), {"-0"}, "zahlIstNull"},
        {GANZ, {"12,0", "0,0"}, "zahlHatDezimalTrenner"},
        {{.vorkommastellen = 0}, {"0,5", "1"}, "zahlZuvieleVorkommastellen"},

        {GENAU_DREI, {"1,234"}, ""},
        {GENAU_DREI, {"1,23", "1,2345"}, "zahlFalscheAnzahlNachkommastellen"},
        {EINS_BIS_DREI, {"1,2", "1,234"}, ""},
        {EINS_BIS_DREI, {"1,2345"}, "zahlFalscheAnzahlNachkommastellen"},
        {BIS_ZWEI, {"1", "1,23"}, ""},
        {BIS_ZWEI, {"1,234"}, "zahlFalscheAnzahlNachkommastellen"},
        {BELIEBIG_GENAU, {"1", "1,23456789012345"}, ""},
        {{.nachkommastellen = 2, .maxNachkommastellen = 0}, {"1,2", "1,234"}, ""},

        {ZIFFER, {"0", "9"}, ""},
        {ZIFFER, {"10", "99999999999999999999"}, "zahlZuLang"},
        {AUFGEFUELLT, {"007", "1,25"}, ""},
        {AUFGEFUELLT, {"07"}, "zahlZuKurz"},
        {AUFGEFUELLT, {"11,25"}, "zahlZuLang"},

        {BEGRENZT, {"-9,5", "-09,500", "-9,49", "0", "99,9", "100,25", "000100,2500000000000000000000"}, ""},
        {BEGRENZT, {"-10", "-9,5000000000000000000001", "-99999999999999999999"}, "zahlZuKlein"},
        {BEGRENZT, {"100,3", "101", "100,2500000000000000000001", "18446744073709551616"}, "zahlZuGross"},
        {{.nullErlaubt = true, .minWert = "0,01"}, {"0", "0,009"}, "zahlZuKlein"},
        {{.nullErlaubt = true, .maxWert = "-0"}, {"0,0"}, ""},
    };
    for (const auto& [format, werte, code] : faelle) {
        for (const std::string& wert : werte) {
            const auto urteil = FormatProbe(format).pruefe(wert);
            EXPECT_EQ(urteil.code, code) << wert;
            // An empty code means valid, so the outcome follows from the first character of the
            // text.
            EXPECT_EQ(urteil.ergebnis, *code ? FormatErgebnis::UNGUELTIG : FormatErgebnis::GUELTIG) << wert;
        }
    }
}

// Wording depends on small differences in the record. The sample '0,000' is built from the number
// of decimal places, and '-0,000' is added when a sign is allowed. An explicit maximum of 0 places
// changes "ganzzahligen Wert" to the general "eine Zahl". A plus sign and a negative zero have
// separate sentences for money, ending in "eingetragen" and "eingegeben". Limits are quoted as the
// record writes them, so -9.5 keeps its point.
TEST(FormatDefinitionZahl, TheMessageDescribesTheFormat) {
    const std::string vorzeichen = "Feld '$%1$': Unzulässiges Vorzeichen. ";
    const std::string keinePunkte = " Leerzeichen oder Punkte sind nicht zulässig.";
    const struct {
        Zahl format;
        std::vector<std::string> werte;
        std::string meldung;
    } faelle[] = {
        {GANZ, {"+1", "-1"}, vorzeichen + "Werte müssen ohne Vorzeichen eingetragen werden."},
        {mitNull(mitVorzeichen(GANZ)),
         {"+1", "-0"},
         vorzeichen + "Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
        {BETRAG, {"+1", "-1"}, vorzeichen + "Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
        {EURO, {"+1", "-1"}, vorzeichen + "Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
        {mitVorzeichen(BETRAG),
         {"+1"},
         vorzeichen + "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
        {mitVorzeichen(BETRAG),
         {"-0"},
         vorzeichen + "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
        {mitVorzeichen(EURO),
         {"+1"},
         vorzeichen + "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
        {mitNull(mitVorzeichen(EURO)),
         {"-0"},
         vorzeichen + "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},

        {GANZ, {"x", "1,0"}, "Das Feld '$%1$' darf nur einen ganzzahligen Wert enthalten."},
        {BIS_ZWEI,
         {"x", "1,234"},
         "Das Feld '$%1$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein." + keinePunkte},
        {GENAU_DREI,
         {"x", "1", "1,2"},
         "Das Feld '$%1$' muss vom Format '0,000' mit genau 3 Nachkommastellen sein." + keinePunkte},
        {mitVorzeichen(GENAU_DREI),
         {"x"},
         "Das Feld '$%1$' muss vom Format '0,000' oder '-0,000' mit genau 3 Nachkommastellen sein." +
             keinePunkte},
        {BELIEBIG_GENAU, {"x"}, "Das Feld '$%1$' muss eine Zahl sein." + keinePunkte},
        {{.nachkommastellen = 0, .maxNachkommastellen = 0},
         {"x"},
         "Das Feld '$%1$' muss eine Zahl sein." + keinePunkte},
        {BETRAG,
         {"x", "1", "1,2"},
         "Feld '$%1$': Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein." +
             keinePunkte},
        {mitVorzeichen(BETRAG),
         {"x"},
         "Feld '$%1$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein." +
             keinePunkte},
        {EURO,
         {"x", "1,0"},
         "Feld '$%1$': Volle Geldbeträge müssen ohne Punkt, Leerzeichen oder Komma eingetragen werden."},

        {GANZ, {"1234"}, "Das Feld '$%1$' darf maximal 3 Stellen enthalten."},
        {{.vorkommastellen = 3, .geldBetrag = true},
         {"1234"},
         "Das Feld '$%1$' darf maximal 3 Stellen enthalten."},
        {mitVorzeichen(EURO),
         {"1234"},
         "Das Feld '$%1$' darf maximal 3 Stellen und ein negatives Vorzeichen enthalten."},
        {GENAU_DREI, {"123,000"}, "Das Feld '$%1$' darf maximal 2 Vorkommastellen enthalten."},
        {mitVorzeichen(BETRAG),
         {"1234567890123,00"},
         "Das Feld '$%1$' darf maximal 12 Vorkommastellen und ein negatives Vorzeichen enthalten."},

        {GANZ, {"0"}, "Der im Feld '$%1$' eingegebene Wert muss größer als 0 sein."},
        {mitVorzeichen(GANZ), {"0"}, "Der im Feld '$%1$' eingegebene Wert muss ungleich 0 sein."},
        {GANZ, {"01"}, "Im Feld '$%1$' sind führende Nullen nicht zulässig."},
        {GANZ, {"1234567890123456"}, "Das Feld '$%1$' darf nur maximal 15 Stellen umfassen."},
        {AUFGEFUELLT, {"1"}, "Das Feld '$%1$' muss mindestens 3 Zeichen enthalten."},
        {AUFGEFUELLT, {"12345"}, "Das Feld '$%1$' darf maximal 4 Zeichen enthalten."},
        {BEGRENZT, {"-10"}, "Der im Feld '$%1$' eingegebene Wert muss größer oder gleich -9.5 sein."},
        {BEGRENZT, {"101"}, "Der im Feld '$%1$' eingegebene Wert muss kleiner oder gleich 100,250 sein."},
    };
    // The values in a row may break different rules, but must lead to the same sentence.
    for (const auto& [format, werte, meldung] : faelle)
        for (const std::string& wert : werte)
            EXPECT_EQ(FormatProbe(format).pruefe(wert).meldung, meldung) << wert;
}

TEST(FormatDefinitionZahl, FollowsTheCallersDecimalSeparator) {
    FormatProbe probe(BETRAG, {{"DezimalTrenner", "."}});
    EXPECT_EQ(probe.pruefe("12.50").code, "");
    // The separator changes the sample to '0.00' and also the list of forbidden characters, which
    // now names commas instead of points.
    EXPECT_EQ(probe.pruefe("12,50").meldung,
              "Feld '$%1$': Geldbeträge müssen vom Format '0.00' mit genau 2 Nachkommastellen sein. "
              "Leerzeichen oder Kommata sind nicht zulässig.");
    // A failed number adds no trace line of its own, unlike a failed date: both calls leave just
    // the opening line.
    EXPECT_THAT(probe.protokoll.zeilen,
                testing::ElementsAre("DEBUG Validiere Zahl <12.50> .", "DEBUG Validiere Zahl <12,50> ."));
    EXPECT_EQ(probe.vonDarstellung("12.50"), "12,50");
    EXPECT_EQ(probe.zurDarstellung("12,50"), "12.50");
    // Without the setting the text is returned untouched, although "12.50" would not pass the
    // check. Conversion does not replace validation.
    EXPECT_EQ(FormatProbe(BETRAG).vonDarstellung("12.50"), "12.50");
}

TEST(FormatDefinitionZahl, WritesZeroWithItsDecimalPlaces) {
    const TestMeta meta;
    // Builds the display settings inside the call, so errors in them surface from this helper too.
    const auto nullwert = [&](const auto& format, const Einstellungen& einstellungen) {
        return FormatProbe(format).definition->getNullwert(*meta.sicht(), darstellungAus(einstellungen));
    };
    EXPECT_EQ(nullwert(BETRAG, {}), "0,00");
    EXPECT_EQ(nullwert(GENAU_DREI, {{"DezimalTrenner", "."}}), "0.000");
    // The unknown setting is noticed only when the zero needs a separator. BIS_ZWEI requires no
    // decimal places, so it answers "0" and never complains about the same setting.
    EXPECT_THROW(nullwert(BETRAG, {{"unbekannt", "x"}}), UngueltigeDarstellungsInformationException);
    EXPECT_EQ(nullwert(BIS_ZWEI, {{"unbekannt", "x"}}), "0");
    // A format that is no number answers an empty text instead of a zero.
    EXPECT_EQ(nullwert(FormatBeschreibungJa{"X"}, {}), "");
}

TEST(FormatDefinitionZahl, AnswersItsParameters) {
    const FormatProbe betrag(BETRAG);
    EXPECT_EQ(betrag.parameter<int>("MinLaenge"), 4);
    EXPECT_EQ(betrag.parameter<int>("MaxLaenge"), 15);
    EXPECT_EQ(betrag.parameter<int>("Vorkommastellen"), 12);
    EXPECT_TRUE(betrag.parameter<bool>("NullErlaubt"));
    EXPECT_FALSE(betrag.parameter<bool>("Vorzeichen"));
    EXPECT_FALSE(betrag.parameter<bool>("FuehrendeNullen"));
    // A limit that the record leaves out is absent, not 0. The difference counts, because a limit
    // of 0 refuses even "0,5".
    EXPECT_FALSE(FormatProbe(ZIFFER).hat("Vorkommastellen"));

    // The type name of an amount depends on whether decimal places are possible: a maximum of 2 is
    // enough for "GeldBetragMitCent", even with a minimum of 0. A missing maximum is answered with
    // the exact number, so GENAU_DREI gives 3 and 3. BELIEBIG_GENAU answers 0 and 0 although it
    // accepts decimals, so these answers alone do not prove that a field holds whole numbers.
    const struct {
        Zahl format;
        const char* feldtyp;
        int nachkommastellen, maxNachkommastellen;
    } faelle[] = {
        {BETRAG, "GeldBetragMitCent", 2, 2},
        {EURO, "GeldBetragOhneCent", 0, 0},
        {{.maxNachkommastellen = 2, .geldBetrag = true}, "GeldBetragMitCent", 0, 2},
        {GENAU_DREI, "Zahl", 3, 3},
        {BELIEBIG_GENAU, "Zahl", 0, 0},
    };
    for (const auto& fall : faelle) {
        const FormatProbe probe(fall.format);
        EXPECT_EQ(probe.parameter("Feldtyp"), fall.feldtyp);
        EXPECT_EQ(probe.parameter<int>("Nachkommastellen"), fall.nachkommastellen);
        EXPECT_EQ(probe.parameter<int>("MaxNachkommastellen"), fall.maxNachkommastellen);
    }
}

} // namespace
} // namespace orvaskrules_18_0
