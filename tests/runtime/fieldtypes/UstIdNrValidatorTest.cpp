#include "runtime/fieldtypes/ustidnr/UstIdNrValidator.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gtest/gtest.h>

namespace orvaskrules_18_0 {
namespace {

struct Land {
    std::string kuerzel;
    std::vector<std::string> gueltig;
    std::vector<std::string> ungueltig;
};

/// The first invalid number of a state differs from a valid one in its check digit alone.
std::vector<Land> laender() {
    return {
        {"AT", {"U12345675", "U32528887"}, {"U12345670", "u12345675"}},
        // A stem that 97 divides needs 97; nine digits begin with 2 or more, ten with a single 0.
        {"BE",
         {"234567873", "0123456749", "0100007097"},
         {"234567874", "0100007000", "172288727", "0057913849"}},
        {"DK", {"23456788", "99945125"}, {"23456789", "01313266"}},
        {"DE", {"123456788", "832121354"}, {"123456789", "059867723", "X23456787"}},
        {"EE", {"100000007", "106451595"}, {"106451596", "118359782"}},
        // Remainder 0 gives the digit 0; remainder 1 gives none.
        {"FI", {"23456780", "45151523", "52457790"}, {"45151524", "62672460"}},
        {"EL", {"123456783", "715777814", "616966590"}, {"123456784"}},
        {"IE", {"1234567T", "8742669W"}, {"1234567U", "1234567t"}},
        // Digits 8 to 10 name the office.
        {"IT",
         {"12345670017", "12345671007", "12345671205", "12345671213", "12345678887", "12345679992"},
         {"12345670018", "12345671015", "12345670009"}},
        // The first sum, then only the second, for either length.
        {"LT", {"123456715", "123456710", "364788656914", "324795996814"}, {"123456711", "123456722"}},
        {"LU", {"98765421", "19522548"}, {"98765422"}},
        {"MT", {"98765403", "20003937"}, {"98765404", "20003900", "10000034"}},
        {"NL",
         {"123456782B01", "294756711B52"},
         {"123456783B01", "123456782B00", "123456782b01", "291317390B01"}},
        {"PL", {"1234567802", "6936126685"}, {"1234567803", "1234567890", "XXXXXXXXXX"}},
        {"PT", {"123456789", "582853311", "878727850"}, {"123456780"}},
        {"RO", {"12340", "0000012340", "6461891589", "2514269560"}, {"12341", "0000", "00000012340"}},
        {"SE", {"123456789701", "123456789794"}, {"123456789801", "123456789795", "123456789700"}},
        {"SK", {"1020000003", "9549535996"}, {"1020000004", "9317713625", "0727135387"}},
        // Remainder 1 gives the digit 0; remainder 0 gives none.
        {"SI", {"98765434", "20000090"}, {"98765435", "99493160", "07354525"}},
        {"HU", {"98765434", "78731723"}, {"98765435"}},
        {"CY", {"02345678G", "88677846L"}, {"02345678H", "02345678g", "12345678F"}},
        {"HR", {"12345678903", "02345678901"}, {"12345678904"}},
        // Authorities, both series, a branch; the ends of the gaps in the series.
        {"GB",
         {"GD499", "HA500", "123456782", "123456727", "123456727001", "949000040", "970000171"},
         {"123456783", "GD500", "HA499", "123456727000", "000000000", "050000062", "050000007", "949000138",
          "970000073", "999000103"}},
        // A company by either sum; a person born in each of three centuries; the second and the third kind.
        {"BG",
         {"123456786", "312456671", "7503012346", "3525278543", "0541011239", "8502291238", "6518225349"},
         {"123456787", "7515012342"}},
        {"FR",
         {"32123456789", "92842372794", "0G123456789", "AL123456789", "A8123456789"},
         {"33123456789", "0I123456789", "0O123456789", "0g123456789", "AM123456789"}},
        // A number that begins with a date needs no check digit.
        {"LV",
         {"40000000000", "40000000049", "15477746421", "31017012345"},
         {"40000000001", "40003000060", "31027012345"}},
        {"ES",
         {"A1234567D", "P1234567D", "A12345674", "J12345674", "12345678Z", "X1234567L", "Y1234567X",
          "Z1234567R", "K1234567L"},
         {"A12345675", "A1234567E", "12345678A", "N12345674", "J1234567D", "T1234567A", "a1234567D",
          "X1234567l"}},
        // A company; a man and a woman born before 1954; three that begin with 6; two born later.
        {"CZ",
         {"23456787", "450101123", "455101123", "612345670", "610000029", "610000078", "7103190006",
          "7153190000"},
         {"23456788", "91879361", "545101123", "450230123", "452101123", "612345671", "7103190007",
          "7102300007"}},
    };
}

TEST(UstIdNrValidator, AppliesTheRuleOfEachState) {
    for (const Land& land : laender()) {
        const auto validator = erzeugeUstIdNrValidator(land.kuerzel);
        ASSERT_TRUE(validator) << land.kuerzel;
        EXPECT_EQ(validator->getLaenderkuerzel(), land.kuerzel);
        for (const std::string& nummer : land.gueltig)
            EXPECT_TRUE(validator->check(nummer)) << land.kuerzel << nummer;
        for (const std::string& nummer : land.ungueltig)
            EXPECT_FALSE(validator->check(nummer)) << land.kuerzel << nummer;
    }
}

TEST(UstIdNrValidator, RejectsAnyOtherByteInADigitsPlaceAndAnyOtherLength) {
    const std::string riesig(10'000'000, '1');
    for (const Land& land : laender()) {
        const auto validator = erzeugeUstIdNrValidator(land.kuerzel);
        EXPECT_FALSE(validator->check("")) << land.kuerzel;
        for (const std::string& nummer : land.gueltig) {
            // Characters whose distance from '0' would leave a sum modulo 10 or 11 unchanged are among them.
            for (std::size_t position = 0; position < nummer.size(); ++position) {
                for (const char fremd : std::string_view("+-:;bcdefghijklm\xE4")) {
                    std::string verfaelscht = nummer;
                    verfaelscht[position] = fremd;
                    EXPECT_FALSE(validator->check(verfaelscht)) << land.kuerzel << verfaelscht;
                }
            }
        }
        EXPECT_FALSE(validator->check(land.gueltig.front() + riesig)) << land.kuerzel;
    }
}

TEST(UstIdNrValidator, ACzechBirthNumberIsNotFromTheFuture) {
    const auto geborenAmNeujahrstag = [](int jahr) {
        const std::int64_t kleinste = (jahr % 100) * std::int64_t{100'000'000} + 1'010'000;
        const std::string nummer = std::to_string(kleinste + 11 - kleinste % 11);
        return std::string(10 - nummer.size(), '0') + nummer;
    };
    const int diesesJahr = boost::gregorian::day_clock::local_day().year();
    const auto validator = erzeugeUstIdNrValidator("CZ");
    EXPECT_TRUE(validator->check(geborenAmNeujahrstag(diesesJahr)));
    EXPECT_TRUE(validator->check(geborenAmNeujahrstag(1954)));
    EXPECT_EQ(validator->check(geborenAmNeujahrstag(2053)), diesesJahr >= 2053);
}

TEST(UstIdNrValidator, TheRegistryKeepsOneValidatorForEachKnownPrefix) {
    UstIdNrValidatorRegistry registry;
    const IUstIdNrValidator* griechisch = registry.getUstIdNrValidator("EL");
    EXPECT_EQ(registry.getUstIdNrValidator("DE")->getLaenderkuerzel(), "DE");
    EXPECT_EQ(registry.getUstIdNrValidator("EL"), griechisch);
    for (const char* unbekannt : {"GR", "de", "", "DEU"})
        EXPECT_EQ(registry.getUstIdNrValidator(unbekannt), nullptr) << unbekannt;

    registry.loescheUstIdNrValidatoren();
    EXPECT_EQ(registry.getUstIdNrValidator("EL")->getLaenderkuerzel(), "EL");
}

} // namespace
} // namespace orvaskrules_18_0
