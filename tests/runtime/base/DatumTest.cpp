/*
 * Pins how dates are read, checked, completed and written under patterns such as dd.MM.yyyy.
 * Reading has several strengths: `istParsebar` looks at the shape of the text alone, `parseDatum`
 * gives no date for a day that the calendar lacks, and `parseDatumStreng` throws. Tables cover the
 * limits, while random changes compare the scan in `zerlegeDatum` with the regular expression for
 * the same pattern.
 */
#include "runtime/base/Datum.h"

#include "runtime/base/Texte.h"

#include <boost/date_time/gregorian/formatters.hpp>
#include <gmock/gmock.h>

#include <random>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::string iso(const date& datum) {
    return datum.is_not_a_date() ? "none" : boost::gregorian::to_iso_extended_string(datum);
}

TEST(Datum, APatternNamesItsSeparatorAndItsParts) {
    const struct {
        // Only the first separator counts: yyyy-M/d gives "-".
        const char *format, *trenner, *reihenfolge;
        bool tagUndMonatOhneJahr;
    } faelle[] = {
        {"dd.MM.yyyy", ".", "dMy", false},
        {"yyyy-M/d", "-", "yMd", false},
        {"MMdd", "", "Md", true},
        {"dd.MM.", ".", "dM", true},
        {"dd.MM.yy", ".", "dM", false},
        {"yyyy", "", "y", false},
        {"", "", "", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.format);
        EXPECT_EQ(ermittleTrenner(fall.format), fall.trenner);
        EXPECT_EQ(ermittleReihenfolge(fall.format), fall.reihenfolge);
        EXPECT_EQ(hatTagUndMonatOhneJahr(fall.format), fall.tagUndMonatOhneJahr);
    }
}

// The reference for the scan. No match, or a group that is neither the separator nor made of
// digits, gives an empty list, and the scan has to answer such a text in the same way.
std::vector<int> zerlegeMitAusdruck(const std::string& wert, const Muster& muster, std::string_view trenner) {
    std::vector<int> zahlen;
    for (const std::string& gruppe : muster.gruppen(wert).value_or(std::vector<std::string>())) {
        if (gruppe == trenner)
            continue;
        if (!nurZiffern(gruppe))
            return {};
        zahlen.push_back(parseInt(gruppe));
    }
    return zahlen;
}

TEST(Datum, TheScanReadsWhatTheRegularExpressionReads) {
    // Some digits and the dot are repeated to be drawn more often. The newline and the byte
    // outside ASCII are where a scan and a regular expression easily part.
    const std::string_view zeichen = "00111223459..-/y\n\xE4";
    // Without separators a text can be ambiguous: 1112011 as dMyyyy could be 1 and 11 or 11 and 1,
    // and the scan must split it like the expression. In d1M1yyyy the six ones before 2011 are 11,
    // 1, 11, 1.
    const std::pair<const char*, const char*> beispiele[] = {
        {"dd.MM.yyyy", "24.12.2011"}, {"d.M.yyyy", "1.12.2011"}, {"dMyyyy", "1112011"},
        {"yyyy-M-d", "2011-1-11"},    {"dd.MM.", "24.12."},      {"d/M.yyyy", "3/11.2011"},
        {"d1M1yyyy", "1111112011"},   {"dd.MM.yy", "24.12.yy"},  {"dd.MM-MMM", "24.12-111"}};
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937 zufall(1);
    for (const auto& [format, beispiel] : beispiele) {
        const Muster muster = erzeugeDatumRegex(format);
        // Two empty lists would agree too, so each sample has to be readable.
        EXPECT_FALSE(zerlegeDatum(beispiel, format).empty()) << format;
        for (int i = 0; i < 3000; ++i) {
            std::string wert = beispiel;
            // One to three changes, each of which deletes, inserts, replaces or does nothing. The
            // shortest sample has six characters, so the text cannot run empty before the
            // remainder by its size is taken.
            for (int aenderung = 0; aenderung <= i % 3; ++aenderung) {
                const std::size_t position = zufall() % wert.size();
                const std::size_t entfernt = zufall() % 2;
                const std::size_t eingefuegt = zufall() % 2;
                wert.replace(position, entfernt, eingefuegt, zeichen[zufall() % zeichen.size()]);
            }
            ASSERT_EQ(zerlegeDatum(wert, format), zerlegeMitAusdruck(wert, muster, ermittleTrenner(format)))
                << wert << " as " << format;
        }
    }
}

