/*
 * Sends complete cases through the check service of the loaded library and compares the return
 * code, the findings and the values written back into the case. The fixture keeps a sound
 * statement as a template and a working copy, fall, which a test alters and validates, often
 * several times in a row. Findings are reset before each validation but the case is not, so
 * derived values from one run are input to the next. The tests follow the order of the checks:
 * header, signature field, fields and rules, and at last the filing key of a new case.
 */
#include "host/wuxobasis/Finanzamt.h"
#include "tests/support/Erklaerung.h"
#include "tests/support/GeladenesPlugin.h"
#include "tests/support/HostFall.h"
#include "tests/support/HostProtokoll.h"

#include <gmock/gmock.h>

#include <optional>

// The way of a case through the check service of the loaded library.

namespace {

using namespace testhilfen;
using namespace testing;
using wuxo::logger::Stufe;
using Werte = std::map<std::string, std::string>;

class Pruefung : public Test {
protected:
    void setze(std::string_view feld, const std::string& wert) {
        // A key given without indices means the first entry and row: "9999999" turns up in the
        // findings as 9999999/1.1.
        fall.setWert(wuxo::FeldSchluessel::parse(feld), wert, false);
    }
    // Clears the findings first, so each call is judged alone. The case stays as the previous run
    // left it.
    int pruefe() {
        ergebnis = {};
        return plugin.validate(fall, ergebnis);
    }
    /// What a sound statement receives, apart from the display form of its tax number.
    Werte vorsatzFelder(const WuxoErklSteuerFall::Vorsatz& vorsatz) {
        // Starts from the template again, so that neither fields nor derived values of an earlier
        // call get into the comparison.
        fall = stimmig;
        fall.vorsatz = vorsatz;
        EXPECT_EQ(pruefe(), 0);
        Werte werte = abgeleitet(fall);
        werte.erase("6000027/1.1");
        return werte;
    }

    const GeladenesPlugin plugin;
    // Must stay above fall, which is initialised from it; members are initialised in the order of
    // their declaration.
    const WuxoErklSteuerFall stimmig = alsHostFall(vollstaendigeErklaerung(1));
    WuxoErklSteuerFall fall = stimmig;
    wuxo::WuxoPruefErgebnis ergebnis;
};

TEST_F(Pruefung, ASoundStatementPassesAndPassesAgainWithWhatItReceived) {
    // The second round validates a case that already holds the derived values of the first. They
    // must neither be rejected nor change.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(pruefe(), 0);
        EXPECT_THAT(kurz(ergebnis), IsEmpty());
        // The header text is empty here, yet its field 0100070 is still written.
        EXPECT_EQ(abgeleitet(fall), (Werte{{"0100070/1.1", ""}, {"6000027/1.1", "93815/08152"}}));
        EXPECT_FALSE(fall.getOrdnungsBegriff());
    }
}

TEST_F(Pruefung, AFaultyStatementGetsTheSameFindingsAtEveryLogLevelAndNothingElse) {
    fall.vorsatz.neuaufnahmeKennung = "O";
    setze("9999999", "1");
    // Differs from a correct number in the last digit: the check digit would be 2.
    setze("6000026", "2893081508153");
    setze("6000024", "791");
    // The same case is used three times, so a value written back in one round would show in the
    // next. The findings are compared in order, and the header's wish for a filing key has no
    // effect while the case is faulty.
    for (const Stufe stufe : {Stufe::aus, Stufe::info, Stufe::debug}) {
        const HostProtokoll protokoll(stufe);
        EXPECT_EQ(pruefe(), 1);
        EXPECT_THAT(kurz(ergebnis), ElementsAre("formalePruefung 10061 9999999/1.1",
                                                "formalePruefung ungueltigeSteuernummer 6000026/1.1",
                                                "Kafu_600014 600014 6000024/1.1"));
        EXPECT_THAT(abgeleitet(fall), IsEmpty());
        EXPECT_FALSE(fall.getOrdnungsBegriff());
    }
}

