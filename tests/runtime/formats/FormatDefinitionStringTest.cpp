/*
 * Checks free texts and enumerations, which share one definition class but are built from
 * different records. A value passes through the pattern, line break and length checks in that
 * order, and the first failure decides the code. Enumerations add lists of values and displayed
 * texts, and a setting decides which of the two the caller writes. Bad records are refused while
 * the definition is being built, before a value is seen.
 */
#include "runtime/formats/FormatDefinitionString.h"

#include "tests/runtime/formats/FormatProbe.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;
using testing::ElementsAre;
using Texte = std::vector<std::string>;

constexpr FormatBeschreibungString TEXT{.minLaenge = 2, .maxLaenge = 4};
// The two pairs of lengths are independent: values are held to at most 5 characters, while the
// getters answer 3 and 7. In the error text $Feld$ becomes the field placeholder $%1$ and
// $Feld.Wert$ becomes the value.
constexpr FormatBeschreibungString PLZ{.maxLaenge = 5,
                                       .feldMinLaenge = 3,
                                       .feldMaxLaenge = 7,
                                       .muster = "\\d+",
                                       .fehlertext = "$Feld$: '$Feld.Wert$' passt nicht zu $Feld$."};
constexpr std::string_view WERTE[] = {"1", "2", "3"};
// "rot" appears twice on purpose, so that the way back from a displayed text is ambiguous.
constexpr std::string_view FARBEN[] = {"rot", "grün", "rot"};
constexpr FormatBeschreibungEnumeration FARBE{"$Feld.Wert$ ist keine Farbe.", WERTE, FARBEN};

const Einstellungen MIT_OBERFLAECHE{{"KonvertiereEnumerationen", "j"}};

// "12a4\n67" breaks all three rules and reports the pattern; "\r" is also too short and reports
// the line break. Lengths count characters: "äöüß" fits into 4, though it takes 8 bytes in UTF-8.
// A maximum of 0 means no limit. The value "$Feld$" comes out unchanged in the message, so
// placeholders must not be replaced inside an inserted value.
TEST(FormatDefinitionString, ChecksPatternThenLineBreaksThenLength) {
    const struct {
        FormatBeschreibungString format;
        const char* wert;
        const char* code = "";
        const char* meldung = "";
    } faelle[] = {
        {TEXT, "ab"},
        {TEXT, "äöüß"},
        {TEXT, "a", "stringZuKurz", "Das Feld '$%1$' muss mindestens 2 Zeichen enthalten."},
        {TEXT, "abcde", "stringZuLang", "Das Feld '$%1$' darf maximal 4 Zeichen enthalten."},
        {TEXT, "ab\ncd", "stringMitNewline", "Das Feld '$%1$' darf keine Zeilenumbrüche enthalten."},
        {TEXT, "\r", "stringMitNewline", "Das Feld '$%1$' darf keine Zeilenumbrüche enthalten."},
        {{.maxLaenge = 0, .zeilenumbruch = true}, "ab\r\ncd"},
        {PLZ, "12345"},
        {PLZ, "12a4\n67", "stringFalschesMuster", "$%1$: '12a4\n67' passt nicht zu $%1$."},
        {PLZ, "$Feld$", "stringFalschesMuster", "$%1$: '$Feld$' passt nicht zu $%1$."},
        {PLZ, "123456", "stringZuLang", "Das Feld '$%1$' darf maximal 5 Zeichen enthalten."},
        {{.muster = "a"}, "b", "stringFalschesMuster", ""},
    };
    for (const auto& fall : faelle) {
        const auto urteil = FormatProbe(fall.format).pruefe(fall.wert);
        EXPECT_EQ(urteil.code, fall.code) << fall.wert;
        EXPECT_EQ(urteil.meldung, fall.meldung);
    }
}

TEST(FormatDefinitionString, NoValueIsLongEnoughToOverflowTheStack) {
    // The group makes the matcher remember each repetition. Ten million ones do fit the
    // expression, yet the expected result is a mismatch: a match too costly to complete must end
    // as a finding and not as a crash.
    FormatProbe mitGruppe(FormatBeschreibungString{.muster = "(1|23)+"});
    EXPECT_EQ(mitGruppe.pruefe(std::string(1000, '1')).code, "");
    EXPECT_EQ(mitGruppe.pruefe(std::string(10'000'000, '1')).code, "stringFalschesMuster");
    EXPECT_EQ(FormatProbe(PLZ).pruefe(std::string(10'000'000, '1')).code, "stringZuLang");
}

