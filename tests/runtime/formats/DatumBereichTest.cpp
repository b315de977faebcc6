/*
 * Checks the date helpers and the range type by comparing their results with fixed calendar facts.
 * Text paired with a pattern is first widened to a boundary day or has its zeros filled in, and
 * the results are compared as text, so a failure shows a readable date. The range tests then build
 * values inside one month and compare them in both directions, because overlap has to be
 * symmetric.
 */
#include "runtime/formats/DatumBereich.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/ValidationLogger.h"
#include "tests/testregelwerk/TestMeta.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;

constexpr BereichsGrenze ANFANG = BereichsGrenze::ANFANG;
constexpr BereichsGrenze ENDE = BereichsGrenze::ENDE;

// The argument's type matters, not just its number: the bool true gives the beginning, while the
// int 1 gives the end. A caller that passes 1 where it means true gets the opposite bound.
static_assert(BereichsGrenze(true) == ANFANG && BereichsGrenze(false) == ENDE && BereichsGrenze(1) == ENDE);

// The 2012 passed here supplies the year when the pattern has none. That is why "02" with "MM"
// ends on 29.02.2012, a leap day, while "02.2011" ends on the 28th.
std::string lies(const FormatiertesDatum& datum, BereichsGrenze grenze) {
    const date tag = parseDatumBereichsGrenze(datum, grenze, 2012);
    return tag.is_not_a_date() ? "none" : formatiereDatum(tag, "dd.MM.yyyy");
}

TEST(BereichsGrenze, WidensADateToTheFirstOrLastDayThatItCovers) {
    const struct {
        FormatiertesDatum datum;
        const char *anfang, *ende;
    } faelle[] = {
        {{"2011", "yyyy"}, "01.01.2011", "31.12.2011"},
        {{"02.2011", "MM.yyyy"}, "01.02.2011", "28.02.2011"},
        {{"02", "MM"}, "01.02.2012", "29.02.2012"},
        {{"24.12.", "dd.MM."}, "24.12.2012", "24.12.2012"},
        {{"31.04.2011", "dd.MM.yyyy"}, "none", "none"},
        {{"02-2011", "MM.yyyy"}, "none", "none"},
        {{"", "yyyy"}, "none", "none"},
    };
    for (const auto& [datum, anfang, ende] : faelle) {
        EXPECT_EQ(lies(datum, ANFANG), anfang) << datum.wert;
        EXPECT_EQ(lies(datum, ENDE), ende) << datum.wert;
    }
    // The two bounds fail differently for month 13: the beginning yields no date, but the end
    // throws. Code that asks for the end must be ready for the exception.
    EXPECT_EQ(lies({"13.2011", "MM.yyyy"}, ANFANG), "none");
    EXPECT_THROW(lies({"13.2011", "MM.yyyy"}, ENDE), boost::gregorian::bad_month);
}

TEST(BereichsGrenze, CompletesAPartlyKnownDate) {
    const auto ergaenzt = [](const char* wert, BereichsGrenze grenze) {
        FormatiertesDatum datum{wert, "dd.MM.yyyy"};
        ergaenzeTeilbekanntesDatum(datum, grenze);
        return datum.wert;
    };
    EXPECT_EQ(ergaenzt("00.00.2011", ANFANG), "01.01.2011");
    EXPECT_EQ(ergaenzt("00.00.2011", ENDE), "31.12.2011");
    EXPECT_EQ(ergaenzt("00.02.2012", ENDE), "29.02.2012");
    EXPECT_EQ(ergaenzt("01.02.2012", ENDE), "01.02.2012");
    // The beginning is completed as plain text, so year 0000 gets through. The end runs into the
    // calendar library's year range and throws.
    EXPECT_EQ(ergaenzt("00.00.0000", ANFANG), "01.01.0000");
    EXPECT_THROW(ergaenzt("00.00.0000", ENDE), boost::gregorian::bad_year);
}

TEST(DatumBereich, OnlyARangeFieldHasARangePattern) {
    const testhilfen::TestMeta meta;
    EXPECT_EQ(createDatumBereichFormat(*meta.sicht(), "zeitraum"), "dd.MM.yyyy-dd.MM.yyyy");
    EXPECT_THAT([&] { createDatumBereichFormat(*meta.sicht(), "datum"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("vom Typ DatumBereich")));
    EXPECT_THROW(createDatumBereichFormat(*meta.sicht(), "unbekannt"),
                 FeldInRegelMengeNichtDefiniertException);
}

// Reversed days are accepted here, which the overlap test uses for its 16 to 14 case.
DatumBereich imMai(unsigned short von, unsigned short bis) {
    return {date(2011, 5, von), date(2011, 5, bis), ValidationLogger(nullptr)};
}

TEST(DatumBereich, RangesOverlapWhenTheyShareADay) {
    const DatumBereich mitte = imMai(10, 20);
    const std::pair<DatumBereich, bool> faelle[] = {{imMai(20, 31), true}, {imMai(15, 15), true},
                                                    {imMai(1, 31), true},  {imMai(21, 31), false},
                                                    {imMai(1, 9), false},  {imMai(16, 14), false}};
    // The reversed range 16 to 14 must overlap nothing, although comparing the bounds crosswise
    // (10 <= 14 and 16 <= 20) would report a hit. Shared end days count, so 20 to 31 overlaps 10
    // to 20.
    for (const auto& [anderer, erwartet] : faelle) {
        EXPECT_EQ(mitte.ueberschneidet(anderer), erwartet);
        EXPECT_EQ(anderer.ueberschneidet(mitte), erwartet);
    }
    EXPECT_TRUE(mitte.ueberschneidetEinen(std::vector{imMai(1, 9), imMai(9, 10)}));
    EXPECT_FALSE(mitte.ueberschneidetEinen({}));
}

TEST(DatumBereich, NeedsTwoRealDates) {
    EXPECT_THROW(DatumBereich(date(), date(2011, 1, 1), ValidationLogger(nullptr)), std::runtime_error);
    EXPECT_THROW(DatumBereich(date(2011, 1, 1), date(), ValidationLogger(nullptr)), std::runtime_error);
}

} // namespace
} // namespace orvaskrules_18_0
