/*
 * Checks how DarstellungsInformationIntern turns display settings into rules for fields: which
 * settings it refuses and in what order, what counts as unset, and which date patterns and lengths
 * it derives. bereiteVor builds the object from a list of settings; datumsAnzeige makes such a
 * list from order, separator, range separator and optional zeros. Faulty settings throw during
 * construction, so no object with them comes into being. The text null stands for a value that is
 * not set.
 */
#include "tests/runtime/formats/FormatProbe.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;

TEST(DarstellungsInformationIntern, NamesTheFirstFaultySetting) {
    const char* alleOderKeiner =
        "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden.";
    const char* ohneTrenner = "DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert.";
    // Many rows hold several faults and name the one reported first: the order jmt before the flag
    // ja, the flag before the blank separator, the unknown key Dezimaltrenner before the value ;.
    // Optional zeros need a separator, because 1112011 could be 1.11. or 11.1.
    const std::pair<Einstellungen, const char*> faelle[] = {
        {datumsAnzeige("jmt", " ", "", "ja"), "Ungueltige Reihenfolge 'jmt' fuer Datumsbestandteile."},
        {datumsAnzeige("TMM", "."), "Ungueltige Reihenfolge 'TMM' fuer Datumsbestandteile."},
        {datumsAnzeige("TMJT", "."), "Ungueltige Reihenfolge 'TMJT' fuer Datumsbestandteile."},
        {datumsAnzeige("JMT", " ", "", "ja"), "Schlüssel 'DatumNullenOptional' hat unzulässigen Wert 'ja'"},
        {datumsAnzeige("JMT", " ", ""), "Datumstrenner darf nicht das Leerzeichen sein"},
        {datumsAnzeige("JMT", "..", ""), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {datumsAnzeige("null", ".", ""), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumReihenfolge", "JMT"}}, alleOderKeiner},
        {datumsAnzeige("null", ".", "."), alleOderKeiner},
        {datumsAnzeige("JMT", ".", "null"), alleOderKeiner},
        {datumsAnzeige("JMT", "", "-", "j"), ohneTrenner},
        {{{"DatumNullenOptional", "j"}, {"Anderes", "x"}}, ohneTrenner},
        {datumsAnzeige("JMT", ".", "."), "DatumTrenner und DatumBereichTrenner müssen verschieden sein."},
        {{{"DezimalTrenner", ";"}, {"Dezimaltrenner", "."}},
         "Ungueltiger Schluessel 'Dezimaltrenner' in Darstellungsinformation verwendet."},
        {{{"DezimalTrenner", ""}}, "Ungueltiger Dezimaltrenner '' in Darstellungsinformation."},
    };
    for (const auto& fall : faelle)
        EXPECT_THAT(
            [&] { bereiteVor(fall.first); },
            testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(testing::StrEq(fall.second)));
}

TEST(DarstellungsInformationIntern, OnlyASettingForAllFieldsCounts) {
    DarstellungsInformation darstellung = darstellungAus(
        {{"DezimalTrenner", "null"}, {"KonvertiereSteuernummer", "ja"}, {"KonvertiereEnumerationen", "J"}});
    // With a field identifier the setting is for that field alone, so the getters below still
    // answer from the general settings.
    darstellung.setWert("DezimalTrenner", "6000601", ".");
    darstellung.setWert("WertWahr", "6000601", "ja");

    const DarstellungsInformationIntern intern(',', darstellung, 2011);
    // The comma is the constructor's first argument, which applies because the general
    // DezimalTrenner is null; for the same reason it does not count as set.
    EXPECT_TRUE(intern.isDezimalTrennerKomma());
    EXPECT_FALSE(intern.isDezimalTrennerGesetzt());
    EXPECT_EQ(intern.getWertWahr(), "null");
    // Neither ja nor J switches a conversion on.
    EXPECT_FALSE(intern.isKonvertiereSteuernummer());
    EXPECT_FALSE(intern.isKonvertiereEnumerationen());

    // Keys are checked even when set for a single field: Anderes is all that this construction has
    // beyond the one above.
    darstellung.setWert("Anderes", "6000601", "x");
    EXPECT_THROW(DarstellungsInformationIntern(',', darstellung, 2011),
                 UngueltigeDarstellungsInformationException);
}

TEST(DarstellungsInformationIntern, WithoutAnySettingADateIsNotTouched) {
    // Without settings even x passes as a date range. One setting that has nothing to do with
    // dates is enough to have 1.2.2011 filled up with zeros.
    EXPECT_EQ(bereiteVor({}).konvertiereDatumVonDarstellung("1.2.2011", "d.M.yyyy", false), "1.2.2011");
    EXPECT_EQ(bereiteVor({}).konvertiereDatumBereichZurDarstellung("x", "yyyy", "-"), "x");
    EXPECT_EQ(bereiteVor({{"WertWahr", "j"}}).konvertiereDatumVonDarstellung("1.2.2011", "d.M.yyyy", false),
              "01.02.2011");
}

TEST(DarstellungsInformationIntern, DerivesTheDisplayPatternAndItsLengths) {
    // The display keeps only the parts that the field's format has: order JTM with / turns MM.yyyy
    // into yyyy/MM. Without a separator yyyyMMdd has the fixed length 8, while d.M.yyyy spans
    // 1.2.2011 to 31.12.2011. For dd.MM. with a dot and the day first, the maximum of 6 leaves
    // room for a final dot.
    const struct {
        Einstellungen einstellungen;
        const char *format, *angezeigt;
        int minLaenge, maxLaenge;
    } faelle[] = {
        {{}, "dd.MM.", "dd.MM.", 6, 6},
        {{}, "d.M.yyyy", "d.M.yyyy", 8, 10},
        {datumsAnzeige("TMJ", ".", "-", "j"), "dd.MM.yyyy", "d.M.yyyy", 8, 10},
        {datumsAnzeige("JMT", ""), "d.M.yy", "yyyyMMdd", 8, 8},
        {datumsAnzeige("JTM", "/"), "MM.yyyy", "yyyy/MM", 7, 7},
        {datumsAnzeige("TJM", "."), "dd.MM.", "dd.MM", 5, 6},
        {datumsAnzeige("JTM", "."), "dd.MM.", "dd.MM", 5, 6},
        {datumsAnzeige("MTJ", "."), "dd.MM.", "MM.dd", 5, 5},
        {datumsAnzeige("TMJ", "/"), "dd.MM.", "dd/MM", 5, 5},
    };
    for (const auto& [einstellungen, format, angezeigt, minLaenge, maxLaenge] : faelle) {
        SCOPED_TRACE(angezeigt);
        const DarstellungsInformationIntern intern = bereiteVor(einstellungen);
        EXPECT_EQ(intern.getDarstellungsFormat(format), angezeigt);
        EXPECT_EQ(intern.getMinLaengeDatum(format), minLaenge);
        EXPECT_EQ(intern.getMaxLaengeDatum(format), maxLaenge);

        // The field has no range separator, the display has one.
        const int trenner = einstellungen.empty() ? 0 : 1;
        // Two dates of 8 to 10 characters and a separator of one give 17 to 21.
        EXPECT_EQ(intern.getMinLaengeDatumBereich(format, ""), 2 * minLaenge + trenner);
        EXPECT_EQ(intern.getMaxLaengeDatumBereich(format, ""), 2 * maxLaenge + trenner);
    }
}

} // namespace
} // namespace orvaskrules_18_0
