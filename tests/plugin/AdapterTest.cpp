#include "plugin/adapter/QRXLoggerAdapter.h"
#include "plugin/adapter/QRXPruefErgebnisAdapter.h"
#include "plugin/adapter/QRXSteuerfalldatenAdapter.h"
#include "ruleset/frame/Validator_wuxo_77_2011.h"
#include "tests/support/HostFall.h"
#include "tests/support/HostProtokoll.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using namespace checkKafu2011;
using namespace testhilfen;
using orvaskrules_18_0::FehlerTyp;
using orvaskrules_18_0::IFeldWerteIterator;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StrEq;
using testing::ThrowsMessage;
using wuxo::data::SteuerFallFeldWerteIterator;
using wuxo::logger::Stufe;

TEST(LoggerAdapter, TracesAtTheDebugLevelButAnswersForTheInfoLevel) {
    QRXLoggerAdapter adapter(wuxo::logger::Logger::getInstance("L"));
    const auto schreibeAlles = [&](Stufe stufe) {
        HostProtokoll protokoll(stufe);
        adapter.trace("t");
        adapter.debug("d");
        adapter.info("i");
        adapter.warn("w");
        adapter.error("e");
        adapter.fatal("f");
        EXPECT_EQ(adapter.isTraceEnabled(), stufe <= Stufe::info);
        return protokoll.zeilen;
    };
    EXPECT_THAT(schreibeAlles(Stufe::debug), ElementsAre("DEBUG L: t", "DEBUG L: d", "INFO L: i", "WARN L: w",
                                                         "ERROR L: e", "FATAL L: f"));
    EXPECT_THAT(schreibeAlles(Stufe::info),
                ElementsAre("INFO L: i", "WARN L: w", "ERROR L: e", "FATAL L: f"));
    EXPECT_THAT(schreibeAlles(Stufe::fatal), ElementsAre("FATAL L: f"));
}

TEST(LoggerAdapter, AMissingLoggerIsSilent) {
    const HostProtokoll protokoll;
    QRXLoggerAdapter adapter(nullptr);
    adapter.trace("t");
    adapter.fatal("f");
    EXPECT_FALSE(adapter.isTraceEnabled());

    const HostLogger logger(static_cast<wuxo::logger::Logger*>(nullptr));
    logger.methode("m()").ende();
    logger.destruktor("~m()");
    logger.mark("a", "b");
    logger.warn("w");
    logger.error("e");
    EXPECT_THAT(protokoll.zeilen, IsEmpty());
}

class FallAdapter : public testing::Test {
protected:
    static std::vector<std::string> durchlaufe(IFeldWerteIterator& iterator) {
        std::vector<std::string> werte;
        for (std::string wert; iterator.isValid(); iterator.next()) {
            iterator.getWert(wert);
            werte.push_back(iterator.getFeldSchluessel().toString() + "=" + wert);
        }
        return werte;
    }

    wuxo_77_2011::Validator_wuxo_77_2011 validator;
    wuxo::WuxoPruefErgebnis ergebnis;
};

TEST_F(FallAdapter, OnlyTheFirstWalkReportsTheUnknownFieldsThatEveryWalkSkips) {
    auto fall =
        hostFall({{"1/2.3@4", "?"}, {"6000016", "a"}, {"6000016x", "?"}, {"6007014.2@5", "b"}, {"z", "?"}});
    fall.setWert({"", 1, 1}, "?", false);
    QRXSteuerfalldatenAdapter adapter(fall, validator, ergebnis);

    for (int lauf = 0; lauf < 2; ++lauf)
        EXPECT_THAT(durchlaufe(*std::unique_ptr<IFeldWerteIterator>(adapter.getFeldWerteIterator())),
                    ElementsAre("6000016/1.1=a", "6007014/1.2@5=b"));

    ASSERT_THAT(kurz(ergebnis),
                ElementsAre("formalePruefung 10061 /1.1", "formalePruefung 10061 1/2.3@4",
                            "formalePruefung 10061 6000016x/1.1", "formalePruefung 10061 z/1.1"));
    EXPECT_EQ(ergebnis.getMeldungen()[0].text,
              "Das angegebene Feld wird im angegebenen Veranlagungszeitraum bzw. "
              "bei der angegebenen Veranlagungsart nicht unterstützt.");
}

TEST_F(FallAdapter, ReadsAValueWithOrWithoutItsUsbNumber) {
    auto fall = hostFall({{"a/2.3", "ohne"}, {"a/2.3@4", "mit"}});
    QRXSteuerfalldatenAdapter adapter(fall, validator, ergebnis);
    std::string wert;
    adapter.getWert(FeldSchluessel("a/2.3@4"), wert);
    EXPECT_EQ(wert, "mit");

    const HostProtokoll protokoll;
    adapter.getWert(FeldSchluessel("a/2.3"), wert);
    const std::string logger = "DEBUG wuxo.wuxoqrx.QRXSteuerfalldatenAdapter: ";
    EXPECT_THAT(protokoll.zeilen, ElementsAre(logger + "-> QRXSteuerfalldatenAdapter::getWert()",
                                              logger + "Feldwert fuer Feldschluessel (a, 2, 3): ohne",
                                              logger + "<- QRXSteuerfalldatenAdapter::getWert()"));
}