TEST(Datum, ReadsStrictlyOrLeniently) {
    const struct {
        FormatiertesDatum datum;
        // The lenient reading with 2012 as the year to fill in: 29.02. exists because 2012 is a
        // leap year.
        const char* gelesen;
        // The strict reading accepts 1800 but refuses 1799, and it refuses a date without a year.
        bool auchStreng;
    } faelle[] = {
        {{"29.02.2012", "dd.MM.yyyy"}, "2012-02-29", true},
        {{"29.02.2000", "dd.MM.yyyy"}, "2000-02-29", true},
        {{"1.2.1800", "d.M.yyyy"}, "1800-02-01", true},
        {{"99991231", "yyyyMMdd"}, "9999-12-31", true},
        {{"05/2011", "MM/yyyy"}, "2011-05-01", true},
        {{"31.12.1799", "dd.MM.yyyy"}, "1799-12-31", false},
        {{"29.02.", "dd.MM."}, "2012-02-29", false},
        {{"29.02.2011", "dd.MM.yyyy"}, "none", false},
        {{"29.02.1900", "dd.MM.yyyy"}, "none", false},
        {{"31.04.2011", "dd.MM.yyyy"}, "none", false},
        {{"01.13.2011", "dd.MM.yyyy"}, "none", false},
        {{"00.01.2011", "dd.MM.yyyy"}, "none", false},
        {{"01.00.2011", "dd.MM.yyyy"}, "none", false},
        {{"01.01.0000", "dd.MM.yyyy"}, "none", false},
    };
    for (const auto& [datum, gelesen, auchStreng] : faelle) {
        SCOPED_TRACE(datum.wert);
        const auto liesStreng = [&datum = datum] { return parseDatumStreng(datum); };
        EXPECT_TRUE(istParsebar(datum));
        EXPECT_EQ(iso(parseDatum(datum, 2012)), gelesen);
        if (auchStreng)
            EXPECT_EQ(iso(liesStreng()), gelesen);
        else
            EXPECT_THAT(liesStreng,
                        ThrowsMessage<std::runtime_error>(StrEq(
                            "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig.")));
    }
    EXPECT_THROW(erzeugeDatum({"31.04.2011", "dd.MM.yyyy"}), boost::gregorian::bad_day_of_month);
}

TEST(Datum, ATextThatDoesNotFitIsNoDate) {
    // 40 as a day already fails by its shape, whereas the 00 in the table above fits and fails
    // only at the calendar.
    for (const char* wert : {"24.12.2011 ", "24-12-2011", "24112.2011", "4.12.2011", "40.12.2011", ""}) {
        SCOPED_TRACE(wert);
        const FormatiertesDatum datum{wert, "dd.MM.yyyy"};
        EXPECT_FALSE(istParsebar(datum));
        EXPECT_EQ(iso(parseDatum(datum, 2011)), "none");
        // Text that does not fit gives the first day of 1970 here, not the empty date of
        // `parseDatum`.
        EXPECT_EQ(iso(erzeugeDatum(datum)), "1970-01-01");
        EXPECT_THAT([&] { parseDatumStreng(datum); },
                    ThrowsMessage<std::runtime_error>(
                        StrEq("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.")));
    }
}

