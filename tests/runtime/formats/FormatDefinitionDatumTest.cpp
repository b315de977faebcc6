/*
 * Runs date and date range formats through a probe that plays the caller: it checks a value,
 * returns a code and a message, and converts between the internal and the displayed form. The
 * records below describe the internal pattern, while the settings passed to a probe change what
 * the caller writes. Checks apply to the displayed form, and conversion must lead back to the
 * internal one. The tables also fix which finding wins when a value breaks several rules, and the
 * last tests cover the trace lines and the answered parameters.
 */
#include "tests/runtime/formats/FormatProbe.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;
using testing::ElementsAre;

// The flag sets the lower limit at the year 1900: with true, 31.12.1899 is refused as datumFalsch,
// with false the same day passes.
constexpr FormatBeschreibungDatum DATUM{"dd.MM.yyyy", true};
constexpr FormatBeschreibungDatum TAG_UND_MONAT{"dd.MM."};
// Lets zeros stand for unknown parts, from the smallest upwards: an unknown day, then day and
// month, then the whole date. A known day with an unknown month, as in 01.00.2011, is refused.
constexpr FormatBeschreibungDatum UNGEFAEHR{"dd.MM.yyyy", true, TeilBekanntArt::JAHR_OPTIONAL};
constexpr FormatBeschreibungDatumBereich ZEITRAUM{"dd.MM.yyyy", true, "-"};
// A range of bare years is treated as a fiscal year, which has limits and codes of its own in the
// range test.
constexpr FormatBeschreibungDatumBereich JAHRE{"yyyy", true, "-"};

// The fourth display argument "j" admits days and months without a leading zero: 2011/1/2 passes
// with it and fails without it. Once a display form is set, the internal form 24.12.2011 is no
// longer accepted. For a pattern without a year, the trailing dot is optional in the order "TMJ"
// but wrong in "MTJ".
TEST(FormatDefinitionDatum, ChecksTheDateAsTheCallerWritesIt) {
    const struct {
        FormatBeschreibungDatum format;
        Einstellungen einstellungen;
        std::vector<std::string> werte;
        const char* code;
    } faelle[] = {
        {DATUM, {}, {"01.01.1900", "29.02.2012"}, ""},
        {DATUM,
         {},
         {"31.02.2011", "1.1.2011", "01-01-2011", "00.01.2011", "31.12.1799"},
         "datumFormatFalsch"},
        {DATUM, {}, {"31.12.1899"}, "datumFalsch"},
        {{"dd.MM.yyyy", false}, {}, {"31.12.1899"}, ""},
        {DATUM, datumsAnzeige("JMT", "/", "~", "j"), {"2011/1/2", "2011/12/24"}, ""},
        {DATUM, datumsAnzeige("JMT", "/"), {"2011/1/2", "24.12.2011"}, "datumFormatFalsch"},

        {TAG_UND_MONAT, {}, {"28.02."}, ""},
        {TAG_UND_MONAT, {}, {"29.02.", "28.02", "28.02.2011"}, "datumFormatFalsch"},
        {TAG_UND_MONAT, datumsAnzeige("TMJ", "."), {"28.02", "28.02."}, ""},
        {TAG_UND_MONAT, datumsAnzeige("MTJ", "."), {"02.28"}, ""},
        {TAG_UND_MONAT, datumsAnzeige("MTJ", "."), {"02.28."}, "datumFormatFalsch"},

        {UNGEFAEHR, {}, {"00.02.2011", "00.00.2011", "00.00.0000"}, ""},
        {UNGEFAEHR, {}, {"01.00.2011", "01.01.0000", "00.00.1899"}, "datumFalsch"},
        {UNGEFAEHR, {}, {"00.13.2011", "00.00", "01.00.201"}, "datumFormatFalsch"},
    };
    for (const auto& [format, einstellungen, werte, code] : faelle)
        for (const std::string& wert : werte)
            EXPECT_EQ(FormatProbe(format, einstellungen).pruefe(wert).code, code) << wert;

    // The year of the rule set completes a date that has none. The probe's normal year is no leap
    // year, so 29.02. is refused in the table above and passes here with 2012.
    FormatProbe imSchaltjahr(TAG_UND_MONAT);
    imSchaltjahr.vz = 2012;
    EXPECT_EQ(imSchaltjahr.pruefe("29.02.").code, "");
}