TEST_F(FallAdapter, WithoutAResultObjectNothingIsSkipped) {
    const wuxo::data::FeldWerte werte = {{{-1, "fremd", 0, 0}, "a"}};
    SteuerFallFeldWerteIterator iterator;
    iterator.beginne(werte);
    QRXFeldWerteIteratorAdapter adapter(iterator, validator, nullptr);

    EXPECT_THAT(durchlaufe(adapter), ElementsAre("fremd/1.1=a"));
    EXPECT_THAT(
        [&] { adapter.getFeldSchluessel(); },
        ThrowsMessage<std::runtime_error>(StrEq(
            "QRXFeldWerteIteratorAdapter::getFeldSchluessel() aufgerufen, obwohl isValid() false ist.")));
    std::string wert;
    EXPECT_THROW(adapter.getWert(wert), std::runtime_error);
}

TEST_F(FallAdapter, AFailureOfTheHostsIteratorIsNamedAndAbandonsTheWalk) {
    struct : SteuerFallFeldWerteIterator {
        const wuxo::FeldSchluessel& getFeldSchluessel() const override { throw std::logic_error("kaputt"); }
    } iterator;
    const auto fall = hostFall({{"6000016", "a"}});
    iterator.beginne(fall.getWerte());

    EXPECT_THAT(
        [&] { QRXFeldWerteIteratorAdapter(iterator, validator, &ergebnis).getFeldSchluessel(); },
        ThrowsMessage<std::runtime_error>(StrEq(
            "FeldSchluessel konnte vom Wuxo-SteuerFallFeldWerteIterator nicht abgefragt werden: kaputt")));
    EXPECT_EQ(iterator.zustand, SteuerFallFeldWerteIterator::Zustand::abgebrochen);
}

class ErgebnisAdapter : public testing::Test {
protected:
    struct XPaths : wuxo::service::WuxoXPathMappingService {
        std::string getXPath(const wuxo::FeldSchluessel& feld) override {
            gefragt.push_back(feld.toString());
            const auto eintrag = pfade.find(feld.toString());
            return eintrag == pfade.end() ? "" : eintrag->second;
        }

        std::map<std::string, std::string> pfade = {{"Name/1.2", "/A/B[1]"},
                                                    {"_b2/3.4", "/C"},
                                                    {"X/2147483647.1", "/D"},
                                                    {"Wild/1.1", "$&\\1///$Wild/1.1$/"}};
        std::vector<std::string> gefragt;
    } xpaths;
    wuxo::WuxoPruefErgebnis ergebnis;
    QRXPruefErgebnisAdapter adapter{ergebnis, &xpaths, wuxo::TESTMERKER_NICHT_GESETZT};
};

TEST_F(ErgebnisAdapter, TurnsReferencesIntoXPaths) {
    const struct {
        const char* zeigt;
        const char* text;
        const char* erwartet;
        std::vector<std::string> gefragt;
    } zeilen[] = {
        {"one reference", "Feld $Name/1.2$ fehlt", "Feld $/A/B[1]$ fehlt", {"Name/1.2"}},
        {"the last one first, each once",
         "$Name/1.2$\n$_b2/03.4$$Name/1.2$",
         "$/A/B[1]$\n$/C$$/A/B[1]$",
         {"Name/1.2", "_b2/3.4"}},
        {"no references",
         "$6000601/1.1$ $Name$ $Name/1$ $Name/1.2@3$ $Na me/1.2$ $Name/1.2",
         "$6000601/1.1$ $Name$ $Name/1$ $Name/1.2@3$ $Na me/1.2$ $Name/1.2",
         {}},
        {"a shared dollar sign", "$_b2/3.4$Name/1.2$", "$_b2/3.4$/A/B[1]$", {"Name/1.2"}},
        {"the same reference sharing a dollar sign, from the start",
         "$Name/1.2$Name/1.2$ $Name/1.2$Name/1.2$Name/1.2$",
         "$/A/B[1]$Name/1.2$ $/A/B[1]$Name/1.2$/A/B[1]$",
         {"Name/1.2"}},
        {"a reference that lost a dollar sign to a later one",
         "$Name/1.2$_b2/3.4$Name/1.2$",
         "$/A/B[1]$_b2/3.4$/A/B[1]$",
         {"Name/1.2"}},
        {"the host's first gap ends it",
         "$_b2/3.4$ $Fremd/1.1$ $Name/1.2$",
         "$_b2/3.4$ $Fremd/1.1$ $/A/B[1]$",
         {"Name/1.2", "Fremd/1.1"}},
        {"too many digits", "$Name/1.2$ $Name/4294967296.1$", "$/A/B[1]$ $Name/4294967296.1$", {"Name/1.2"}},
        {"numbers beyond the host's keys",
         "$Name/1.2$ $X/2147483648.1$ $X/1.2147483648$ $X/2147483647.1$",
         "$/A/B[1]$ $X/2147483648.1$ $X/1.2147483648$ $/D$",
         {"X/2147483647.1", "Name/1.2"}},
        {"an XPath is literal", "a/$Wild/1.1$", "a/$$&\\1///$Wild/1.1$/$", {"Wild/1.1"}},
        {"three slashes in the message", "a///b", "a$b", {}},
        {"no text", "", "", {}},
    };
    for (const auto& zeile : zeilen) {
        xpaths.gefragt.clear();
        EXPECT_EQ(adapter.ersetzeFeldnamen(zeile.text), zeile.erwartet) << zeile.zeigt;
        EXPECT_EQ(xpaths.gefragt, zeile.gefragt) << zeile.zeigt;
    }
    EXPECT_EQ(QRXPruefErgebnisAdapter(ergebnis, nullptr, "").ersetzeFeldnamen("$Name/1.2$///"),
              "$Name/1.2$///");
}

