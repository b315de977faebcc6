/*
 * Checks exact fractions of two 64-bit integers and the comparison functions built on them. Fixed
 * tables pin parsing, arithmetic, rounding and the boundaries of each operator. Two random tests
 * then repeat rounding and tolerance comparison on unbounded integers and count the differences.
 * Results that do not fit throw std::overflow_error, whereas unreadable or zero-denominator input
 * gives an invalid number that spreads through later results.
 */
#include "runtime/base/RationalNumber.h"

#include "runtime/base/Vergleiche.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;
using testing::StrEq;
using testing::ThrowsMessage;
using Zahl = RationalNumber;
using enum Rundung;
using enum Vergleichsoperator;

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
// The fourth argument marks the number as invalid, whatever numerator and denominator it carries.
const Zahl UNGUELTIG(1, 1, true, true);

TEST(RationalNumber, ReadsLenientlyAndMarksWhatDoesNotFit) {
    // The first comma or point is the decimal separator and a later one is dropped, so "1.234,56"
    // is 123456/100000, reduced by 32 to 3858/3125. A trailing minus counts as a sign.
    // "92233720368547758,08" fails because its digits without the comma are MAX + 1, and 64
    // decimals fail because the denominator would be 10^64.
    const std::pair<std::string, std::string> faelle[] = {
        {"12,50", "25/2"},
        {"12 345", "12345"},
        {"-0.07", "-7/100"},
        {"1.234,56", "3858/3125"},
        {"5-", "-5"},
        {"", "0"},
        {"-", "0"},
        {"0,00", "0/100"},
        {"9223372036854775807", "9223372036854775807"},
        {"92233720368547758,08", "Ungültiger Wert"},
        {"0," + std::string(64, '0'), "Ungültiger Wert"},
    };
    for (const auto& [text, bruch] : faelle)
        EXPECT_EQ(Zahl(text).toString(), bruch) << text;
}

TEST(RationalNumber, ComputesExactly) {
    EXPECT_EQ((Zahl("0,1") + Zahl("0,2")).toString(), "3/10");
    // The sign of a negative denominator belongs to the whole fraction: 1/6 + 3/4 is 2/12 + 9/12.
    EXPECT_EQ((Zahl(1, 6) - Zahl(3, -4)).toString(), "11/12");
    EXPECT_EQ((Zahl("999999999999,99") * Zahl("0.07") - Zahl(1)).toString(4, RUNDEN), "69999999998,9993");
    EXPECT_EQ(betrag(Zahl(-7, 2)).toString(), "7/2");
    // The whole part is cut off towards zero, unlike ABRUNDEN, which would give -4.
    EXPECT_EQ(Zahl(-7, 2).getGanzzahl(), -3);
    // The smallest 64-bit value has no positive counterpart in its own type, so the divisor is
    // computed and returned unsigned.
    EXPECT_EQ(ggT(-MAX - 1, -6), 2U);

    // With false as third argument the fraction stays as given, while a copy of it is reduced.
    const Zahl ungekuerzt(2, 4, false, false);
    EXPECT_EQ(ungekuerzt.toString(), "2/4");
    EXPECT_EQ(Zahl(ungekuerzt).toString(), "1/2");
}

TEST(RationalNumber, ThrowsInsteadOfWrappingRound) {
    EXPECT_THROW(Zahl(MAX) + Zahl(1), std::overflow_error);
    EXPECT_THROW(Zahl(-MAX) - Zahl(2), std::overflow_error);
    EXPECT_THROW(Zahl(MAX) * Zahl(2), std::overflow_error);
    // The operands are small, but the common denominator is 2 * MAX, since MAX is odd.
    EXPECT_THROW(Zahl(1, MAX, true, false) + Zahl(1, 2), std::overflow_error);
    EXPECT_THROW(Zahl(-MAX - 1).negiere(), std::overflow_error);
}