TEST(FormatDefinitionDatum, TheMessageNamesThePatternThatTheCallerUses) {
    // The required format is spelled in the caller's order and separators, with the letters T, M
    // and J, and not in the internal dd, MM and yyyy.
    EXPECT_EQ(FormatProbe(TAG_UND_MONAT).pruefe("x").meldung,
              "Das Datum im Feld '$%1$' ist nicht gültig. (Erforderliches Format: TT.MM.).");
    EXPECT_EQ(
        FormatProbe(DATUM, datumsAnzeige("JMT", "/", "~", "j")).pruefe("1899/1/1").meldung,
        "Das Datum im Feld '$%1$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: JJJJ/MM/TT).");
    EXPECT_THAT(FormatProbe(UNGEFAEHR).pruefe("01.00.2011").meldung,
                testing::StartsWith("'$%1$': Es wurde '00' für den Monat spezifiziert"));
}

// Rows without a code and a message leave both strings empty, which stands for a valid value. A
// missing separator has its own code, while an empty side or a third date is a format error.
// Fiscal years are checked against the end limit before their span: 2009-2013 is too long as well,
// yet reports the late end. Here the limit is 2012, as 2011-2012 passes and 2012-2013 does not.
TEST(FormatDefinitionDatumBereich, ChecksBothDatesAndTheirOrder) {
    const std::string erforderlich = " (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ).";
    const std::string ungueltig = "Der Datumsbereich im Feld '$%1$' ist nicht gültig." + erforderlich;
    const struct {
        FormatBeschreibungDatumBereich format;
        std::vector<std::string> werte;
        std::string code, meldung;
    } faelle[] = {
        {ZEITRAUM, {"01.01.1900-31.12.2011", "01.01.2011-01.01.2011"}},
        {ZEITRAUM, {"01.01.2011"}, "datumBereichTrennerFehlt", ungueltig},
        {ZEITRAUM,
         {"01.01.2011-", "-01.01.2011", "31.02.2011-31.12.2011", "01.01.2011-01.02.2011-01.03.2011"},
         "datumBereichFormatFalsch",
         ungueltig},
        {ZEITRAUM,
         {"31.12.1899-01.01.2011", "01.01.2011-31.12.1899"},
         "datumBereichDatumFalsch",
         "Datumsangaben für das Feld '$%1$' dürfen nicht vor dem Jahr 1900 liegen." + erforderlich},
        {ZEITRAUM,
         {"02.01.2011-01.01.2011"},
         "datumBereichNichtGueltig",
         "Der Datumsbereich im Feld '$%1$' beschreibt kein gültiges Datumsintervall, da das Ende des "
         "Datumsbereiches vor dem Anfang des Datumsbereiches liegt." +
             erforderlich},
        {{"dd.MM.yyyy", false, "-"}, {"02.01.2011-01.01.1899"}},
        {{"dd.MM.", true, "-"}, {"01.02.-28.02."}},
        {{"ddMM", true, ""}, {"01022802"}},

        {JAHRE, {"1960-1960", "2011-2012"}},
        {JAHRE,
         {"1959-1960"},
         "datumBereichAnfangVor1960",
         "Die Untergrenze für den Beginn des Wirtschaftsjahres ist das Jahr 1960."},
        {JAHRE,
         {"2012-2013", "2009-2013"},
         "datumBereichEndeNachVZPlusEins",
         "Die Obergrenze für das Ende des Wirtschaftsjahres ist das Ende des aktuellen Erhebungszeitraums "
         "(aktueller Veranlagungszeitraum + 1)."},
        {JAHRE,
         {"2009-2011"},
         "datumBereichUmfasstMehrAlsEinJahr",
         "Das Wirtschaftsjahr kann maximal ein Jahr umfassen."},
        {JAHRE,
         {"2011-2010"},
         "datumBereichEndeVorAnfang",
         "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das "
         "Wirtschaftsjahr beginnt."},
    };
    for (const auto& [format, werte, code, meldung] : faelle) {
        for (const std::string& wert : werte) {
            const auto urteil = FormatProbe(format).pruefe(wert);
            EXPECT_EQ(urteil.code, code) << wert;
            EXPECT_EQ(urteil.meldung, meldung) << wert;
        }
    }
}

TEST(FormatDefinitionDatumBereich, TheLimitsOfAFiscalYearDependOnTheRuleSet) {
    FormatProbe probe(JAHRE);
    // A year of 0 removes the upper limit, so 2050-2051 passes.
    probe.vz = 0;
    EXPECT_EQ(probe.pruefe("2050-2051").code, "");
    // Without this flag the fiscal year rules fall away: a start before 1960 and a span of 150
    // years pass. The order is still checked, but reported with the code of ordinary ranges.
    probe.hostBasiert = false;
    EXPECT_EQ(probe.pruefe("1900-2050").code, "");
    EXPECT_EQ(probe.pruefe("2011-2010").code, "datumBereichNichtGueltig");
}

