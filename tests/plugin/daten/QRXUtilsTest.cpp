/*
 * Pins down how field attributes, held in a loose map, become formats and single values. For the
 * formats, a map goes into a FreiesFeld, erzeugeFeldFormat chooses by Feldtyp, and formatText
 * turns the result into one line to compare. HostProtokoll gathers what is logged meanwhile and so
 * shows whether a type was known. The getters and the lookup of supported fields are called
 * directly.
 */
#include "plugin/daten/QRXUtils.h"

#include "tests/plugin/daten/FormatText.h"
#include "tests/plugin/daten/FreieMetaDaten.h"
#include "tests/support/HostProtokoll.h"

#include <gmock/gmock.h>

namespace checkKafu2011::QRXUtils {
namespace {

using namespace std::string_literals;
using namespace testhilfen;

std::string formatVon(Attribute attribute) {
    const FreiesFeld feld(std::move(attribute));
    return formatText(*erzeugeFeldFormat(&feld));
}

/// No two values are alike, so that a swapped argument shows.
Attribute alleAttribute(const std::string& feldtyp) {
    // The mark PQ and the unsorted list with its repeat are chosen to show a change: the formats
    // keep P alone, and b, a, b, Z comes out as Z, a, b, sorted with capitals first and without
    // the second b.
    return {{"Feldtyp", feldtyp},
            {"MaxLaenge", 16},
            {"Vorzeichen", false},
            {"Nachkommastellen", 2},
            {"MaxNachkommastellen", 3},
            {"Vorkommastellen", 12L},
            {"NullErlaubt", true},
            {"FuehrendeNullen", false},
            {"Muster", "[a-z]+"s},
            {"Format", "dd.MM."s},
            {"WertWahr", "1"s},
            {"WertFalsch", "2"s},
            {"EnumerationWerte", std::vector{"b"s, "a"s, "b"s, "Z"s}},
            {"FormatKennzeichen", "PQ"s}};
}

TEST(QRXUtils, EachFieldTypeGetsItsFormat) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Zahl", "Zahl(16, OhneVorzeichen, 2, 3, 12, Y, N, P)"},
        {"GeldBetragMitCent", "GeldMitCent(16, OhneVorzeichen, 2, 3, 12, Y, N, P)"},
        {"GeldBetragOhneCent", "GeldOhneCent(16, OhneVorzeichen, 2, 3, 12, Y, N, P)"},
        {"String", "String(16, [a-z]+, P)"},
        {"NichtAbgeschlosseneEnumeration", "String(16, [a-z]+, P)"},
        {"Datum", "Datum(dd.MM., P)"},
        {"DatumBereich", "DatumBereich(dd.MM., P)"},
        {"JaNein", "JaNein(1, 2, P)"},
        {"Ja", "Ja(1, P)"},
        {"Enumeration", "Enumeration(<Z><a><b>, P)"},
        {"IBAN", "Vordefiniert(16, IBAN, P)"},
        {"Länderkürzel", "Vordefiniert(16, Länderkürzel, P)"},
        {"Laenderkuerzel", "Vordefiniert(16, Laenderkuerzel, P)"},
    };
    const HostProtokoll protokoll;
    for (const auto& [feldtyp, format] : faelle)
        EXPECT_EQ(formatVon(alleAttribute(feldtyp)), format);
    EXPECT_THAT(protokoll.zeilen, testing::IsEmpty());
}

TEST(QRXUtils, AnyOtherFieldTypeBecomesATextAndIsLogged) {
    const HostProtokoll protokoll;
    EXPECT_EQ(formatVon(alleAttribute("Bundessteuernummer")), "String(16, [a-z]+, P)");
    // With no attributes the type reads as empty text, which is logged as such, and the text
    // format gets length -1, an empty pattern and the mark C.
    EXPECT_EQ(formatVon({}), "String(-1, , C)");
    EXPECT_THAT(protokoll.zeilen,
                testing::ElementsAre("INFO wuxo.check.QRXUtils: [QRXUtils] falscher Feld-Typ: "
                                     "Bundessteuernummer, erzeuge FeldFormatString als Default",
                                     "INFO wuxo.check.QRXUtils: [QRXUtils] falscher Feld-Typ: "
                                     ", erzeuge FeldFormatString als Default"));
}

TEST(QRXUtils, MissingAttributesHaveDefaults) {
    EXPECT_EQ(formatVon({{"Feldtyp", "Zahl"s}}), "Zahl(-1, NurMinusVorzeichen, -1, 0, -1, Y, Y, C)");

    const FreiesFeld feld;
    EXPECT_EQ(getMaxZeile(&feld), 1u);
    EXPECT_EQ(getVordruckName(&feld), "");
    EXPECT_FALSE(getErsteSeiteFeld(&feld));

    // An empty mark is not a missing one: it gives the null character, where a missing attribute
    // gives C.
    const FreiesFeld leeresKennzeichen({{"FormatKennzeichen", ""s}, {"Feldtyp", "Ja"s}});
    EXPECT_EQ(erzeugeFeldFormat(&leeresKennzeichen)->formatKennzeichen, '\0');
}

TEST(QRXUtils, ANumberMayHaveEitherOfTwoTypesAndNoThird) {
    // MaxLaenge is an int in alleAttribute and a long here; both are accepted.
    FreiesFeld feld({{"MaxLaenge", 25L}, {"MaxZeile", 99UL}});
    EXPECT_EQ(getMaxLaenge(&feld), 25);
    EXPECT_EQ(getMaxZeile(&feld), 99u);

    // Text is not parsed, and MaxZeile refuses an int although MaxLaenge takes one.
    feld.attribute = {{"MaxLaenge", "25"s}, {"MaxZeile", 99}};
    EXPECT_THROW(getMaxLaenge(&feld), boost::bad_any_cast);
    EXPECT_THROW(getMaxZeile(&feld), boost::bad_any_cast);
    // A Ja format shows no pattern, yet a Muster of the wrong type still makes its creation fail.
    EXPECT_THROW(formatVon({{"Feldtyp", "Ja"s}, {"Muster", 1}}), boost::bad_any_cast);
}

TEST(QRXUtils, TheFirstLetterGivesTheMarkOfAnInsertedField) {
    // The S of SP is enough for 4, while an unknown letter and empty text both give 0.
    const std::pair<std::string, int> faelle[] = {{"P", 1}, {"J", 2}, {"E", 3}, {"SP", 4}, {"X", 0}, {"", 0}};
    for (const auto& [text, wert] : faelle) {
        const FreiesFeld feld({{"EingefuegtKennzeichen", text}});
        EXPECT_EQ(static_cast<int>(getEingefuegtKennzeichen(&feld)), wert) << text;
    }
}

TEST(QRXUtils, AFieldIsSupportedByItsNameOrItsPath) {
    FreierValidator validator;
    validator.meta.neuesFeld("betrag", nullptr);
    for (const char* name : {"betrag", "/betrag"})
        EXPECT_TRUE(istFeldUnterstuetzt(&validator, name)) << name;
    for (const char* name : {"fremd", "/fremd", ""})
        EXPECT_FALSE(istFeldUnterstuetzt(&validator, name)) << name;
    // A null validator is a permitted argument and supports no field.
    EXPECT_FALSE(istFeldUnterstuetzt(nullptr, "betrag"));
}

} // namespace
} // namespace checkKafu2011::QRXUtils