TEST(RationalNumber, RoundingThrowsOnlyWhereTheRoundedValueDoesNotFit) {
    // Multiplying by the power of ten would leave 64 bits in these cases although the result fits.
    // MAX has no decimals to round, for example, and -921312524,63261 has five, so six places
    // leave it unchanged.
    const std::tuple<Zahl, int, const char*> passt[] = {
        {Zahl(MAX), 1, "9223372036854775807"},
        {Zahl(1), 19, "1"},
        {Zahl(1, 2), 1000, "1/2"},
        {Zahl("-921312524,63261"), 6, "-92131252463261/100000"},
        {Zahl(-MAX, 3, true, false), 0, "-3074457345618258602"},
    };
    // The tuple is taken by value, so runde works on a copy and not on the constant table.
    for (auto [zahl, stellen, erwartet] : passt)
        EXPECT_EQ(zahl.runde(stellen, RUNDEN).toString(), erwartet) << erwartet;
    EXPECT_EQ(Zahl("100000000000000000").toString(2, RUNDEN), "100000000000000000,00");
    // A denominator that ten times its remainder leaves 64 bits.
    EXPECT_EQ(Zahl(1, std::int64_t{1} << 62, true, false).toString(62, RUNDEN),
              "0,00000000000000000021684043449710088680149056017398834228515625");

    // Numerators and denominators beyond 64 bits.
    EXPECT_THROW(Zahl(MAX, 3, true, false).runde(1, RUNDEN), std::overflow_error);
    EXPECT_THROW(Zahl(1, 3).runde(19, RUNDEN), std::overflow_error);
    // The value is about 10.8 / 10^20 and rounds up to 11 / 10^20, whose denominator does not fit.
    // So toString throws too, even though it returns text.
    EXPECT_THROW(Zahl(1, MAX - 1, true, false).toString(20, AUFRUNDEN), std::overflow_error);
    EXPECT_THROW(Zahl(1, 3).runde(38, ABRUNDEN), std::overflow_error);
}

using Ganz = boost::multiprecision::cpp_int;
using Bruch = boost::multiprecision::cpp_rational;

/// The numerator of z/n rounded to k places over 10^k, on unbounded numbers. The denominator is positive.
Ganz gerundetModell(std::int64_t zaehler, std::int64_t nenner, int stellen, Rundung art) {
    // Division of cpp_int cuts towards zero, so a negative quotient with a remainder is lowered by
    // one: -7 / 2 gives -3 and becomes -4.
    const auto abgerundet = [](const Ganz& a, const Ganz& b) {
        Ganz quotient = a / b;
        return a % b != 0 && a < 0 ? quotient - 1 : quotient;
    };
    const Ganz skaliert = Ganz(zaehler) * pow(Ganz(10), stellen);
    switch (art) {
    case ABRUNDEN:
        return abgerundet(skaliert, nenner);
    case AUFRUNDEN:
        // Rounding up is rounding down with the sign flipped twice, so -234.9 becomes -234.
        return -abgerundet(-skaliert, nenner);
    default:
        // Halves go away from zero because the magnitude is rounded and the sign put back. For 5/2
        // this is (10 + 2) / 4 = 3, and -5/2 gives -3.
        const Ganz betrag = abgerundet(2 * abs(skaliert) + nenner, 2 * Ganz(nenner));
        return skaliert < 0 ? -betrag : betrag;
    }
}

// Writes zaehler / 10^stellen with a decimal comma. Zeros are padded until one digit stands before
// the comma: -5 with two places becomes "005" and then "-0,05". Zero gets no sign.
std::string alsText(const Ganz& zaehler, int stellen) {
    std::string ziffern = Ganz(abs(zaehler)).str();
    if (ziffern.size() <= static_cast<std::size_t>(stellen))
        ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    const std::size_t komma = ziffern.size() - stellen;
    return (zaehler < 0 ? "-" : "") + ziffern.substr(0, komma) +
           (stellen > 0 ? "," + ziffern.substr(komma) : "");
}

// cpp_rational keeps its fraction reduced with a positive denominator, so the test applies to the
// smallest form of the number.
bool passtIn64Bit(const Bruch& zahl) {
    return numerator(zahl) >= std::numeric_limits<std::int64_t>::min() && numerator(zahl) <= MAX &&
           denominator(zahl) <= MAX;
}