TEST(FormatDefinitionDatum, ConvertsToTheDisplayAndBack) {
    // Takes the probe by value, so a temporary can be passed and no state carries over between
    // cases. The displayed text must pass the check and convert both ways, and an empty text must
    // stay empty.
    const auto erwarte = [](FormatProbe probe, const char* intern, const char* angezeigt) {
        EXPECT_EQ(probe.pruefe(angezeigt).code, "") << angezeigt;
        EXPECT_EQ(probe.zurDarstellung(intern), angezeigt);
        EXPECT_EQ(probe.vonDarstellung(angezeigt), intern);
        EXPECT_EQ(probe.vonDarstellung(""), "");
    };
    erwarte(FormatProbe(DATUM, datumsAnzeige("JMT", "-")), "24.12.2011", "2011-12-24");
    erwarte(FormatProbe(DATUM, datumsAnzeige("MJT", "")), "24.12.2011", "12201124");
    // A digit as separator shows that the parts must be cut by position: 24, 1, 12, 1, 2011.
    // Searching for the next "1" would stop inside the month 12.
    erwarte(FormatProbe(DATUM, datumsAnzeige("TMJ", "1")), "24.12.2011", "2411212011");
    erwarte(FormatProbe(TAG_UND_MONAT, datumsAnzeige("TMJ", ".")), "24.12.", "24.12");
    // With no date setting at all the trailing dot is kept, whereas the "TMJ" setting one line
    // above drops it.
    erwarte(FormatProbe(TAG_UND_MONAT, {{"DezimalTrenner", "."}}), "24.12.", "24.12.");
    erwarte(FormatProbe(UNGEFAEHR, datumsAnzeige("JMT", "")), "00.05.2011", "20110500");
    erwarte(FormatProbe(UNGEFAEHR, datumsAnzeige("JMT", "/", "~", "j")), "00.00.0000", "0000/00/00");
    erwarte(FormatProbe(ZEITRAUM, datumsAnzeige("JMT", "-", " ")), "01.02.2011-03.04.2012",
            "2011-02-01 2012-04-03");

    // Short parts are padded on the way back, so the internal form keeps its fixed width.
    EXPECT_EQ(FormatProbe(TAG_UND_MONAT, datumsAnzeige("TMJ", ".", "-", "j")).vonDarstellung("1.2."),
              "01.02.");
}

TEST(FormatDefinitionDatum, TracesEveryCheckAndEveryFailureButAMissingSeparator) {
    FormatProbe datum(DATUM);
    datum.pruefe("01.01.2011");
    datum.pruefe("x");
    EXPECT_THAT(datum.protokoll.zeilen,
                ElementsAre("DEBUG Validiere Datum <01.01.2011> .", "DEBUG Validiere Datum <x> .",
                            "DEBUG Formatpruefung fuer Datum scheiterte."));

    // A value without a separator leaves just the opening trace line. Once the separator is there,
    // as in "x-", the failure is traced as well.
    FormatProbe bereich(ZEITRAUM);
    bereich.pruefe("x");
    bereich.pruefe("x-");
    EXPECT_THAT(bereich.protokoll.zeilen,
                ElementsAre("DEBUG Validiere DatumBereich <x> .", "DEBUG Validiere DatumBereich <x-> .",
                            "DEBUG Formatpruefung fuer DatumsBereich scheiterte."));
}

TEST(FormatDefinitionDatum, AnswersItsParameters) {
    const FormatProbe datum(UNGEFAEHR);
    EXPECT_EQ(datum.parameter("Feldtyp"), "Datum");
    EXPECT_EQ(datum.parameter("Format"), "TT.MM.JJJJ");
    EXPECT_EQ(datum.parameter<int>("MinLaenge"), 10);
    EXPECT_EQ(datum.parameter("TeilBekanntArt"), "JahrOptional");

    const FormatProbe bereich(ZEITRAUM);
    EXPECT_EQ(bereich.parameter("Feldtyp"), "DatumBereich");
    EXPECT_EQ(bereich.parameter("Format"), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Two dates of 10 characters and the separator give 21.
    EXPECT_EQ(bereich.parameter<int>("MaxLaenge"), 21);
    EXPECT_FALSE(bereich.hat("TeilBekanntArt"));
}

} // namespace
} // namespace orvaskrules_18_0
