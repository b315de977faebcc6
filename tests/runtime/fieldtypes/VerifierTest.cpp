/*
 * Runs the verifiers of single field types over tables of good and bad values. erwarte takes a
 * verifier's shared instance, compares the result code of each value, then checks the error name
 * and message of that code. The codes differ by type: valid is 0 for dates, BIC, IBAN and UStIdNr,
 * 2 for the tax office number and 1 for the others. Types that depend on tax-number data get a
 * TestDefdaten as an extra argument.
 */
#include "runtime/fieldtypes/Verifier.h"

#include "tests/runtime/fieldtypes/TestDefdaten.h"

#include <gmock/gmock.h>

#include <initializer_list>

namespace orvaskrules_18_0 {
namespace {

/// Values that get the same result code, and a telling part of its message: none for the valid code.
struct Gruppe {
    int code;
    // A null pointer marks the valid code, for which erwarte expects neither message nor error
    // name.
    const char* meldung;
    std::vector<std::string> werte;
};

/// Also shows that the type rejects what no type accepts.
template <class Verifier, class... Daten>
void erwarte(const char* fehlercode, std::initializer_list<Gruppe> gruppen, const Daten*... daten) {
    const Verifier& verifier = Verifier::getInstanz();
    for (const auto& [code, meldung, werte] : gruppen) {
        // The cut to 40 characters keeps a value of ten million characters out of the failure
        // output.
        for (const std::string& wert : werte)
            EXPECT_EQ(verifier.pruefe(wert, daten...), code) << wert.substr(0, 40);
        EXPECT_STREQ(verifier.getFehlercode(code), meldung ? fehlercode : nullptr);
        if (meldung)
            EXPECT_THAT(verifier.getMeldung(code), testing::HasSubstr(meldung));
        else
            EXPECT_STREQ(verifier.getMeldung(code), nullptr);
    }
    // istGueltig is asked because the valid code differs by type. Eleven characters fit an ID
    // number and eight a BIC or a date, so in those cases the bytes are at fault and not the
    // length.
    for (const std::string& unsinn : {std::string(), std::string(11, '\0'), std::string(8, '\xE4'),
                                      std::string(10'000'000, 'A'), std::string(10'000'000, '1')})
        EXPECT_FALSE(verifier.istGueltig(verifier.pruefe(unsinn, daten...))) << unsinn.substr(0, 40);
}

TEST(Verifier, DatumTTMMJJ) {
    // 29.02.00 passes, so year 00 counts as a leap year, as 2000 was and 1900 was not.
    erwarte<DatumTTMMJJVerifier>(
        "ungueltigesDatumTTMMJJ",
        {{0, nullptr, {"31.12.11", "29.02.00", "29.02.96"}},
         {1,
          "TT.MM.JJ",
          {"29.02.01", "31.06.11", "00.01.11", "01.00.11", "01.13.11", "1.1.11", "01-01-11", "01.01.2011"}}});
}

TEST(Verifier, DatumMMJJ) {
    erwarte<DatumMMJJVerifier>("ungueltigesDatumMMJJ", {{0, nullptr, {"01.00", "12.99"}},
                                                        {1, " MM.JJ", {"00.11", "13.11", "1.11", "01/11"}}});
}

TEST(Verifier, BIC) {
    // Lower case is accepted outside the country code; BANKdeFF fails for its country, not its
    // layout. The length must be 8 or 11.
    erwarte<BICVerifier>(
        "ungueltigeBIC",
        {{0, nullptr, {"BANKDEFF", "bankAT2lxx1", "BANKYT22"}},
         {1, "Aufbau des angegeben BIC", {"BANKDEF", "BANKDEFF1", "BANKDEFF1234", "BAN1DEFF", "BANKD1FF"}},
         {2, "Ländercode ist ungültig", {"BANKdeFF", "BANKUS33"}}});
}

TEST(Verifier, IBAN) {
    // The checks narrow down: general layout, country, that country's layout, check digits. With
    // DE43 moved to the end and its letters as numbers, 123456789012345678131443 leaves 1 when
    // divided by 97; DE44 leaves 2. NL22bank passes the general layout but not the Dutch one,
    // which wants capitals. DE43 and 31 ones make 35 characters, one more than the longest IBAN.
    erwarte<IBANVerifier>(
        "ungueltigeIBAN",
        {{0,
          nullptr,
          {
              "AT151234512345678901",         "BE53123456789012",
              "BG77BANK567890Ab345678",       "CH2512345Ab3456789012",
              "CY6112345678Ab34567890123456", "CZ9512345678901234567890",
              "DE43123456789012345678",       "DK6712345678901234",
              "EE901234123456789016",         "ES9812345678901234567890",
              "FI5512345678901234",           "FR421234567890Ab34567890123",
              "GB69BANK56789012345678",       "GI72BANKAb3456789012345",
              "GR661234567Ab34567890123456",  "HR9012345678901234567",
              "HU21123456781234567890123454", "IE42BANK56789012345678",
              "IS611234567890123456789012",   "IT32B2345678901Ab3456789012",
              "LI3812345Ab3456789012",        "LT131234512345678901",
              "LU16123Ab34567890123",         "LV52BANKAb34567890123",
              "MC241234567890Ab34567890123",  "MT46BANK56789Ab3456789012345678",
              "NL22BANK5678901234",           "NO2812345678901",
              "PL19123456781234567890123456", "PT44123456781234567890101",
              "RO80BANKAb34567890123456",     "SE2412312345678901234560",
              "SI50123456789012345",          "SK9312345678901234567890",
          }},
         {1,
          "Basic Bank Account Number",
          {"DE43", "DEXX123456789012345678", "DE43 1234 5678 9012 3456 78", "DE43" + std::string(31, '1')}},
         {2, "Ländercode ist ungültig", {"de43123456789012345678", "US43123456789012345678"}},
         // The Polish number has the right check digits, but no account.
         {3, "für das angegebene Land", {"DE431234567890123456789", "NL22bank5678901234", "PL1710901014"}},
         {4, "abweichenden Prüfziffer", {"DE44123456789012345678", "NL22BANL5678901234"}}});
}

TEST(Verifier, IDNr) {
    // In 12345678911 the last 1 is the check digit; among the ten digits before it only 1 occurs
    // twice. A leading 0 is allowed.
    erwarte<IDNrVerifier>(
        "ungueltigeIDNummer",
        {{1, nullptr, {"12345678911", "01234567812"}},
         {0, "Ungültige Identifikationsnummer", {"12345678912", "1234567891", "123456789110"}},
         // The check digits are right: no digit twice, one three times, two twice.
         {0, "Ungültige Identifikationsnummer", {"12345678903", "11123456786", "11223456785"}}});
}

TEST(Verifier, EMail) {
    // Ten million characters of domain levels are valid once de ends them, and invalid while they
    // end in a dot.
    std::string vieleEbenen = "a@";
    while (vieleEbenen.size() < 10'000'000)
        vieleEbenen += "bc.";
    erwarte<EMailVerifier>(
        "ungueltigeEmail",
        {{1, nullptr, {"a@b.de", "Vor.Nach_1%+-@post-1.example.museum", vieleEbenen + "de"}},
         {0,
          "ungültige E-Mail-Adresse",
          {"a@b", "@b.de", "a@.de", "a@b.d", "a@b.example", "a@b@c.de", "a,b@c.de", "\xE4@b.de", "a@b.de\n",
           vieleEbenen}}});
}

TEST(Verifier, UStIdNr) {
    // Lengths are counted without the two letters: ATU123 leaves 4, AT1234567890123 leaves 13.
    // Code 5 is for numbers of fitting length that break the state's own rule or have an unknown
    // prefix; Greece is EL, so GR fails.
    erwarte<UStIdNrVerifier>("ungueltigeUStIDNr",
                             {{0, nullptr, {"DE123456788", "GBGD123", "NL123456782B01"}},
                              {1, "mit zwei Großbuchstaben", {"de123456788", "D", "DE 123456788"}},
                              {2, "genau 9 Zeichen", {"DE", "DE12345678", "DE1234567880123"}},
                              {3, "mindestens 5 Zeichen", {"AT", "ATU123"}},
                              {4, "maximal 12 Zeichen", {"AT1234567890123"}},
                              {5,
                               "Identifikationsnummer ist ungültig",
                               {"DE123456789", "XX12345", "GR123456783", "DE11861X592", "PLXXXXXXXXXX"}}});
}

TEST(Verifier, Bundesfinanzamtsnummer) {
    const testhilfen::TestDefdaten daten;
    // +918 has four characters and could be parsed as a number, but a sign is no digit.
    erwarte<BundesfinanzamtsnummerVerifier>("ungueltigeBundesfinanzamtsnummer",
                                            {{2, nullptr, {"9181"}},
                                             {0, "vierstellige Zahl", {"918", "91810", "+918"}},
                                             {1, "nicht unterstützt", {"9199"}}},
                                            &daten);
}

TEST(Verifier, Laenderkuerzel) {
    const testhilfen::TestDefdaten daten;
    erwarte<LaenderkuerzelVerifier>("ungueltigesLänderkürzel",
                                    {{1, nullptr, {"BY"}}, {0, "Ungültiges Länderkürzel", {"XY"}}}, &daten);
}

TEST(Verifier, BundessteuernummerDoesNotAskForItsTaxOffice) {
    testhilfen::TestDefdaten daten;
    // The office of the valid number is now unknown, so a verifier that asked for it would reject
    // the number. Its check digit comes from the sum 208, which leaves 10 when divided by 11: 11 -
    // 10 = 1. 9181081508155 has a right check digit too and still fails, so that alone is not
    // enough.
    daten.unbekanntesAmt = 9116;
    erwarte<BundessteuernummerVerifier>(
        "ungueltigeBundessteuernummer",
        {{1, nullptr, {"9116089481681"}},
         {0, "ungültige Bundessteuernummer", {"9116089481682", "9181081508155", "911608948168"}}},
        &daten);
}

TEST(Verifier, WithoutTaxNumberDataEveryValuePasses) {
    // The null pointer gives each type's valid code, even for a text that is no number or state.
    EXPECT_EQ(BundesfinanzamtsnummerVerifier::getInstanz().pruefe("abc", nullptr), 2);
    EXPECT_EQ(LaenderkuerzelVerifier::getInstanz().pruefe("abc", nullptr), 1);
    EXPECT_EQ(BundessteuernummerVerifier::getInstanz().pruefe("abc", nullptr), 1);
}

} // namespace
} // namespace orvaskrules_18_0