/// Numbers of every size, and denominators that are powers of 2 and 5 as often as others.
struct Zufall {
    std::int64_t zahl(std::uint64_t kleinste) {
        // Choosing the bit width first makes small and large numbers equally likely. The extra
        // shift by one leaves at most 63 bits, so the cast cannot turn negative, and kleinste
        // keeps denominators from being zero.
        const std::uint64_t bits = 1 + generator() % 64;
        return static_cast<std::int64_t>(std::max(kleinste, (generator() >> (64 - bits)) >> 1));
    }
    std::int64_t zaehler() { return generator() % 2 ? zahl(0) : -zahl(0); }
    std::int64_t nenner() {
        if (generator() % 2)
            return zahl(1);
        std::int64_t nenner = 1;
        // A factor is skipped when the product would reach MAX / 5. The denominator therefore
        // stays below that limit, and the next multiplication by 5 cannot overflow.
        for (int faktor = 0, anzahl = static_cast<int>(generator() % 40); faktor < anzahl; ++faktor)
            if (const std::int64_t naechster = nenner * (generator() % 2 ? 2 : 5); naechster < MAX / 5)
                nenner = naechster;
        return nenner;
    }
    int stellen() { return generator() % 50 ? static_cast<int>(generator() % 45) : 1000; }

    // The fixed seed gives each Zufall the same sequence, so a failure can be repeated.
    std::mt19937_64 generator{20111231};
};

TEST(RationalNumber, RoundsAsExactFractionsDo) {
    Zufall zufall;
    int abweichungen = 0;
    std::string erste;
    for (int fall = 0; fall < 50000; ++fall) {
        // Separate statements fix the order of the draws, which the arguments of one call would
        // leave to the compiler.
        const std::int64_t zaehler = zufall.zaehler();
        const std::int64_t nenner = zufall.nenner();
        const int stellen = zufall.stellen();
        const auto art = Rundung(fall % 3);
        const Ganz modell = gerundetModell(zaehler, nenner, stellen, art);
        const Bruch erwartet(modell, pow(Ganz(10), stellen));

        std::string gerundet, text;
        // An overflow in either call sets both texts, matching the model's single answer on
        // whether the rounded fraction fits.
        try {
            Zahl zahl(zaehler, nenner, false, false);
            text = zahl.toString(stellen, art);
            gerundet = zahl.runde(stellen, art).toString();
        } catch (const std::overflow_error&) {
            text = gerundet = "overflow";
        }
        const bool passt = passtIn64Bit(erwartet);
        const std::string erwarteterBruch =
            passt ? (denominator(erwartet) == 1 ? numerator(erwartet).str() : erwartet.str()) : "overflow";
        const bool gleich = gerundet == erwarteterBruch ||
                            (modell == 0 && passt && gerundet.starts_with("0/")); // zero keeps 10^k
        if (!gleich || text != (passt ? alsText(modell, stellen) : "overflow")) {
            // Only the first difference is described, which keeps a general failure from printing
            // thousands of lines.
            if (abweichungen++ == 0)
                erste = std::to_string(zaehler) + "/" + std::to_string(nenner) + " to " +
                        std::to_string(stellen) + " places, kind " + std::to_string(fall % 3) + ": " +
                        gerundet + " and " + text;
        }
    }
    EXPECT_EQ(abweichungen, 0) << erste;
}

TEST(RationalNumber, ComparesExactlyBeyond64Bits) {
    // The two fractions differ by 1 / (MAX * (MAX - 1)), too little for a double, and their cross
    // products exceed 64 bits.
    const Zahl kleiner(MAX - 2, MAX - 1, true, false);
    const Zahl groesser(MAX - 1, MAX, true, false);
    EXPECT_TRUE(kleiner < groesser && groesser > kleiner && kleiner != groesser);
    EXPECT_TRUE(Zahl(-MAX) < Zahl(-1, 3));
    EXPECT_TRUE(Zahl("0,00") == Zahl());
    EXPECT_TRUE(Zahl(5, 2).istKleinerAls(3) && Zahl(3).istNichtKleinerAls(3));
}

