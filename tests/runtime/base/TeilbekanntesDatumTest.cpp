/*
 * Checks dates whose day, month or year may be left open by writing zeros. A date is a text with
 * its pattern, and the functions find the parts through that pattern. One test fills open parts
 * with made-up values and restores the zeros from the recorded list, one sets and reads single
 * parts, and one pins which zeros each kind allows and the explanation given otherwise.
 */
#include "runtime/base/TeilbekanntesDatum.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using enum TeilBekanntArt;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(TeilbekanntesDatum, MakesUpTheOpenPartsAndTakesThemBack) {
    // A part is open when its zeros have full width: "00" is replaced even under the pattern
    // letter d, while a single "0" stays. Day and month become 01 and the year 2000. The text may
    // end before its pattern does, in which case the missing parts are passed over.
    const struct {
        FormatiertesDatum datum;
        const char *ergaenzt, *teile;
    } faelle[] = {
        {{"00.00.0000", "dd.MM.yyyy"}, "01.01.2000", "dMy"},
        {{"20110000", "yyyyMMdd"}, "20110101", "dM"},
        {{"00.5.2011", "d.M.yyyy"}, "01.5.2011", "d"},
        {{"00/2011", "MM/yyyy"}, "01/2011", "M"},
        {{"0.5.2011", "d.M.yyyy"}, "0.5.2011", ""},
        {{"00", "dd.MM.yyyy"}, "01", "d"},
        {{"00", "ddMMyyyy"}, "01", "d"},
    };
    for (const auto& fall : faelle) {
        FormatiertesDatum datum = fall.datum;
        std::vector<DatumTeil> ersetzt;
        ersetzeUnbekannteTeile(datum, ersetzt);
        // The replaced parts are listed as day, month, year whatever the pattern's order, so
        // "20110000" under yyyyMMdd gives "dM".
        std::string kennungen;
        for (const DatumTeil& teil : ersetzt)
            kennungen += teil.kennung;
        EXPECT_EQ(datum.wert, fall.ergaenzt);
        EXPECT_EQ(kennungen, fall.teile) << fall.datum.wert;

        // The recorded parts are what tells a made-up 01 from one that was entered.
        setzeNullwerte(datum, ersetzt);
        EXPECT_EQ(datum.wert, fall.datum.wert);
    }
}

TEST(TeilbekanntesDatum, SetsOnlyAPartThatThePatternHolds) {
    FormatiertesDatum datum{"5.2011", "M.yyyy"};
    EXPECT_TRUE(setzeTeil(datum, DatumTeil::MONAT, "12"));
    // The return value says whether the text changed, so setting the same month again gives false.
    // The new value may be wider than the old one, as 12 in place of 5.
    EXPECT_FALSE(setzeTeil(datum, DatumTeil::MONAT, "12"));
    EXPECT_EQ(datum.wert, "12.2011");
    // Reading a part that the pattern lacks gives an empty text, whereas setting it throws.
    EXPECT_EQ(getTeilText(datum, DatumTeil::TAG), "");
    EXPECT_THAT([&] { setzeTeil(datum, DatumTeil::TAG, "01"); },
                ThrowsMessage<std::runtime_error>(StrEq("Illegales TeilbekanntesDatum M.yyyy, .")));
    EXPECT_THAT([] { DatumTeil::ausReihenfolgeZeichen('d'); },
                ThrowsMessage<std::runtime_error>(StrEq("Unerlaubte Eingabe d")));
}

TEST(TeilbekanntesDatum, ExplainsZerosThatTheKindDoesNotAllow) {
    const char* tagGenauOderOffen =
        "'0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.";
    const char* tagOffen = "'0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    const char* monatGenauOderOffen =
        "'0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.";
    const char* monatUnzulaessig = "'0' für den Monat spezifiziert. Dies ist nicht zulässig.";
    const char* jahrGenau = "'0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.";
    const char* wieMonat =
        "'00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.";
    const char* wieJahr =
        "'0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.";
    // A null grund means the kind allows the date. Where several parts are wrong, the table fixes
    // which one is explained: for TAG_OPTIONAL, "0.00.0000" is blamed on the day and "1.0.0000" on
    // the month, not the year. BEKANNT accepts even zeros throughout.
    const struct {
        TeilBekanntArt art;
        const char* wert;
        const char* grund = nullptr;
    } faelle[] = {
        {BEKANNT, "0.0.0000"},

        {TAG_OPTIONAL, "00.05.2011"},
        {TAG_OPTIONAL, "0.00.0000", tagGenauOderOffen},
        {TAG_OPTIONAL, "1.0.0000", "'0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
        {TAG_OPTIONAL, "1.00.0000",
         "'00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
        {TAG_OPTIONAL, "00.1.0000", jahrGenau},

        {MONAT_OPTIONAL, "00.00.2011"},
        {MONAT_OPTIONAL, "00.05.2011"},
        {MONAT_OPTIONAL, "0.00.2011", tagOffen},
        {MONAT_OPTIONAL, "0.0.2011", tagGenauOderOffen},
        {MONAT_OPTIONAL, "00.0.2011", monatGenauOderOffen},
        {MONAT_OPTIONAL, "5.0.2011", monatUnzulaessig},
        {MONAT_OPTIONAL, "05.00.0000", wieMonat},
        {MONAT_OPTIONAL, "00.00.0000", jahrGenau},

        {JAHR_OPTIONAL, "00.00.0000"},
        {JAHR_OPTIONAL, "24.12.2011"},
        {JAHR_OPTIONAL, "0.01.0000", wieJahr},
        {JAHR_OPTIONAL, "01.00.0000", wieJahr},
        {JAHR_OPTIONAL, "0.0.0000", tagOffen},
        {JAHR_OPTIONAL, "0.00.2011", tagOffen},
        {JAHR_OPTIONAL, "0.5.2011", tagGenauOderOffen},
        {JAHR_OPTIONAL, "00.0.0000", "'0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
        {JAHR_OPTIONAL, "00.0.2011", monatGenauOderOffen},
        {JAHR_OPTIONAL, "5.0.2011", monatUnzulaessig},
        {JAHR_OPTIONAL, "5.00.2011", wieMonat},
    };
    for (const auto& [art, wert, grund] : faelle) {
        SCOPED_TRACE(std::string(wert) + ", kind " + std::to_string(static_cast<int>(art)));
        std::string meldung = "untouched";
        EXPECT_EQ(pruefeTeilbekanntesDatum({wert, "d.M.yyyy"}, art, meldung), grund == nullptr);
        // An allowed date must leave the message as it was. A refused one keeps the placeholder %1
        // in its text.
        EXPECT_EQ(meldung, grund ? std::string("'$%1$': Es wurde ") + grund : "untouched");
    }
}

} // namespace
} // namespace orvaskrules_18_0
