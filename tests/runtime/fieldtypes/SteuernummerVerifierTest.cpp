/*
 * Checks the verification of thirteen-digit tax numbers and their conversion to and from a state's
 * display form. The verifier is a shared instance that gets the data with each call; the fixture's
 * TestDefdaten is new for every test, so changes to it do not leak. pruefe reports the first fault
 * in a fixed order and accepts everything when the data is a null pointer, whereas the conversions
 * throw in that case.
 */
#include "runtime/fieldtypes/SteuernummerVerifier.h"

#include "tests/runtime/fieldtypes/TestDefdaten.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using testing::HasSubstr;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// Office 9181 with state 91, a fixed 0, district 815, number 0815, check digit 5. With the default
// factors the products add up to 138, which leaves 6 when divided by 11, and 11 - 6 = 5.
constexpr char gueltigeNummer[] = "9181081508155";
constexpr char meldungUngueltig[] = "Feld '$%1$': Sie haben eine ungültige Steuernummer angegeben.";

struct SteuernummerVerifierTest : testing::Test {
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstanz();
    testhilfen::TestDefdaten daten;
};

TEST_F(SteuernummerVerifierTest, ReportsTheFirstFault) {
    daten.negativmuster = {{"[0-9]{5}999[0-9]{5}", ""}, {"[0-9]{4}00[0-9]{7}", ""}, {"9181", ""}};
    // Some rows carry two faults and so fix the order of the checks: 9199000008155 has an unknown
    // office and district 000 and gives 1; 9181000008155 has district 000 and also fits the second
    // pattern, yet gives 5.
    const struct {
        const char* zeigt;
        std::string wert;
        int code;
    } faelle[] = {
        {"valid; a blocking pattern must match the whole number", gueltigeNummer, 6},
        {"empty", "", 0},
        {"twelve digits", "918108150815", 0},
        {"fourteen digits", "91810815081550", 0},
        {"fifth digit is not 0", "9181181508155", 0},
        {"ten million digits", std::string(10'000'000, '0'), 0},
        {"the tax office comes before the district", "9199000008155", 1},
        {"district 0 comes before the blocking patterns", "9181000008155", 5},
        {"first blocking pattern", "9181099908155", 3},
        {"second blocking pattern", "9181009908155", 3},
        {"wrong check digit", "9181081508154", 4},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(verifier.pruefe(fall.wert, &daten), fall.code) << fall.zeigt;
        EXPECT_EQ(verifier.pruefe(fall.wert, nullptr), 6) << fall.zeigt;
        EXPECT_STREQ(verifier.getMeldung(fall.code), fall.code == 6 ? nullptr : meldungUngueltig);
        EXPECT_STREQ(verifier.getFehlercode(fall.code), fall.code == 6 ? nullptr : "ungueltigeSteuernummer");
    }
}

TEST_F(SteuernummerVerifierTest, ALoosePatternStillNeedsThirteenDigits) {
    // Both values fit the patterns given here, so the patterns do not turn them away: the first
    // has only four characters, the second two letters among its thirteen.
    EXPECT_EQ(verifier.pruefePruefziffer("9181", &daten, Muster("(.)(.).*"), true), 1);
    EXPECT_EQ(verifier.pruefePruefziffer("xx81081508155", &daten, Muster("(..)(..).*"), true), 1);
}

TEST_F(SteuernummerVerifierTest, EachProcedureAcceptsOneCheckDigitAtMost) {
    const std::vector<int> elfer = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
    const std::vector<int> nrw = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
    const std::vector<int> wechsel = {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1};
    const std::vector<int> potenzen = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
    daten.verfahren.summanden = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
    // Empty pruefziffern mean that none of the ten digits is accepted. In the 11er-Verfahren a sum
    // of 143 leaves 0 and gives 0, while 177 leaves 1 and would need 10. The NRW variant takes the
    // remainder itself: 137 gives 5, and 153 leaves 10, which is no digit. An unknown procedure
    // rejects and does not throw.
    const struct {
        const char* name;
        const std::vector<int>& faktoren;
        std::string stamm;
        std::string pruefziffern;
    } faelle[] = {
        {"11er-Verfahren", elfer, "912609791832", "7"},
        {"11er-Verfahren", elfer, "914707218235", "0"}, // remainder 0
        {"11er-Verfahren", elfer, "913508437825", ""},  // remainder 1
        {"11er-Verfahren-NRW", nrw, "915209143174", "5"},
        {"11er-Verfahren-NRW", nrw, "916705185296", ""}, // remainder 10
        {"modifiziertes 11er-Verfahren", wechsel, "918404121162", "8"},
        {"2er-Verfahren", potenzen, "913709676452", "6"},
        {"2er-Verfahren", potenzen, "919308150815", "2"},
        {"unbekannt", elfer, "912609791832", ""},
    };
    for (const auto& fall : faelle) {
        daten.verfahren.name = fall.name;
        daten.verfahren.faktoren = fall.faktoren;
        std::string angenommen;
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer)
            if (verifier.pruefe(fall.stamm + ziffer, &daten) == 6)
                angenommen += ziffer;
        EXPECT_EQ(angenommen, fall.pruefziffern) << fall.name << ' ' << fall.stamm;
    }
}