TEST(RationalNumber, AnInvalidNumberPoisonsResultsAndComparisons) {
    for (const Zahl& schlecht : {UNGUELTIG, Zahl(1, 0)}) {
        const Zahl eins(1);
        // Even != is false here, so !(a == b) cannot stand in for a != b.
        EXPECT_FALSE(eins == schlecht || eins != schlecht || eins < schlecht || eins > schlecht ||
                     eins <= schlecht || eins >= schlecht);
        EXPECT_TRUE((eins + schlecht).istUngueltig() && (schlecht - eins).istUngueltig() &&
                    (eins * schlecht).istUngueltig());
        EXPECT_EQ(schlecht.toString(2, RUNDEN), "Ungültiger Wert");
        EXPECT_FALSE(vergleicheZahlen(GLEICH, schlecht, schlecht));
    }
    // The operator finds this invalid number equal to itself, whereas vergleicheZahlen above
    // answers false for the same pair.
    EXPECT_TRUE(UNGUELTIG == UNGUELTIG);
}

TEST(RationalNumber, Rounds) {
    // AUFRUNDEN goes towards plus infinity and ABRUNDEN towards minus infinity, so -2,349 rounds
    // up to -2,34 and -2,341 down to -2,35. A negative value that rounds to zero loses its sign. A
    // kind outside the enumeration is accepted.
    const std::tuple<const char*, int, Rundung, const char*> faelle[] = {
        {"2,345", 2, RUNDEN, "2,35"},      {"2,3449", 2, RUNDEN, "2,34"},
        {"-2,345", 2, RUNDEN, "-2,35"},    {"2,341", 2, AUFRUNDEN, "2,35"},
        {"-2,349", 2, AUFRUNDEN, "-2,34"}, {"2,349", 2, ABRUNDEN, "2,34"},
        {"-2,341", 2, ABRUNDEN, "-2,35"},  {"-0,004", 2, RUNDEN, "0,00"},
        {"-0,5", 0, RUNDEN, "-1"},         {"1234,5", 2, AUFRUNDEN, "1234,50"},
        {"0,05", 1, Rundung{7}, "0,1"},
    };
    for (const auto& [text, stellen, art, erwartet] : faelle)
        EXPECT_EQ(Zahl(text).toString(stellen, art), erwartet) << text;

    EXPECT_THAT([] { Zahl().toString(-1, RUNDEN); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit "
                          "einem negativen Wert für 'kommastellen' aufgerufen werden.")));
}

TEST(Vergleiche, EachOperatorOnBothSidesOfItsBoundary) {
    // The answers for 100 against a number just below, on and just above the boundary.
    const std::tuple<Vergleichsoperator, int, std::string> faelle[] = {
        {GROESSER, 100, "+--"},    {UNGLEICH, 100, "+-+"},        {KLEINER, 100, "--+"},
        {GLEICH, 100, "-+-"},      {GROESSER_GLEICH, 100, "++-"}, {KLEINER_GLEICH, 100, "-++"},
        {TOLERANZ_10, 110, "--+"}, {TOLERANZ_10, 90, "+--"},      {TOLERANZ_5, 105, "--+"},
        {TOLERANZ_2, 102, "--+"},  {TOLERANZ_1, 101, "--+"},
    };
    for (const auto& [op, grenze, erwartet] : faelle) {
        std::string antworten;
        for (const int cent : {-1, 0, 1})
            antworten += vergleicheZahlen(op, Zahl(100), Zahl(100 * grenze + cent, 100)) ? '+' : '-';
        EXPECT_EQ(antworten, erwartet) << static_cast<int>(op);
    }
}