TEST_F(Pruefung, ATaxNumberThatOnlyTheHostCanPlaceCostsNoOtherFinding) {
    // While this object exists, it answers the host's question about a tax office, and 0 means
    // that the office is known. Numbers thus get past that check and fail later, at the lookup of
    // format or weights.
    const wuxo::BufaPruefungErsatz jedesAmt([](const std::string&) { return 0; });
    setze("6000024", "791");
    // A prefix without a format, and an office of Berlin without weights.
    for (const char* nummer : {"5400081508150", "1112081508150"}) {
        setze("6000026", nummer);
        // The failed lookup becomes an ordinary finding for the tax number field, and the rule on
        // 6000024 is still evaluated.
        EXPECT_EQ(pruefe(), 1);
        EXPECT_THAT(kurz(ergebnis), ElementsAre("formalePruefung ungueltigeSteuernummer 6000026/1.1",
                                                "Kafu_600014 600014 6000024/1.1"))
            << nummer;
    }
}

TEST_F(Pruefung, AFaultyHeaderEndsItBeforeTheFields) {
    setze("9999999", "1");
    // One unsuitable byte for each text, among them both sides of the printable range: 0x1F and
    // 0x7F, as well as 0x80 and 0xA0.
    fall.vorsatz = {.datenLieferant = {"\t", "\x80", "\x7F", "\xA0"},
                    .copyright = "\x01",
                    .adresseRueckuebermittlung = "\x1F"};
    // The unknown field entered above gets no finding, because the validation stops after the
    // header.
    EXPECT_EQ(pruefe(), 1);
    std::vector<std::string> erwartet;
    for (const std::string feld :
         {"AdresseRueckuebermittlung", "AbsName", "AbsOrt", "AbsPlz", "AbsStr", "Copyright"})
        erwartet.push_back("formalePruefung ZeichenNichtImZeichensatz " + feld + "/0.0");
    // Stops the test on a mismatch, since the next line reads the second finding, the one for
    // AbsName.
    ASSERT_EQ(kurz(ergebnis), erwartet);
    EXPECT_EQ(ergebnis.getMeldungen()[1].text,
              "Das Feld '$AbsName$' enthält ein oder mehrere ungültige Zeichen.");

    // Carriage return, line feed and umlaut are accepted in the name, whereas the tab in the
    // postcode is not. Entry 3 of the expected list is AbsPlz.
    fall.vorsatz = {.datenLieferant = {.name = "Müller\r\n", .plz = "\t"}};
    EXPECT_EQ(pruefe(), 1);
    EXPECT_THAT(kurz(ergebnis), ElementsAre(erwartet[3]));

    // The postcode still holds its tab, but this identifier is examined earlier and ends the
    // header check with a single finding.
    fall.kopf.vorsatzKennung = "2";
    const HostProtokoll protokoll;
    EXPECT_EQ(pruefe(), 1);
    EXPECT_THAT(kurz(ergebnis), ElementsAre("0 10072 /0.0"));
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("INFO check.Vorsatz: [Plausi Jahressteuern] Begin checkVorsatz",
                            "INFO check.Vorsatz: [Plausi Jahressteuern] Fehler im Vorsatz"));
}

TEST_F(Pruefung, TheSignatureFieldMustSuitTheSendingProcedure) {
    const std::string weiter = "formalePruefung 10061 9999999/1.1";
    // Procedure 2 demands that the field exists, though it may be empty. Procedure 1 refuses
    // exactly the capital X and lets "x" or an absent field pass. Procedure 0 accepts the X. The
    // optional keeps an absent field apart from an empty one.
    const struct {
        int versandart;
        std::optional<std::string> signatur;
        std::string ersterBefund;
    } zeilen[] = {{2, {}, "0 10442 " + std::string(7, '?') + "/0.0"},
                  {2, "", weiter},
                  {2, "X", weiter},
                  {1, "X", "0 10441 6000021/0.0"},
                  {1, "x", weiter},
                  {1, {}, weiter},
                  {0, "X", weiter}};
    for (const auto& zeile : zeilen) {
        fall = stimmig;
        fall.kopf.versandart = zeile.versandart;
        // An unknown field as a marker: its finding appears only if the validation went on past
        // the signature check.
        setze("9999999", "1");
        if (zeile.signatur)
            setze("6000021", *zeile.signatur);
        EXPECT_EQ(pruefe(), 1);
        EXPECT_EQ(kurz(ergebnis).at(0), zeile.ersterBefund);
        EXPECT_EQ(ergebnis.enthaeltFehler(wuxo::FehlerId(10061)), zeile.ersterBefund == weiter);
    }
}

