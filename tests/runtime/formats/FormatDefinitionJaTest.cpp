/*
 * Checks the yes field and the yes/no field, whose internal texts come from the record and whose
 * displayed texts may be replaced by the caller. A displayed text is what the check accepts and
 * what the message quotes, and conversion maps it to the internal text and back.
 */
#include "tests/runtime/formats/FormatProbe.h"

#include <gtest/gtest.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;

constexpr FormatBeschreibungJa KREUZ{"X"};
constexpr FormatBeschreibungJaNein EINS_ODER_ZWEI{"1", "2"};

// The comparison is case-sensitive. Once the caller sets a text of its own, that text replaces the
// internal one: with "J" set, "X" is refused. An empty value stays empty when displayed, so it is
// not taken for a yes.
TEST(FormatDefinitionJa, TakesOnlyTheYesText) {
    FormatProbe probe(KREUZ);
    EXPECT_EQ(probe.pruefe("X").code, "");
    EXPECT_EQ(probe.pruefe("x").code, "feldJaFalsch");
    EXPECT_EQ(probe.zurDarstellung("X"), "X");

    FormatProbe angezeigt(KREUZ, {{"WertWahr", "J"}});
    EXPECT_EQ(angezeigt.pruefe("J").code, "");
    EXPECT_EQ(angezeigt.pruefe("X").meldung,
              "'$%1$': Unzulässiges Zeichen: Es darf nur 'J' (für Ja) eingetragen werden.");
    EXPECT_EQ(angezeigt.vonDarstellung("J"), "X");
    EXPECT_EQ(angezeigt.zurDarstellung("X"), "J");
    EXPECT_EQ(angezeigt.zurDarstellung(""), "");
}

// Each text falls back to the record's on its own. In the last row the texts are swapped, so a
// displayed "2" must become "1" and a displayed "1" must become "2". Mapping one text after the
// other would turn both into the same value.
TEST(FormatDefinitionJaNein, EachTextIsTheCallersOrElseItsOwn) {
    const struct {
        Einstellungen einstellungen;
        std::string ja, nein;
    } faelle[] = {
        {{}, "1", "2"},
        {{{"WertWahr", "ja"}}, "ja", "2"},
        {{{"WertFalsch", "nein"}}, "1", "nein"},
        {{{"WertWahr", "2"}, {"WertFalsch", "1"}}, "2", "1"},
    };
    for (const auto& [einstellungen, ja, nein] : faelle) {
        FormatProbe probe(EINS_ODER_ZWEI, einstellungen);
        for (const auto& [intern, angezeigt] : {std::pair("1", ja), std::pair("2", nein)}) {
            EXPECT_EQ(probe.pruefe(angezeigt).code, "") << angezeigt;
            EXPECT_EQ(probe.vonDarstellung(angezeigt), intern);
            EXPECT_EQ(probe.zurDarstellung(intern), angezeigt);
        }
        const auto urteil = probe.pruefe("null");
        EXPECT_EQ(urteil.code, "feldJaNeinFalsch");
        EXPECT_EQ(urteil.meldung, "'$%1$': Unzulässiges Zeichen: Es darf nur '" + ja + "' (für Ja) oder '" +
                                      nein + "' (für Nein) eingetragen werden.");
    }
}

TEST(FormatDefinitionJa, AnswersItsTextsAndTheirLengths) {
    const FormatProbe ja(KREUZ);
    EXPECT_EQ(ja.parameter("Feldtyp"), "Ja");
    EXPECT_EQ(ja.parameter("WertWahr"), "X");
    EXPECT_FALSE(ja.hat("WertFalsch"));

    const FormatProbe jaNein(FormatBeschreibungJaNein{"jawohl", "nein"});
    EXPECT_EQ(jaNein.parameter("Feldtyp"), "JaNein");
    EXPECT_EQ(jaNein.parameter("WertFalsch"), "nein");
    // The lengths come from the two texts: "nein" has 4 characters and "jawohl" has 6.
    EXPECT_EQ(jaNein.parameter<int>("MinLaenge"), 4);
    EXPECT_EQ(jaNein.parameter<int>("MaxLaenge"), 6);
}

} // namespace
} // namespace orvaskrules_18_0