TEST(FormatDefinitionString, AnswersTheParametersOfAText) {
    const FormatProbe plz(PLZ);
    EXPECT_EQ(plz.parameter("Feldtyp"), "String");
    // The record leaves the minimum out, and the answer is then 1.
    EXPECT_EQ(plz.parameter<long>("MinLaenge"), 1);
    EXPECT_EQ(plz.parameter<int>("MaxLaenge"), 5);
    EXPECT_EQ(plz.parameter("Muster"), PLZ.muster);
    EXPECT_EQ(plz.parameter("Fehlertext"), PLZ.fehlertext);
    EXPECT_FALSE(plz.parameter<bool>("Zeilenumbruch"));
    EXPECT_EQ(FormatDefinitionString(&PLZ).getMinLaenge(), 3);
    EXPECT_EQ(FormatDefinitionString(&PLZ).getMaxLaenge(), 7);

    const FormatProbe text(TEXT);
    EXPECT_EQ(text.parameter<int>("MinLaenge"), 2);
    // Parameters that do not apply are absent rather than empty, so callers have to ask before
    // they read.
    for (const char* schluessel : {"Muster", "Fehlertext", "EnumerationWerte", "Vorzeichen", ""})
        EXPECT_FALSE(text.hat(schluessel)) << schluessel;
}

TEST(FormatDefinitionString, AClosedEnumerationTakesEitherItsValuesOrTheirDisplay) {
    FormatProbe intern(FARBE);
    EXPECT_EQ(intern.pruefe("2").code, "");
    EXPECT_EQ(intern.pruefe("rot").code, "stringFalschesMuster");
    EXPECT_EQ(intern.zurDarstellung("2"), "2");
    EXPECT_EQ(intern.parameter("Feldtyp"), "Enumeration");
    EXPECT_THAT(intern.parameter<Texte>("EnumerationWerte"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(intern.parameter<Texte>("EnumerationOberflaechenwerte"), ElementsAre("rot", "grün", "rot"));

    // With the setting, the displayed texts replace the values in the check. "3" is shown as
    // "rot", but "rot" leads back to the first match "1", so a round trip can change the value. An
    // unknown text such as "blau" is passed through unchanged, as conversion does not validate.
    FormatProbe angezeigt(FARBE, MIT_OBERFLAECHE);
    EXPECT_EQ(angezeigt.pruefe("grün").code, "");
    EXPECT_EQ(angezeigt.pruefe("2").meldung, "2 ist keine Farbe.");
    EXPECT_EQ(angezeigt.zurDarstellung("3"), "rot");
    EXPECT_EQ(angezeigt.vonDarstellung("rot"), "1");
    EXPECT_EQ(angezeigt.vonDarstellung("blau"), "blau");

    // Without displayed texts the values themselves stay valid, even though the setting is on.
    EXPECT_EQ(FormatProbe(FormatBeschreibungEnumeration{.werte = WERTE}, MIT_OBERFLAECHE).pruefe("2").code,
              "");
}

TEST(FormatDefinitionString, AnOpenEnumerationTakesAnyTextOfItsLength) {
    // The maximum length arrives as text and is turned into the number 3. The listed values are
    // only suggestions here: "abc" is not among them and passes.
    FormatProbe probe(FormatBeschreibungNichtAbgeschlosseneEnumeration{"", "3", WERTE});
    EXPECT_EQ(probe.pruefe("abc").code, "");
    EXPECT_EQ(probe.pruefe("abcd").code, "stringZuLang");
    EXPECT_EQ(probe.parameter("Feldtyp"), "NichtAbgeschlosseneEnumeration");
    EXPECT_EQ(probe.parameter<int>("MaxLaenge"), 3);
    EXPECT_EQ(probe.parameter("EnumerationFreitextBezeichnung"), "");
    EXPECT_THAT(probe.parameter<Texte>("EnumerationWerte"), ElementsAre("1", "2", "3"));
}

TEST(FormatDefinitionString, RefusesAnInconsistentRecord) {
    // The exceptions come from building the probe: an unbalanced bracket, three values with two
    // displayed texts, and a length that is no number.
    EXPECT_THROW(FormatProbe(FormatBeschreibungString{.muster = "("}), std::runtime_error);
    EXPECT_THROW(FormatProbe(FormatBeschreibungEnumeration{"", WERTE, std::span(FARBEN, 2)}),
                 std::out_of_range);
    EXPECT_THROW(FormatProbe(FormatBeschreibungNichtAbgeschlosseneEnumeration{"", "viel"}),
                 boost::bad_lexical_cast);
}

} // namespace
} // namespace orvaskrules_18_0