TEST(Datum, Writes) {
    const std::pair<const char*, const char*> faelle[] = {
        {"d.M.yyyy", "01.02.2011"}, {"yyyyMMdd", "20110201"}, {"dd.MM.", "01.02."},
        {"MM/yyyy", "02/2011"},     {"yyyy", "2011"},         {"-yy", "1-2-2011"}};
    // Day and month get two digits even for d and M. The pattern -yy yields plain numbers and the
    // full year, joined by its separator.
    for (const auto& [format, text] : faelle)
        EXPECT_EQ(formatiereDatum(date(2011, 2, 1), format), text);
}

TEST(Datum, CompletesTheYearAndTheTrailingSeparator) {
    const struct {
        FormatiertesDatum datum;
        const char *angeglichen, *mitJahr;
    } faelle[] = {
        {{"24.12", "dd.MM"}, "24.12 dd.MM", "24.12.2011 dd.MM.yyyy"},
        {{"24.12.", "dd.MM"}, "24.12. dd.MM.", "24.12.2011 dd.MM.yyyy"},
        {{"24.12", "dd.MM."}, "24.12. dd.MM.", "24.12.2011 dd.MM.yyyy"},
        {{"2412", "ddMM"}, "2412 ddMM", "24122011 ddMMyyyy"},
        {{"12.99", "MM.yy"}, "12.99 MM.yy", "12.99 MM.yy"},
    };
    for (auto [datum, angeglichen, mitJahr] : faelle) {
        // Text and pattern first agree on a trailing separator, so 24.12. under dd.MM turns the
        // pattern into dd.MM., and the year is then added to both.
        gleicheTrennerAn(datum);
        EXPECT_EQ(datum.wert + " " + datum.format, angeglichen);
        ergaenzeJahr(datum, 2011);
        EXPECT_EQ(datum.wert + " " + datum.format, mitJahr);
    }
}

// Separators are not compared, so 29x02x1600 passes under dd.MM.yyyy, but the length has to match
// and the date positions have to hold digits. Without a year 2902 is refused. With two digits, 12
// counts as a leap year and 13 does not.
TEST(Datum, TestsADateByPosition) {
    const struct {
        const char *wert, *format;
        bool gueltig;
    } faelle[] = {
        {"290212", "ddMMyy", true},
        {"290213", "ddMMyy", false},
        {"121231", "yyMMdd", true},
        {"121301", "yyMMdd", false},
        {"121200", "yyMMdd", false},
        {"2902", "ddMM", false},
        {"2802", "ddMM", true},
        {"29x02x1600", "dd.MM.yyyy", true},
        {"29021900", "ddMMyyyy", false},
        {"2802120", "ddMMyy", false},
        {"28021x", "ddMMyy", false},
        {"2802-1", "ddMMyy", false},
        {"-1-112", "ddMMyy", false},
        {"1212", "ddyy", false},
        {"12", "yy", true},
        {"12", "xx", false},
    };
    for (const auto& [wert, format, gueltig] : faelle)
        EXPECT_EQ(istDatumGueltig(wert, format), gueltig) << wert << " as " << format;
}

TEST(Datum, ATwoDigitYearIsNeverInTheFuture) {
    const int heute = boost::gregorian::day_clock::local_day().year();
    EXPECT_EQ(ergaenzeJahrhundert(heute % 100), heute);
    // In 2030 the digits 31 would mean 1931. The remainder also covers the turn of a century: in
    // 2099 the next year is 00 and means 2000.
    EXPECT_EQ(ergaenzeJahrhundert((heute + 1) % 100), heute - 99);
}

TEST(Datum, AppendsTheHalvesOfARange) {
    std::vector<std::string> haelften;
    // Splits at the first separator. An empty separator splits in the middle with the longer half
    // last, 12345 into 12 and 345, and one that is not found makes the whole text both halves.
    teileDatumBereich("a-b-c", "-", haelften);
    teileDatumBereich("12345", "", haelften);
    teileDatumBereich("ganz", "-", haelften);
    teileDatumBereich("a-", "-", haelften);
    EXPECT_THAT(haelften, ElementsAre("a", "b-c", "12", "345", "ganz", "ganz", "a", ""));
}

} // namespace
} // namespace orvaskrules_18_0