TEST(Vergleiche, TolerancesHoldForNumbersOfAnySize) {
    const Zahl gross(9000000000000000000);
    // The difference is 18 * 10^18, beyond 64 bits, and must not wrap round to a small number.
    EXPECT_TRUE(vergleicheZahlen(TOLERANZ_1, gross, Zahl(-9000000000000000000)));
    EXPECT_FALSE(vergleicheZahlen(TOLERANZ_1, Zahl(MAX), Zahl(MAX - 1)));
    EXPECT_TRUE(vergleicheZahlen(TOLERANZ_10, Zahl(-MAX - 1), Zahl(1, MAX, true, false)));

    const std::pair<Vergleichsoperator, int> toleranzen[] = {
        {TOLERANZ_10, 10}, {TOLERANZ_5, 5}, {TOLERANZ_2, 2}, {TOLERANZ_1, 1}};
    Zufall zufall;
    int abweichungen = 0;
    for (int fall = 0; fall < 20000; ++fall) {
        const Zahl a(zufall.zaehler(), zufall.nenner(), false, false);
        // Every fourth b lies within a few units of a, so that both answers come up.
        const Zahl b = fall % 4 ? Zahl(zufall.zaehler(), zufall.nenner(), false, false)
                                : Zahl(a.getZaehler() / a.getNenner() + fall % 23 - 11);
        const auto [op, toleranz] = toleranzen[fall % 4];
        const Bruch differenz = Bruch(a.getZaehler(), a.getNenner()) - Bruch(b.getZaehler(), b.getNenner());
        abweichungen += vergleicheZahlen(op, a, b) != (abs(differenz) > toleranz);
    }
    EXPECT_EQ(abweichungen, 0);
}

TEST(Vergleiche, EmptyOperandsAreFalseAndWrongOperatorsThrow) {
    const date tag(2011, 1, 1);
    EXPECT_TRUE(vergleicheTexte(UNGLEICH, "a", "A"));
    // Empty operands are answered before the operator is looked at: KLEINER returns false here but
    // throws below, where both texts are filled.
    EXPECT_FALSE(vergleicheTexte(GLEICH, "", "") || vergleicheTexte(KLEINER, "a", ""));
    EXPECT_FALSE(vergleicheDatum("R", UNGLEICH, tag, date()));

    const auto wirft = [](const char* text) { return ThrowsMessage<std::runtime_error>(StrEq(text)); };
    EXPECT_THAT([] { vergleicheZahlen(Vergleichsoperator{6}, Zahl(), Zahl()); },
                wirft("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>"));
    EXPECT_THAT(
        [] { vergleicheTexte(KLEINER, "b", "a"); },
        wirft(
            "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
    EXPECT_THAT([] { vergleicheTexte(TOLERANZ_1, "a", "b"); },
                wirft("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"));
    EXPECT_THAT(
        [&] { vergleicheDatum("R", TOLERANZ_10, tag, tag); },
        wirft("Fehler in Regel <R>: Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter "
              "Vergleichsoperator <8>\n"));
}

TEST(Vergleiche, DifferencesCountWholeUnits) {
    // Months and years count once completed. The last day of a shorter month completes one, so 31
    // January to 28 February is a month and 29 February to 28 February a year. Backwards, 23
    // months and some days give -23. An empty date gives 0.
    const std::tuple<date, date, int, int, int> faelle[] = {
        {{2010, 3, 15}, {2011, 3, 14}, 364, 11, 0},    {{2010, 3, 15}, {2011, 3, 15}, 365, 12, 1},
        {{2008, 2, 29}, {2009, 2, 28}, 365, 12, 1},    {{2011, 1, 31}, {2011, 2, 28}, 28, 1, 0},
        {{2012, 12, 31}, {2011, 1, 1}, -730, -23, -1}, {{2011, 1, 1}, date(), 0, 0, 0},
    };
    for (const auto& [von, bis, tage, monate, jahre] : faelle) {
        EXPECT_EQ(tageDifferenz(von, bis).getGanzzahl(), tage);
        EXPECT_EQ(monatsDifferenz(von, bis).getGanzzahl(), monate) << tage;
        EXPECT_EQ(jahresDifferenz(von, bis).getGanzzahl(), jahre) << tage;
    }
}

} // namespace
} // namespace orvaskrules_18_0