TEST_F(ErgebnisAdapter, LogsHowFarTheRewritingCame) {
    const HostProtokoll protokoll;
    adapter.ersetzeFeldnamen("$Fremd/1.1$ $Name/1.2$");
    const std::string logger = " wuxo.wuxoqrx.QRXPruefErgebnisAdapter: ";
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG" + logger + "-> QRXPruefErgebnisAdapter::ersetzeFeldnamen()",
                            "DEBUG" + logger + "Alter Text: $Fremd/1.1$ $Name/1.2$",
                            "DEBUG" + logger + "Ersetze '\\$Name/1.2\\$' durch '////A/B[1]///'.",
                            "ERROR" + logger +
                                "Konnte Feldnamen 'Fremd' nicht durch einen XPath-Ausdruck ersetzen, "
                                "da der Mapping-Service keinen Ausdruck zurueckgegeben hat."));
}

TEST_F(ErgebnisAdapter, LogsAMessageThatQuotesALineBreakOnOneLine) {
    const HostProtokoll protokoll;
    adapter.addFehler("R", "F", FeldSchluessel("a"), FeldSchluessel("a"), "'x\ny' $Name/1.2$", true);
    EXPECT_EQ(ergebnis.getMeldungen().at(0).text, "'x\ny' $/A/B[1]$");
    const std::string logger = " wuxo.wuxoqrx.QRXPruefErgebnisAdapter: ";
    EXPECT_THAT(
        protokoll.zeilen,
        IsSupersetOf({"DEBUG" + logger + "Alter Text: 'x&#10;y' $Name/1.2$",
                      "DEBUG" + logger + "Neuer Text: 'x&#10;y' $/A/B[1]$",
                      "DEBUG" + logger +
                          "Fuege folgenden Fehler hinzu: regelId = R, fehlerId = F, FeldSchluessel = a, "
                          "Fehlertext = 'x&#10;y' $/A/B[1]$"}));
}

TEST_F(ErgebnisAdapter, ForwardsEveryFindingAndCountsTheErrorsAsValueErrors) {
    const FeldSchluessel zweites("anderes");
    adapter.addFehler("R1", "F1", FeldSchluessel("a/2.3@4"), zweites, "$Name/1.2$", false);
    adapter.addHinweis("R2", "F2", FeldSchluessel("b"), zweites, "$_b2/3.4$", true);

    ASSERT_THAT(kurz(ergebnis), ElementsAre("R1 F1 a/2.3@4", "R2 F2 b/1.1"));
    EXPECT_EQ(ergebnis.getMeldungen()[0].text, "$/A/B[1]$");
    EXPECT_EQ(ergebnis.getMeldungen()[1].text, "$/C$");
    EXPECT_EQ(ergebnis.getMeldungen()[1].art, wuxo::WuxoPruefErgebnis::Art::hinweis);
    EXPECT_EQ(adapter.getAnzahlFehler(FehlerTyp::WERT_FEHLER), 1);
    EXPECT_EQ(adapter.getAnzahlFehler(FehlerTyp::AUSLASSUNGS_FEHLER), 0);
}

TEST_F(ErgebnisAdapter, OnlyATestCaseMayHoldATestIdentificationNumber) {
    const std::pair<const char*, int> zeilen[] = {
        {wuxo::TESTMERKER_NICHT_GESETZT, 2}, {"000000000", 2}, {"700000004", 1}};
    for (const auto& [testmerker, fehler] : zeilen) {
        wuxo::WuxoPruefErgebnis meldungen;
        QRXPruefErgebnisAdapter mitMerker(meldungen, nullptr, testmerker);
        const FeldSchluessel feld("a");
        mitMerker.addFehler("R", "testIDNummer", feld, feld, "", true);
        mitMerker.addFehler("R", "ungueltigeIDNummer", feld, feld, "", true);
        mitMerker.addHinweis("R", "testIDNummer", feld, feld, "", true);
        EXPECT_EQ(mitMerker.getAnzahlFehler(FehlerTyp::WERT_FEHLER), fehler) << testmerker;
        EXPECT_EQ(std::ssize(meldungen.getMeldungen()), fehler + 1) << testmerker;
    }
}

} // namespace