TEST_F(SteuernummerVerifierTest, ThrowsForMissingOrFaultyData) {
    // The reference lets each call see the faults added so far, and they pile up: the factors are
    // checked before the still empty summands, and a broken blocking pattern is reported before
    // either.
    const auto pruefe = [&] { verifier.pruefe(gueltigeNummer, &daten); };
    const auto wirft = [](const char* text) { return ThrowsMessage<std::runtime_error>(StrEq(text)); };

    EXPECT_THAT([&] { verifier.pruefe("5400081508150", &daten); }, wirft("Bundesland existiert nicht."));

    daten.verfahren.name = "2er-Verfahren";
    EXPECT_THAT(pruefe, wirft("Der Array mit den im Prüfziffernverfahren notwendigen Summanden hat nicht die "
                              "erwartete Länge 12."));
    daten.verfahren.faktoren.push_back(1);
    EXPECT_THAT(pruefe, wirft("Der Array mit den im Prüfziffernverfahren notwendigen Faktoren hat nicht die "
                              "erwartete Länge 12."));

    daten.negativmuster = {{"([0-9]", ""}};
    // The second round shows that a pattern with faulty syntax is reported again on a later call.
    for (int versuch = 0; versuch < 2; ++versuch)
        EXPECT_THAT(pruefe, wirft("Das Negativmuster \"([0-9]\" hat eine ungültige Syntax."));
}

TEST_F(SteuernummerVerifierTest, ConvertsBothWaysWithEveryPartOfAFormat) {
    daten.format.laengeFinanzamt = 2;
    daten.format.praefix = "0";
    daten.format.trenner1 = " ";
    daten.format.suffix = "-";
    // Prefix 0, office 81 without the state's digits, a space, district 815, a slash, 0815, the
    // suffix, check digit 5, then @ and the state. The fixed 0 in fifth place is left out and
    // comes back in the other direction.
    EXPECT_THAT(verifier.convertToDarstellung(gueltigeNummer, &daten), Pair("081 815/0815-5@91", ""));
    EXPECT_THAT(verifier.convertFromDarstellung("081 815/0815-5@91", &daten), Pair(gueltigeNummer, ""));
    // Any digit may stand for the prefix, and the check digit is not verified.
    EXPECT_THAT(verifier.convertFromDarstellung("781 815/0815-0@91", &daten), Pair("9181081508150", ""));
}

TEST_F(SteuernummerVerifierTest, LeavesWhatItCannotConvertUnchanged) {
    EXPECT_THAT(verifier.convertToDarstellung("9181081508154", &daten),
                Pair("9181081508154", "Konvertiere nur gültige Steuernummmern."));
    // Behind the @ one known state in plain digits is needed: nothing, letters, a sign, an
    // overflowing number or a second @ gives the message. So does 54, although getFormatierung
    // throws for it. The last two have wrong separators and no number.
    for (const char* wert :
         {"9181/815/08155@", "9181/815/08155@BY", "9181/815/08155@54", "9181/815/08155@+91",
          "9181/815/08155@99999999999999999999", "9181/815/08155@91@91", "9181 815 08155@91", "@91"})
        EXPECT_THAT(verifier.convertFromDarstellung(wert, &daten), Pair(wert, meldungUngueltig));
}

TEST_F(SteuernummerVerifierTest, ConversionNeedsDataAndAState) {
    // The name of the class is misspelt in the text, and stays so.
    const auto ohneDaten = ThrowsMessage<std::runtime_error>(StrEq(
        "Die Convert-Methode im SternummerVerifier benötigt eine gültige defdatenSteuernummer! (IMetafeld::convert)"));
    EXPECT_THAT([&] { verifier.convertToDarstellung(gueltigeNummer, nullptr); }, ohneDaten);
    EXPECT_THAT([&] { verifier.convertFromDarstellung("9181/815/08155@91", nullptr); }, ohneDaten);
    // A missing @ is an exception, while a faulty text behind it only gives a message.
    EXPECT_THAT([&] { verifier.convertFromDarstellung("9181/815/08155", &daten); },
                ThrowsMessage<std::runtime_error>(HasSubstr("String \"9181/815/08155\" muss neben")));
}

} // namespace
} // namespace orvaskrules_18_0
