/*
 * Checks the tax number code by direct calls, without loading the library. SteuernummerVerifier
 * does the checking and converting, and asks the DefdatenSteuernummerImpl passed to it for
 * formats, weights, blocked patterns and offices; that object in turn relies on the host's check
 * of office numbers, which BufaPruefungErsatz can replace for a while. Results come in two kinds
 * that must be kept apart: a return code for a number that is judged, and an exception when the
 * data for an accepted office cannot be found.
 */
#include "host/wuxobasis/Finanzamt.h"
#include "plugin/steuernummer/Bundesland.h"
#include "plugin/steuernummer/DefdatenSteuernummerImpl.h"
#include "runtime/fieldtypes/SteuernummerVerifier.h"

#include <gmock/gmock.h>

namespace checkKafu2011 {
namespace {

using orvaskrules_18_0::SteuernummerVerifier;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;
using wuxo::pluginbasis::common::Bundesland;

struct SteuernummerTest : testing::Test {
    int pruefe(const std::string& nummer) const { return verifier.pruefe(nummer, &daten); }

    // The verifier is a single shared instance, whereas the data object is built anew for each
    // test and handed over with each call.
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstanz();
    const DefdatenSteuernummerImpl daten{};
};

TEST_F(SteuernummerTest, ChecksAndDisplaysANumberOfEachPrefix) {
    // Each number has 13 digits: four for the office, a 0, seven for district and serial number,
    // and the check digit. 2837096764526 is split into 2837, 0, 967, 6452 and 6. The display form
    // drops the 0 and appends the prefix after an @, giving 2837967/64526@28. The prefixes 51 to
    // 53 have four-digit districts: 5152091431745 becomes 5152/9143/1745@51.
    const struct {
        std::string nummer;
        const char* darstellung;
        const char* oberflaeche;
        const char* kuerzel;
    } faelle[] = {
        {"2837096764526", "2837967/64526@28", "37967/64526", "BW"},
        {"9126097918327", "9126/979/18327@91", "126/979/18327", "BY"},
        {"9214072316483", "9214/723/16483@92", "214/723/16483", "BY"},
        {"1131027317893", "1131/273/17893@11", "31/273/17893", "BE"},
        {"3089085187496", "3089/851/87496@30", "089/851/87496", "BB"},
        {"2421084766658", "2421 847 66658@24", "21 847 66658", "HB"},
        {"2243013599758", "2243/135/99758@22", "43/135/99758", "HH"},
        {"2646013999773", "02646 139 99773@26", "046 139 99773", "HE"},
        {"4092055832937", "4092/558/32937@40", "092/558/32937", "MV"},
        {"2347095728584", "2347/957/28584@23", "47/957/28584", "ND"},
        {"5152091431745", "5152/9143/1745@51", "152/9143/1745", "NW"},
        {"5238091922719", "5238/9192/2719@52", "238/9192/2719", "NW"},
        {"5332014515864", "5332/1451/5864@53", "332/1451/5864", "NW"},
        {"2784041211628", "2784/412/11628@27", "84/412/11628", "RP"},
        {"1064023223314", "1064/232/23314@10", "064/232/23314", "SL"},
        {"3251041625155", "3251/416/25155@32", "251/416/25155", "SN"},
        {"3161099161222", "3161/991/61222@31", "161/991/61222", "ST"},
        {"2122055444885", "2122/554/44885@21", "22/554/44885", "SH"},
        {"4136027751774", "4136/277/51774@41", "136/277/51774", "TH"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        // Tries all ten last digits behind the first twelve. The right one must yield 6 and the
        // nine others 4, so a method that accepts two digits fails too.
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer)
            EXPECT_EQ(pruefe(fall.nummer.substr(0, 12) + ziffer), ziffer == fall.nummer.back() ? 6 : 4);
        EXPECT_THAT(verifier.convertToDarstellung(fall.nummer, &daten), Pair(fall.darstellung, ""));
        // The way back has to restore the dropped 0 and strip the additions, such as the leading
        // zero in the display form of prefix 26.
        EXPECT_THAT(verifier.convertFromDarstellung(fall.darstellung, &daten), Pair(fall.nummer, ""));
        EXPECT_EQ(formatiereSteuernummerFuerOberflaeche(fall.nummer), fall.oberflaeche);
        // The first two digits are the prefix: 2837... gives 28 and thus BW.
        EXPECT_EQ(daten.getBundeslandKuerzel(std::stoi(fall.nummer.substr(0, 2))), fall.kuerzel);
    }
}

TEST_F(SteuernummerTest, BerlinChoosesItsWeightsByTaxOfficeAndDistrict) {
    const std::vector<int> a = {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2};
    const std::vector<int> b = {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2};
    // Both sides of each boundary at which the weights may change: 29 and 30, 200 and 201, 693 and
    // 694.
    const int bezirke[] = {1, 29, 30, 200, 201, 693, 694};
    const struct {
        std::vector<int> aemter;
        // The character at position i belongs to bezirke[i]. For office 1116, "bbaabba" means b up
        // to 29, a from 30 to 200, b from 201 to 693 and a again at 694.
        std::string_view wahlJeBezirk;
    } faelle[] = {
        {{1127, 1129, 1130}, "aaaaaaa"},
        {{1113, 1114, 1117, 1119, 1120, 1121, 1123, 1124, 1125}, "aaaabba"},
        {{1116}, "bbaabba"},
        {{1118, 1131, 1134, 1137}, "bbbbbbb"},
    };
    for (const auto& fall : faelle)
        for (const int amt : fall.aemter)
            for (std::size_t i = 0; i < std::size(bezirke); ++i)
                EXPECT_EQ(daten.getPruefziffernverfahren(11, amt, bezirke[i]).getFaktoren(),
                          fall.wahlJeBezirk[i] == 'a' ? a : b)
                    << amt << '/' << bezirke[i];

    // The host accepts these Berlin offices, but there are no weights for them. That is reported
    // by an exception and not by a return code.
    for (const char* nummer : {"1112081508150", "1115081508150", "1138081508150"})
        EXPECT_THAT([&] { pruefe(nummer); },
                    ThrowsMessage<std::runtime_error>(StrEq("Bufanummer existiert nicht.")));
}

TEST_F(SteuernummerTest, SomeStatesBlockDistrictsAndNumbers) {
    const auto gesperrt = [&](const std::string& nummer) {
        // False stands for any other verdict, so the numbers expected to be free need no correct
        // check digit.
        return pruefe(nummer) == SteuernummerVerifier::GESPERRT;
    };
    for (const std::string amt : {"9181", "9281", "3081", "4081", "1081", "3281", "3181", "4181"}) {
        // Districts 099, 998 and 999 are blocked for these prefixes. Their neighbours 100 and 997
        // below show that the block reaches no further.
        for (const char* bezirk : {"099", "998", "999"})
            EXPECT_TRUE(gesperrt(amt + "0" + bezirk + "08150")) << amt << '/' << bezirk;
        for (const char* bezirk : {"100", "997"})
            EXPECT_FALSE(gesperrt(amt + "0" + bezirk + "08150")) << amt << '/' << bezirk;
    }
    // With four-digit districts the blocked ones are 0998 and 0999, and so is the serial number
    // 0009: 5133081500009 reads 5133, 0, 8150, 0009.
    for (const char* nummer : {"5133081500009", "5233009988153", "5333009998153"})
        EXPECT_TRUE(gesperrt(nummer)) << nummer;
    // Near misses: serial number 0010, the four-digit district 0099, and the districts 999 and 099
    // under the prefixes 26 and 28, where they are not blocked.
    for (const char* nummer : {"5133081500010", "5133000998153", "2613099908153", "2893009908152"})
        EXPECT_FALSE(gesperrt(nummer)) << nummer;

    // Three patterns for this prefix, the first being four digits, a 0 and eight nines. A prefix
    // that is not in use yields an empty collection, not an exception.
    EXPECT_THAT(daten.getNegativmuster(91),
                testing::ElementsAre(testing::Key("[0-9]{4}09{8}"), testing::_, testing::_));
    EXPECT_THAT(daten.getNegativmuster(99), testing::IsEmpty());
}

TEST_F(SteuernummerTest, TheHostAcceptsTheOfficesOfEveryPrefixWithAFormat) {
    for (int praefix = 0; praefix < 100; ++praefix) {
        // Takes office 13 of each prefix, for example 9113 for 91. Host and format table must
        // agree in both directions: a format for each accepted prefix and an exception for each
        // refused one.
        if (daten.pruefeBufaNr(100 * praefix + 13))
            EXPECT_NO_THROW(daten.getFormatierung(praefix)) << praefix;
        else
            EXPECT_THROW(daten.getFormatierung(praefix), std::runtime_error) << praefix;
    }
    // Here 0 means accepted, so any other value will do for texts that are not exactly four
    // digits.
    for (const char* keineVierZiffern : {"", "918", "91810", "91a1"})
        EXPECT_NE(Pruefe_BUFA_Nr(keineVierZiffern), 0) << keineVierZiffern;
}

TEST_F(SteuernummerTest, AnOfficeThatOnlyTheHostKnowsThrowsAndKeepsTheLastAnswer) {
    // Fetched before the failure so that the reference can be used again after it.
    const auto& format = daten.getFormatierung(51);
    {
        // For the length of this block the host knows office 5400 and no other; 7 merely stands
        // for a refusal. Even 9181, otherwise accepted, is then unknown.
        const wuxo::BufaPruefungErsatz nur5400(
            [](const std::string& nummer) { return nummer == "5400" ? 0 : 7; });
        EXPECT_EQ(pruefe("9181081508155"), SteuernummerVerifier::FINANZAMT_UNBEKANNT);
        // The office passes the host's check, but its prefix 54 has no format, so the lookup
        // throws.
        EXPECT_THAT([&] { pruefe("5400081508150"); },
                    ThrowsMessage<std::runtime_error>(StrEq("Bundesland existiert nicht.")));
    }
    // The failed lookup must not have altered the format obtained earlier; 4 is still the district
    // length of prefix 51.
    EXPECT_EQ(format.getLaengeBezirk(), 4);
    // With the replacement gone, 5400 is refused at the first step again and the lookup is not
    // reached.
    EXPECT_EQ(pruefe("5400081508150"), SteuernummerVerifier::FINANZAMT_UNBEKANNT);
}

TEST_F(SteuernummerTest, TheHostKnowsNoAddresses) {
    const auto& adresse = daten.getFinanzamtAdresse(9181);
    // Joined into one text, which is empty only if all four parts are.
    EXPECT_EQ(adresse.getAdressteil1() + adresse.getAdressteil2() + adresse.getAdressteil3() +
                  adresse.getAdressteil4(),
              "");
}

TEST_F(SteuernummerTest, KnowsTheStatesByPrefixNumberAndAbbreviation) {
    // Prefix 54 belongs to a state although it has no number format; the two lookups are
    // independent. An unknown prefix gives an empty text here instead of an exception.
    EXPECT_EQ(daten.getBundeslandKuerzel(54), "NW");
    EXPECT_EQ(daten.getBundeslandKuerzel(5), "BF");
    EXPECT_EQ(daten.getBundeslandKuerzel(99), "");
    for (const char* kuerzel : {"BW", "ND", "BF"})
        EXPECT_TRUE(daten.istBundeslandKuerzel(kuerzel)) << kuerzel;
    // The comparison is exact and case-sensitive, and the list uses ND, not NI. The empty text
    // that unknown prefixes yield does not count as an abbreviation.
    for (const char* kuerzel : {"NI", "bw", ""})
        EXPECT_FALSE(daten.istBundeslandKuerzel(kuerzel)) << kuerzel;

    // Two prefixes can lead to the same state, so equality must rest on the state and not on the
    // prefix. The next line compares with the state's number.
    EXPECT_TRUE(Bundesland::bundeslandZuPraefix(91) == Bundesland::bundeslandZuPraefix(92));
    EXPECT_TRUE(Bundesland::bundeslandZuPraefix(41) == 16);
    EXPECT_EQ(Bundesland::bundeslandZuPraefix(99).getName(), "Bundesamt fuer Finanzen");
    // A number outside the list still gives a usable object, with an empty abbreviation.
    EXPECT_EQ(Bundesland(17).getKuerzel(), "");
}

TEST_F(SteuernummerTest, DisplaysAnyTextWithoutCheckingIt) {
    // The text is cut by position alone. In 28ab0cdefghij the prefix 28 selects the pattern, ab
    // and cde form the first group, the 0 is skipped, and fghij follows the slash. Characters
    // after the thirteenth are ignored. Prefix 10 also accepts twelve characters, or a thirteenth
    // that is no digit, and then uses a pattern with blanks. Whatever is too short or has no
    // usable prefix gives an empty text.
    const struct {
        const char* zeigt;
        const char* text;
        const char* oberflaeche;
    } faelle[] = {
        {"a wrong check digit", "5133081508153", "133/8150/8153"},
        {"a prefix without a format", "5433081508153", "433/8150/8153"},
        {"only 13 characters count", "289308150815299", "93815/08152"},
        {"letters are copied", "28ab0cdefghij", "abcde/fghij"},
        {"Saarland without check digit", "101008150815", "10 815 0815"},
        {"Saarland with another last character", "101008150815-", "10 815 0815"},
        {"Saarland, too short", "10100815081", ""},
        {"too short", "289308150815", ""},
        {"empty", "", ""},
        {"no numeric prefix", "2x93081508152", ""},
        {"unknown prefix", "9993081508152", ""},
        {"the federal office", "0593081508152", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(formatiereSteuernummerFuerOberflaeche(fall.text), fall.oberflaeche) << fall.zeigt;
}

} // namespace
} // namespace checkKafu2011
