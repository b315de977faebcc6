/*
 * Tests the validator as a caller sees it: its identity and properties, the shared meta data, the
 * depth of a check, its failures and its log. The fixture's checkAll and check clear findings and
 * log before they pass on to the validator; tests that need another validator, case or log call
 * the validator directly and clear nothing. Removing 6000016 from the sound statement makes rule
 * 600035 report, which shows whether the rules ran.
 */
#include "runtime/base/Exceptions.h"
#include "tests/ruleset/frame/Prueflauf.h"

#include <memory>

namespace {

using namespace testhilfen;
using namespace testing;

using Validator = Prueflauf;

TEST_F(Validator, NamesItsRuleSet) {
    const Texte angaben = {validator.getAnwendung(), validator.getUfa(), validator.getVZ(),
                           validator.getVersion(), validator.getFileversion()};
    EXPECT_THAT(angaben, ElementsAre("wuxo", "77", "2011", "1.5.12.8.13", "2014, 02, 28, 0"));

    // ASSERT rather than EXPECT, because front and back need a list that is not empty.
    ASSERT_EQ(validator.getFeldnamen().size(), 298u);
    EXPECT_EQ(validator.getFeldnamen().front(), "0100070");
    EXPECT_EQ(validator.getFeldnamen().back(), "6000021");
}

TEST_F(Validator, AnswersEachPropertyInItsType) {
    // Grouped by type because any_cast wants the stored type exactly: 2011 is text under VZ and an
    // int under VZZahl. BranchUrsprung holds an empty text, which is still a value.
    const std::pair<const char*, const char*> texte[] = {{"Datenart", "77"},
                                                         {"LangName", "77"},
                                                         {"Version", "1.5.12.8.13"},
                                                         {"Anwendung", "wuxo"},
                                                         {"BranchUrsprung", ""},
                                                         {"QRVersion", "18.6.0_r26695_20140226-1102"},
                                                         {"QRServletname", "CodegeneratorVorversion"},
                                                         {"QRHostname", "localhost"},
                                                         {"VZ", "2011"}};
    for (const auto& [schluessel, wert] : texte)
        EXPECT_EQ(boost::any_cast<std::string>(validator.getMerkmal(schluessel)), wert) << schluessel;

    const std::pair<const char*, bool> schalter[] = {{"VZbasiert", true},           {"HostBasiert", true},
                                                     {"Feldnamen_Eindeutig", true}, {"MitOberflaeche", false},
                                                     {"Teilgenerierung", false},    {"Jahressteuer", true}};
    for (const auto& [schluessel, wert] : schalter)
        EXPECT_EQ(boost::any_cast<bool>(validator.getMerkmal(schluessel)), wert) << schluessel;

    EXPECT_EQ(boost::any_cast<int>(validator.getMerkmal("VZZahl")), 2011);
    EXPECT_EQ(boost::any_cast<char>(validator.getMerkmal("Dezimaltrenner")), ',');
    // These keys are known but have no value and return an empty any, whereas an unsupported key
    // throws.
    EXPECT_TRUE(validator.getMerkmal("AppVersion").empty());
    EXPECT_TRUE(validator.getMerkmal("MaxAnzahlUSB").empty());
    EXPECT_THAT([&] { validator.getMerkmal("VZFuerDatumsErgaenzung"); },
                ThrowsMessage<std::runtime_error>(StrEq("Der Schlüssel wird nicht unterstützt!")));
}

TEST_F(Validator, ValidatorsShareTheMetaData) {
    wuxo_77_2011::Validator_wuxo_77_2011 weiterer;
    EXPECT_EQ(weiterer.getMeta(), validator.getMeta());

    fall.entferne("6000016");
    weiterer.checkAll(fall, bedingungen, befunde, modus, protokoll);
    EXPECT_THAT(befunde.kurz(), ElementsAre("600035 6000016/1.1"));
}

TEST_F(Validator, TheDepthDecidesWhetherTheRulesRun) {
    const std::string formal = "stringZuLang 6000024/1.1";
    const std::string regel = "600035 6000016/1.1";
    // Six digits are too long for the postcode and make the formal finding. The rules are skipped
    // at the formal depth, and at the middle depth when there is such a finding; the full check
    // gives both, the formal one first.
    const struct {
        Pruefungsart art;
        const char* postleitzahl;
        Texte erwartet;
    } faelle[] = {
        {Pruefungsart::nurFormalOhnePflichtFeldPruefung, "01067", {}},
        {Pruefungsart::nurFormalOhnePflichtFeldPruefung, "010670", {formal}},
        {Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern, "01067", {regel}},
        {Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern, "010670", {formal}},
        {Pruefungsart::gesamtPruefung, "010670", {formal, regel}},
    };
    fall.entferne("6000016");
    for (const auto& [art, postleitzahl, erwartet] : faelle) {
        SCOPED_TRACE(Message() << "depth " << static_cast<int>(art) << ", postcode " << postleitzahl);
        modus.pruefungsart = art;
        fall.setze("6000024", postleitzahl);
        EXPECT_EQ(checkAll(), erwartet);
        // Both fields must be named, or the partial check would pass over one of the two findings.
        EXPECT_EQ(check({"6000016", "6000024"}), erwartet);
    }
}

TEST_F(Validator, LogsAFailurePassesItOnAndStartsAfresh) {
    fall.entferne("6000016");
    // The meta data has no field of this name, which makes the check throw.
    fall.setze("9999999", "1");
    EXPECT_THROW(checkAll(), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THAT(zeilenNach("ERROR Unerwarteter Fehler in Validator_wuxo_77_2011::checkAll(): "),
                ElementsAre(HasSubstr("9999999")));
    // The missing 6000016 goes unreported, since the failure comes before the rules.
    EXPECT_THAT(befunde.alle, IsEmpty());

    fall.entferne("9999999");
    // The case holds known names again; this time the unknown one is among the relevant fields.
    EXPECT_THROW(check({"8888888"}), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THAT(zeilenNach("ERROR Unerwarteter Fehler in Validator_wuxo_77_2011::check(): "),
                ElementsAre(HasSubstr("8888888")));

    // A failed call must leave nothing behind that changes the next one.
    EXPECT_THAT(checkAll(), ElementsAre("600035 6000016/1.1"));
}

TEST_F(Validator, PassesOnWhatIsNoStandardException) {
    // The thrown int is no std::exception, so it has to end up in the handler that logs an unknown
    // one and passes it on.
    struct Unlesbar : Fall {
        IFeldWerteIterator* getFeldWerteIterator() override { throw 42; }
    } unlesbar;
    // Keeps lower levels out, so that the list below is exact. One log serves both calls, as
    // neither clears it.
    Protokoll fehler(Protokoll::ERROR);

    EXPECT_THROW(validator.checkAll(unlesbar, bedingungen, befunde, modus, fehler), int);
    EXPECT_THROW(validator.check(unlesbar, {}, bedingungen, befunde, modus, fehler), int);
    EXPECT_THAT(fehler.zeilen,
                ElementsAre("ERROR Unbekannte exception in Validator_wuxo_77_2011::checkAll().",
                            "ERROR Unbekannte exception in Validator_wuxo_77_2011::check()."));
}

TEST_F(Validator, WritesEachCallAsATestCaseAtDebugLevel) {
    // Ends in the middle of a tag: each test adds the method name in its quotes and what must
    // follow, and zeilenNach matches all of it as the start of the line.
    const std::string kopf = "DEBUG Validierungsergebnis (wuxo_77_2011 1.5.12.8.13):  '"
                             R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName=)";
    const std::string name = R"(name="/[]/KAFU[1]/AnlKAFU801[]/6000016[1]")";
    const auto mitBefund =
        HasSubstr("<Fehler " + name + R"( meldungsart="Fehler" id="600035" regel="Kafu_600035")");
    fall.entferne("6000016");

    EXPECT_THAT(checkAll(), ElementsAre("600035 6000016/1.1"));
    EXPECT_THAT(zeilenNach(kopf + R"("checkAll"><ApplBed)"), ElementsAre(mitBefund));

    EXPECT_THAT(check({"6000016"}), ElementsAre("600035 6000016/1.1"));
    // A partial check opens its record with the relevant fields, a full one with the conditions.
    EXPECT_THAT(zeilenNach(kopf + R"("check"><Feld )" + name), ElementsAre(mitBefund));

    fall.setze("9999999", "1");
    EXPECT_ANY_THROW(checkAll());
    // The record is written even when the check throws, with an empty result.
    EXPECT_THAT(zeilenNach(kopf), ElementsAre(HasSubstr("<Ergebnis></Ergebnis>")));

    fall.entferne("9999999");
    // With the debug level switched off the findings must stay the same.
    protokoll = Protokoll(Protokoll::INFO);
    EXPECT_THAT(checkAll(), ElementsAre("600035 6000016/1.1"));
}

} // namespace