TEST_F(Pruefung, CopiesTheHeaderTextsIntoTheirFields) {
    EXPECT_EQ(
        vorsatzFelder({.freigabeJaNein = "2",
                       .vorsatzText0100070 = "a",
                       .vorsatzText0100071 = "b",
                       .adresseRueckuebermittlung = "c",
                       .jaNeinAngabe = "ja"}),
        (Werte{{"0100070/1.1", "a"}, {"0100071/1.1", "b"}, {"0100072/1.1", "c"}, {"0100076/1.1", "1"}}));
    // The index operator on the returned map gives an empty text for an absent field, which would
    // differ from "2" and fail.
    EXPECT_EQ(vorsatzFelder({.freigabeJaNein = "2", .jaNeinAngabe = "nein"})["0100076/1.1"], "2");
    // The answer is matched in lower case only, and below it is ignored when freigabeJaNein is
    // "1". One field remains in both cases, 0100070, which is always among the derived ones here.
    EXPECT_THAT(vorsatzFelder({.freigabeJaNein = "2", .jaNeinAngabe = "Ja"}), SizeIs(1));
    EXPECT_THAT(vorsatzFelder({.freigabeJaNein = "1", .jaNeinAngabe = "ja"}), SizeIs(1));
}

TEST_F(Pruefung, SplitsTheLongHeaderText) {
    // The first two fields take 999 characters each and the third takes the rest, whatever its
    // length. A text of 3498 characters is thus divided into 999, 999 and 1500, and one of exactly
    // 999 leaves the second field unwritten.
    const std::vector<std::size_t> zeilen[] = {{999}, {999, 1}, {999, 999}, {999, 999, 1}, {999, 999, 1500}};
    for (const auto& laengen : zeilen) {
        std::string langtext;
        Werte erwartet = {{"0100070/1.1", ""}};
        // Serves both as the last digit of the field name and as its content, so text that lands
        // in the wrong field or is cut at the wrong place becomes visible.
        char ziffer = '3';
        for (const std::size_t laenge : laengen) {
            langtext += erwartet[std::string("010007") + ziffer + "/1.1"] = std::string(laenge, ziffer);
            ++ziffer;
        }
        EXPECT_EQ(vorsatzFelder({.vorsatzLangtext = langtext}), erwartet);
    }
}

TEST_F(Pruefung, ANewCaseGetsItsFilingKey) {
    fall.vorsatz = {.neuaufnahmeKennung = "O",
                    .vorsatzText0100070 = "0042",
                    .bufaNr = 2893,
                    .steuernummerDaten = {wuxo::data::SteuerNummer("alt"), "eins", "zwei"}};
    setze("6000016", "Müller GmbH");
    // Must hold before the next line, because value() throws if no filing key was set.
    ASSERT_EQ(pruefe(), 0);
    const auto& daten = fall.getOrdnungsBegriff().value();
    // The key begins with the office number 2893 and ends with the header text 0042. Between them
    // stands MLLR, the name without its vowels, followed by 03. The old number "alt" is replaced,
    // while both additions are carried over.
    EXPECT_EQ(daten.steuernummer.getWert(), "2893MLLR030042");
    EXPECT_EQ(daten.zusatz1 + daten.zusatz2, "einszwei");
    EXPECT_EQ(daten.unterfallart, plugin.unterfallart);
    EXPECT_EQ(daten.zeitraum, plugin.zeitraum);
}

TEST_F(Pruefung, OnlyANewCaseNeedsAnAddressOrATaxNumber) {
    Fall vorlage = vollstaendigeErklaerung(1);
    for (const char* feld : {"6000023", "6000024", "6000025", "6000026"})
        vorlage.entferne(feld);
    fall = alsHostFall(vorlage);
    // The same case passes as long as it is not marked as new, so the finding further down is due
    // to the mark alone.
    EXPECT_EQ(pruefe(), 0);
    fall.vorsatz.neuaufnahmeKennung = "O";
    EXPECT_EQ(pruefe(), 1);
    EXPECT_THAT(kurz(ergebnis), ElementsAre("Kafu_600011 600011 6000023/1.1"));
}

TEST_F(Pruefung, ACaseThatIsNoDeclarationFailsWithoutAFinding) {
    // Copying into the base type drops what makes the case a declaration. The service has to
    // notice that from the object's type and refuse it, without entering a finding or writing a
    // value.
    wuxo::data::WuxoSteuerFallBase anderer = stimmig;
    EXPECT_EQ(plugin.validate(anderer, ergebnis), 1);
    EXPECT_THAT(kurz(ergebnis), IsEmpty());
    EXPECT_THAT(abgeleitet(anderer), IsEmpty());
}

} // namespace
