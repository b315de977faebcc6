/*
 * Covers what the kinds of format have in common: how they are created, how long they may live and
 * how they react to malformed input. A record is turned into a definition by one factory, and an
 * absent record gives a null pointer instead of an error.
 */
#include "tests/runtime/fieldtypes/TestDefdaten.h"
#include "tests/runtime/formats/FormatProbe.h"

#include <gtest/gtest.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;

TEST(FormatDefinition, TheEndOfATableMakesNone) {
    EXPECT_EQ(erzeugeFormatDefinition({}), nullptr);
    EXPECT_EQ(erzeugeFormatDefinition(static_cast<const FormatBeschreibungJa*>(nullptr)), nullptr);
}

// The limit is a view into a heap string that is overwritten and then freed. "6" must still exceed
// the original 5, which holds only if the definition has copied the text.
TEST(FormatDefinition, OutlivesItsRecord) {
    auto grenze = std::make_unique<std::string>("5");
    FormatProbe probe(FormatBeschreibungZahl{.maxWert = *grenze});
    *grenze = "9";
    grenze.reset();
    EXPECT_EQ(probe.pruefe("6").code, "zahlZuGross");
}

TEST(FormatDefinition, EveryKindRejectsHostileBytes) {
    // The last literal is split so that the digit after \0 is not read as part of the octal
    // escape. The explicit length 7 keeps the bytes behind the zero byte.
    const std::string werte[] = {"", std::string(10'000'000, '9'), std::string(10'000'000, '.'),
                                 std::string("1\0"
                                             "1\xFF\x80-@",
                                             7)};
    const TestDefdaten defdaten;
    Einstellungen alles = datumsAnzeige("JMT", "-", ".", "j");
    alles.emplace_back("KonvertiereSteuernummer", "j");

    const auto erwarte = [&](const auto& beschreibung, FormatTyp typ) {
        for (const Einstellungen& einstellungen : {Einstellungen(), alles}) {
            FormatProbe probe(beschreibung, einstellungen);
            probe.defdaten = &defdaten;
            // Tracing is switched off, since the values run to ten million characters.
            probe.protokoll = Protokoll(Protokoll::AUS);
            EXPECT_EQ(probe.definition->getTyp(), typ);
            for (const std::string& wert : werte)
                EXPECT_EQ(probe.pruefe(wert).ergebnis, FormatErgebnis::UNGUELTIG)
                    << probe.parameter("Feldtyp") << " " << wert.substr(0, 8);
        }
    };
    // The length limit lies above the ten million digits, so the long number is not turned away
    // for its length and has to be compared with the maximum.
    erwarte(FormatBeschreibungZahl{.pruefMaxLaenge = 20'000'000, .maxWert = "1"}, FormatTyp::ZAHL);
    erwarte(FormatBeschreibungString{.minLaenge = 1, .maxLaenge = 5}, FormatTyp::STRING);
    erwarte(FormatBeschreibungEnumeration{.fehlertext = "$Feld.Wert$"}, FormatTyp::STRING);
    erwarte(FormatBeschreibungJa{"X"}, FormatTyp::JA);
    erwarte(FormatBeschreibungJaNein{"1", "2"}, FormatTyp::JA_NEIN);
    erwarte(FormatBeschreibungDatum{"dd.MM.", true, TeilBekanntArt::TAG_OPTIONAL}, FormatTyp::DATUM);
    erwarte(FormatBeschreibungDatumBereich{"d.M.yyyy", true, "-"}, FormatTyp::DATUM_BEREICH);
    erwarte(FormatBeschreibungObject{13, 13, "Steuernummer"}, FormatTyp::OBJECT);
}

} // namespace
} // namespace orvaskrules_18_0
