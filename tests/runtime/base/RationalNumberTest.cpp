#include "runtime/base/RationalNumber.h"

#include "runtime/base/Vergleiche.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;
using testing::StrEq;
using testing::ThrowsMessage;
using Zahl = RationalNumber;
using enum Rundung;
using enum Vergleichsoperator;

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
const Zahl UNGUELTIG(1, 1, true, true);

TEST(RationalNumber, ReadsLenientlyAndMarksWhatDoesNotFit) {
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
    EXPECT_EQ((Zahl(1, 6) - Zahl(3, -4)).toString(), "11/12");
    EXPECT_EQ((Zahl("999999999999,99") * Zahl("0.07") - Zahl(1)).toString(4, RUNDEN), "69999999998,9993");
    EXPECT_EQ(betrag(Zahl(-7, 2)).toString(), "7/2");
    EXPECT_EQ(Zahl(-7, 2).getGanzzahl(), -3);
    EXPECT_EQ(ggT(-MAX - 1, -6), 2U);

    const Zahl ungekuerzt(2, 4, false, false);
    EXPECT_EQ(ungekuerzt.toString(), "2/4");
    EXPECT_EQ(Zahl(ungekuerzt).toString(), "1/2");
}

TEST(RationalNumber, ThrowsInsteadOfWrappingRound) {
    EXPECT_THROW(Zahl(MAX) + Zahl(1), std::overflow_error);
    EXPECT_THROW(Zahl(-MAX) - Zahl(2), std::overflow_error);
    EXPECT_THROW(Zahl(MAX) * Zahl(2), std::overflow_error);
    EXPECT_THROW(Zahl(1, MAX, true, false) + Zahl(1, 2), std::overflow_error);
    EXPECT_THROW(Zahl(-MAX - 1).negiere(), std::overflow_error);
    EXPECT_THROW(Zahl(MAX).runde(1, RUNDEN), std::overflow_error);
    EXPECT_THROW(Zahl(1).runde(19, RUNDEN), std::overflow_error);
}

TEST(RationalNumber, ComparesExactlyBeyond64Bits) {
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
        EXPECT_FALSE(eins == schlecht || eins != schlecht || eins < schlecht || eins > schlecht ||
                     eins <= schlecht || eins >= schlecht);
        EXPECT_TRUE((eins + schlecht).istUngueltig() && (schlecht - eins).istUngueltig() &&
                    (eins * schlecht).istUngueltig());
        EXPECT_EQ(schlecht.toString(2, RUNDEN), "Ungültiger Wert");
        EXPECT_FALSE(vergleicheZahlen(GLEICH, schlecht, schlecht));
    }
    EXPECT_TRUE(UNGUELTIG == UNGUELTIG);
}

TEST(RationalNumber, Rounds) {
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

TEST(Vergleiche, EmptyOperandsAreFalseAndWrongOperatorsThrow) {
    const date tag(2011, 1, 1);
    EXPECT_TRUE(vergleicheTexte(UNGLEICH, "a", "A"));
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
