#include "tests/support/Befehl.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// The command as a process. It reads and writes UTF-8, hence the u8 literals.

namespace {

using namespace testing;
using nlohmann::json;
namespace fs = std::filesystem;

std::string bytes(std::u8string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::string> zeilenVon(std::istream&& eingabe) {
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(eingabe, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

/// Runs in a folder of its own, which starts with the two examples.
class KafuCheck : public Test {
protected:
    struct Lauf {
        int status;
        std::vector<std::string> ausgabe;
        std::vector<std::string> fehler;
    };

    void SetUp() override {
        ASSERT_TRUE(mkdtemp(ordner_.data()));
        fs::copy(KAFU_EXAMPLES, ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    void schreibe(const std::string& inhalt) const { std::ofstream(ordner_ + "/fall.json") << inhalt; }

    /// Writes the sound example with these changes.
    void aendereStimmig(std::u8string_view aenderungen) const {
        json fall = json::parse(std::ifstream(ordner_ + "/stimmig.json"));
        fall.merge_patch(json::parse(bytes(aenderungen)));
        schreibe(fall.dump());
    }

    Lauf starte(const std::string& argumente) const {
        const auto [status, ausgabe] =
            testhilfen::fuehreAus("cd '" + ordner_ + "' && '" KAFU_CHECK "' " + argumente + " 2>fehler");
        return {status, zeilenVon(std::istringstream(ausgabe)),
                zeilenVon(std::ifstream(ordner_ + "/fehler"))};
    }

private:
    std::string ordner_ = (fs::temp_directory_path() / "kafu-check-XXXXXX").string();
};

TEST_F(KafuCheck, JudgesTheExamples) {
    EXPECT_THAT(starte("stimmig.json"), FieldsAre(0, ElementsAre("stimmig.json: passed"), IsEmpty()));

    const Lauf beide = starte("fehlerhaft.json stimmig.json");
    EXPECT_THAT(beide, FieldsAre(1, Contains(StartsWith("fehlerhaft.json: failed with ")), IsEmpty()));
    EXPECT_THAT(beide.ausgabe, Contains("stimmig.json: passed"));
}

TEST_F(KafuCheck, GivesPeopleOneLineForEachFinding) {
    aendereStimmig(u8R"({"felder": {"€\nÜ/2.3": "1", "6000024": "791"}})");
    EXPECT_THAT(
        starte("fall.json").ausgabe,
        ElementsAre(bytes(u8"fall.json: €\\x0AÜ/2.3: error 10061: Das angegebene Feld wird im angegebenen "
                          "Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."),
                    bytes(u8"fall.json: 6000024/1.1: error 600014: Die PLZ bei den Adressangaben zum Betrieb "
                          "ist fünfstellig anzugeben."),
                    "fall.json: failed with 2 findings"));

    aendereStimmig(u8R"({"vorsatz": {"vorsatzKennung": ""}})");
    EXPECT_THAT(starte("fall.json").ausgabe,
                ElementsAre("fall.json: -: error 10072", "fall.json: failed with 1 finding"));
}

TEST_F(KafuCheck, WritesWhatThePluginSetAsJson) {
    aendereStimmig(u8R"({
        "vorsatz": {"vorsatzKennung": "01", "versandart": 2, "testmerker": "700000004", "bufaNr": 9198,
                    "neuaufnahmeKennung": "O", "freigabeJaNein": "2", "jaNeinAngabe": "nein",
                    "vorsatzText0100070": "07", "vorsatzText0100071": "b", "adresseRueckuebermittlung": "c",
                    "vorsatzLangtext": "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ¡ÿ"},
        "felder": {"6000016": "Müller GmbH", "6000021": "X", "6000026": "2893081508152"}})");
    const Lauf lauf = starte("--json fall.json");
    ASSERT_THAT(lauf, FieldsAre(0, SizeIs(1), IsEmpty()));
    EXPECT_EQ(json::parse(lauf.ausgabe[0]), json::parse(bytes(u8R"({
        "datei": "fall.json", "status": 0, "meldungen": [], "ordnungsbegriff": "9198MLLR0307",
        "gesetzt": {"0100070/1.1": "07", "0100071/1.1": "b", "0100072/1.1": "c", "0100076/1.1": "2",
                    "0100073/1.1": "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ¡ÿ", "6000027/1.1": "93815/08152"}})")));
}

TEST_F(KafuCheck, WritesFindingsAsJsonInTheOrderOfTheFiles) {
    aendereStimmig(
        u8R"({"vorsatz": {"copyright": "©", "datenLieferant": {"name": "ä", "strasse": "–", "plz": "1", "ort": "ö"}}})");
    const Lauf lauf = starte("--json stimmig.json fall.json");
    ASSERT_THAT(lauf, FieldsAre(1, SizeIs(2), IsEmpty()));
    EXPECT_EQ(json::parse(lauf.ausgabe[0])["datei"], "stimmig.json");
    EXPECT_EQ(json::parse(lauf.ausgabe[1]), json::parse(bytes(u8R"({
        "datei": "fall.json", "status": 1, "gesetzt": {}, "ordnungsbegriff": null,
        "meldungen": [{"art": "fehler", "regelId": "formalePruefung", "fehlerId": "ZeichenNichtImZeichensatz",
                       "feld": "AbsStr", "lfdNr": 0, "zeile": 0,
                       "text": "Das Feld '$AbsStr$' enthält ein oder mehrere ungültige Zeichen."}]})")));
}

TEST_F(KafuCheck, NamesThePlaceAtWhichAFileIsUnfitAndChecksTheOthers) {
    const std::pair<std::string, std::string> zeilen[] = {
        {"", "parse error at line 1, column 1"},
        {"{\"felder\":\n{\"a\" \"1\"}}", "parse error at line 2, column 8"},
        {R"({"felder": {}} {})", "parse error at line 1, column 16"},
        {std::string(R"({"felder": {}})") + '\0' + "Rest", "parse error at byte 15"},
        {R"({"felder": {"a": "Latin-1: ü"}})", "parse error at line 1, column 28"},
        {R"({"felder": {"a": 1e999}})", "parse error at byte 22"},
        {"[]", "top level: expected an object"},
        {R"({"vorsatz": {}})", R"(top level: the entry "felder" is missing)"},
        {R"({"Felder": {}})", R"("Felder": unknown entry)"},
        {R"({"felder": {}, "felder": {}})", R"("felder": given twice)"},
        {R"({"felder": "a"})", R"("felder": expected an object)"},
        {R"({"vorsatz": {"name": "a"}})", R"("vorsatz"."name": unknown entry)"},
        {R"({"vorsatz": {"bufaNr": 1, "bufaNr": 1}})", R"("vorsatz"."bufaNr": given twice)"},
        {R"({"vorsatz": {"bufaNr": "2893"}})", R"("vorsatz"."bufaNr": expected a whole number)"},
        {R"({"vorsatz": {"bufaNr": 4294970189}})", R"("vorsatz"."bufaNr": expected a whole number)"},
        {R"({"vorsatz": {"versandart": 1.5}})", R"("vorsatz"."versandart": expected a whole number)"},
        {R"({"vorsatz": {"datenLieferant": {"plz": 79098}}})",
         R"("vorsatz"."datenLieferant"."plz": expected a text)"},
        {R"({"felder": {"a": "", "a": ""}})", R"("felder"."a": given twice)"},
        {R"({"felder": {"a": "1", "a/0.01@0": "1"}})", R"("felder"."a/0.01@0": given twice)"},
        {R"({"felder": {"a\n/": "1"}})", R"("felder"."a\n/": not a field key)"},
        {R"({"felder": {"a/1.2147483648": "1"}})", R"("felder"."a/1.2147483648": not a field key)"},
        {R"({"felder": {"a": 12}})", R"("felder"."a": expected a text)"},
        {R"({"felder": {"a": null}})", R"("felder"."a": expected a text)"},
        {R"({"felder": {"a": {}}})", R"("felder"."a": expected a text)"},
        {R"({"felder": {"a": "\u0141"}})", R"("felder"."a": the character U+0141 is not in Windows-1252)"},
        {R"({"felder": {"a": "\u0081"}})", R"("felder"."a": the character U+0081)"},
        {R"({"felder": {"a": "\ufffd"}})", R"("felder"."a": the character U+FFFD)"},
        {R"({"felder": {"\ud83d\ude00": ""}})", bytes(u8R"("felder"."😀": the character U+1F600)")},
    };
    for (const auto& [inhalt, meldung] : zeilen) {
        schreibe(inhalt);
        EXPECT_THAT(starte("fall.json stimmig.json"),
                    FieldsAre(2, ElementsAre("stimmig.json: passed"),
                              ElementsAre(StartsWith("kafu-check: fall.json: " + meldung))));
    }
}

TEST_F(KafuCheck, EndsWithTwoWhenItCannotDoWhatItIsAsked) {
    for (const char* argumente : {"", "--laut stimmig.json", "--log laut stimmig.json",
                                  "fehlt.json fehlerhaft.json", ".", "stimmig.json >/dev/full"})
        EXPECT_THAT(starte(argumente), FieldsAre(2, _, Not(IsEmpty()))) << argumente;
    EXPECT_THAT(starte("--help"), FieldsAre(0, Contains(HasSubstr("--json")), IsEmpty()));
}

TEST_F(KafuCheck, LogsToStandardErrorInUtf8) {
    EXPECT_THAT(starte("--log DEBUG stimmig.json"),
                FieldsAre(0, ElementsAre("stimmig.json: passed"), Contains(HasSubstr(bytes(u8"Mühlweg")))));
    EXPECT_THAT(starte("--log info stimmig.json").fehler,
                AllOf(Not(IsEmpty()), Each(Not(StartsWith("DEBUG")))));
}

} // namespace
