/*
 * Runs the validation of entered values against a small test rule set and compares findings, log
 * lines and return values. A run first checks indices and values formally, then decides from its
 * mode and the errors found whether the rules start. Further tests cover partial checks, which
 * limit the values tested, the interface that uses paths as field names, and the sorted value
 * store that feeds a run.
 */
#include "runtime/engine/CheckCommand.h"

#include "runtime/base/Exceptions.h"
#include "runtime/engine/DatenImpl.h"
#include "runtime/engine/ErgebnisFacade.h"
#include "tests/testregelwerk/Testlauf.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using testhilfen::Befund;
using testhilfen::Fall;
using testhilfen::Testlauf;
using testing::ElementsAre;
using Id = IdentifierImpl;
using Indices = std::vector<int>;
using enum Pruefungsart;

constexpr char TEST_IDNR[] = "02476291358";

TEST(FormalePruefung, ReportsTheFirstFailureOfAValue) {
    using enum WertStatus;
    // The table shows the order of the checks, since several entries break more than one rule.
    // "text/4.100" exceeds both limits but is reported for its number, "text/3.100@1" for its line
    // before its USB, and " a\t" for its character before its leading blank. A key without numbers
    // means 1.1. A wrong index makes the value count as empty and a bad text makes it invalid,
    // whereas the test number is reported and still counts as present.
    const std::tuple<const char*, const char*, const char*, WertStatus, const char*> faelle[] = {
        {"tief", "", "falscheAnzahlIndices", LEER,
         "Für das Feld 'tief' wurden 2 Indices spezifiziert, aber 3 Indices erwartet."},
        {"text/0.100", "", "zuKleineLfdNummer", LEER,
         "Das Feld '$text$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
        {"text/4.0", "", "zuKleineZeile", LEER, "Das Feld '$text$' hat eine ungültige Zeilennummer."},
        {"text/4.100", "", "zuGrosseLfdNummer", LEER,
         "Laufende Nummer für das Feld '$text/4.100$' ist größer als die maximal erlaubte laufende Nummer."},
        {"text/3.100@1", "", "zuGrosseZeile", LEER,
         "Zeilenangabe für das Feld '$text/3.100@1$' ist größer als die maximal erlaubte Zeilenangabe."},
        {"text@1", "", "usbAngegebenBeiMaxUsbNull", LEER,
         "Für das Feld '$text/1.1@1$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
        {"usbBetrag", "", "keinUsbAngegeben", LEER,
         "Für das Feld '$usbBetrag/1.1$' wurde kein USB angegeben."},
        {"usbBetrag@0", "", "zuKleinerUsb", LEER, "Das Feld '$usbBetrag$' hat einen ungültigen USB."},
        {"usbBetrag@10", "", "zuGrosserUsb", LEER,
         "Der angegebene USB für das Feld '$usbBetrag/1.1@10$' ist größer als der maximal erlaubte USB."},
        {"text/3.99", "", "feldLeer", UNGUELTIG,
         "Der Wert des Feldes '$text/3.99$' darf kein Leerstring sein."},
        {"text", " a\t", "ZeichenNichtImZeichensatz", UNGUELTIG,
         "Das Feld '$text/1.1$' enthält ein oder mehrere ungültige Zeichen."},
        {"text", " ", "fuehrendesBlank", UNGUELTIG,
         "Der Wert des Feldes '$text/1.1$' darf nicht mit einem Leerzeichen beginnen."},
        {"text", "ä ", "nachfolgendesBlank", UNGUELTIG,
         "Der Wert des Feldes '$text/1.1$' darf nicht mit einem Leerzeichen enden."},
        {"betrag", "01,00", "zahlHatFuehrendeNullen", UNGUELTIG,
         "Im Feld '$betrag/1.1$' sind führende Nullen nicht zulässig."},
        {"idnr", TEST_IDNR, "testIDNummer", VORHANDEN,
         "Feld '$idnr/1.1$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    };
    for (const auto& [text, wert, code, status, meldung] : faelle) {
        SCOPED_TRACE(code);
        const FeldSchluessel schluessel(text);
        Testlauf lauf({{text, wert}});
        // The status is asked from inside a rule, because that is where RegelBasis is at hand.
        EXPECT_EQ(lauf.frage([&](RegelBasis& r) {
            return r.getWertStatus(erzeugeIdentifierAusFeldSchluessel(schluessel));
        }),
                  status);
        // Exactly one finding may appear, so the checks stop at the first failure of a value.
        EXPECT_THAT(lauf.befunde.alle,
                    ElementsAre(Befund{true, "formalePruefung", code, schluessel.toString(), meldung, true}));
    }
}

TEST(CheckCommand, DecidesWhetherTheRulesRun) {
    const Fall vierFehler{{"text.1", ""}, {"text.2", ""}, {"text.3", ""}, {"text.4", ""}};
    // A maximum of 0 sets no limit. Otherwise the run ends once the number of errors reaches it,
    // but this is decided after the formal check: with a limit of 3 all four errors are still
    // reported, and the log names 4. Under HINWEIS the formal errors are neither reported nor
    // counted, so the rules start even in the mode that stops on errors. The finding for the test
    // number does not stop that mode either.
    const struct {
        Fall fall;
        Pruefungsart art;
        long maximum;
        Regelart regelart;
        std::size_t befunde;
        const char* letzteZeile;
    } faelle[] = {
        {vierFehler, gesamtPruefung, 0, Regelart::ALLE, 4, "Starte alleRegeln"},
        {{},
         nurFormalOhnePflichtFeldPruefung,
         0,
         Regelart::ALLE,
         0,
         "Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {vierFehler, gesamtPruefungMitAbbruchBeiFormalenFehlern, 0, Regelart::ALLE, 4,
         "Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"},
        {{{"idnr", TEST_IDNR}},
         gesamtPruefungMitAbbruchBeiFormalenFehlern,
         0,
         Regelart::ALLE,
         1,
         "Starte alleRegeln"},
        {vierFehler, gesamtPruefungMitAbbruchBeiFormalenFehlern, 1, Regelart::HINWEIS, 0,
         "Starte alleRegeln"},
        {vierFehler, gesamtPruefung, 5, Regelart::FEHLER, 4, "Starte alleRegeln"},
        {vierFehler, gesamtPruefung, 4, Regelart::ALLE, 4,
         "Ende der Plausibilitätsprüfung, da maximale Anzahl <4> Fehler gefunden"},
        {vierFehler, gesamtPruefung, 3, Regelart::ALLE, 4,
         "Ende der Plausibilitätsprüfung, da maximale Anzahl <4> Fehler gefunden"},
    };
    for (const auto& fall : faelle) {
        // The pointer difference is the index of the case, which identifies it in a failure
        // message.
        SCOPED_TRACE(&fall - faelle);
        Testlauf lauf(fall.fall);
        lauf.modus.pruefungsart = fall.art;
        lauf.modus.maxAnzahlWerteFehler = fall.maximum;
        lauf.modus.regelart = fall.regelart;
        // starte tells whether the rules ran, which must agree with the last line of the log.
        EXPECT_EQ(lauf.starte(), fall.letzteZeile == std::string("Starte alleRegeln"));
        EXPECT_EQ(lauf.befunde.alle.size(), fall.befunde);
        EXPECT_EQ(lauf.protokoll.zeilen.back(), std::string("INFO ") + fall.letzteZeile);
    }
}

TEST(CheckCommand, AnUnknownFieldEndsTheRunWithoutFindingsUnlessItIsIgnored) {
    // The empty betrag sorts before the unknown field, so a check that reported as it went would
    // already have delivered a finding when the exception comes.
    const Fall fall{{"betrag", ""}, {"fremd", "1"}, {"text", ""}};
    Testlauf streng(fall);
    EXPECT_THROW(streng.starte(), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THAT(streng.befunde.alle, ElementsAre());
    EXPECT_EQ(streng.protokoll.zeilen.back(), "ERROR Undefiniertes Feld <fremd> spezifiziert.");

    Testlauf nachsichtig(fall, {.ignoriereUnbekannteFelder = true});
    EXPECT_TRUE(nachsichtig.starte());
    EXPECT_THAT(nachsichtig.befunde.kurz(), ElementsAre("feldLeer betrag/1.1", "feldLeer text/1.1"));
}

TEST(CheckCommand, APartialCheckTestsAllIndicesButOnlyRelevantValues) {
    Testlauf lauf({{"betrag", ""}, {"summe.2", ""}, {"text.4", ""}, {"text.5", ""}});
    // Values are tested for the relevant fields alone, so the empty betrag and text.5 go
    // unreported. The bad line of summe is reported although summe is not relevant.
    EXPECT_TRUE(lauf.nur({"text.4", "text.7", "posten/2.3"}).starte());
    EXPECT_THAT(lauf.befunde.kurz(), ElementsAre("zuGrosseZeile summe/1.2", "feldLeer text/1.4"));
    EXPECT_EQ(lauf.relevanteFelder,
              (Testlauf::RelevanteFelder{{"posten", {"posten", 2, 3, -2}}, {"text", {"text", 1, 0, -2}}}));
    EXPECT_THROW(lauf.nur({"fremd"}).starte(), FeldInRegelMengeNichtDefiniertException);
}

TEST(CheckCommand, TheNewInterfaceTakesAndGivesPaths) {
    DatenImpl daten;
    // The second index is an instance number that must lie between 1 and 4, so 0 and 5 each bring
    // a finding. The last two values name the same place, once by path and once by plain name, and
    // the rule's message shows the latter's 3,00.
    daten.addWert(Id("/F/N/tief", Indices{1, 0, 1}, -2), "1,00");
    daten.addWert(Id("/F/N/tief", Indices{1, 5, 1}, -2), "1,00");
    daten.addWert(Id("/F/N/tief", Indices{1, 4, 2}, -2), "2,00");
    daten.addWert(Id("tief", Indices{1, 4, 2}, -2), "3,00");
    const Id relevant("/F/N/tief", Indices{0, 0, 0}, -2);
    const auto regel = [](RegelBasis& r) {
        // The rule works with plain names and full indices. In the result the field reference has
        // become a path with its numbers, and the .Wert reference the value itself.
        r.addFehler("summe", {-2, 1, 1}, "1", "$tief@-2@1@4@2$ $tief@-2@1@4@2.Wert$");
    };

    Testlauf lauf;
    ErgebnisFacade ganz, teilweise;
    lauf.erzeugeCommand(regel).validiereNeueSchnittstelle(&daten, {}, &ganz);
    // Zero indices in the relevant field must not narrow the check: the partial run has to give
    // the same three lines as the full one.
    lauf.erzeugeCommand(regel).teilvalidiereNeueSchnittstelle(&daten, {&relevant}, {}, &teilweise);
    for (const ErgebnisFacade* ergebnis : {&ganz, &teilweise}) {
        std::vector<std::string> zeilen;
        for (const ErgebnisEintrag& eintrag : ergebnis->getErgebnisse())
            zeilen.push_back(eintrag.regelId + " " + eintrag.feld.getName() + ": " + eintrag.text);
        EXPECT_THAT(zeilen,
                    ElementsAre("formalePruefung /F/N/tief: Die Instanznummer für Kontext '/F/N' wurde mit 0 "
                                "spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.",
                                "formalePruefung /F/N/tief: Die Instanznummer für Kontext '/F/N' wurde mit 5 "
                                "spezifiziert, es sind aber maximal 4 erlaubt.",
                                "/F/G/Probe /F/G/summe: $/F/N/tief/1.2$ 3,00"));
    }
}

TEST(DatenImpl, SortsItsValuesAndKeepsTheFirstOfTwo) {
    DatenImpl daten;
    for (const auto& [feld, wert] : {std::pair{Id("b", 1, 1, 1), "4"},
                                     {Id("b", 1, 2, -2), "2"},
                                     {Id("a", 1, 1, -2), "1"},
                                     {Id("b", 1, 2, -2), "zu spät"},
                                     {Id("b", 1, 10, -2), "3"}})
        daten.addWert(feld, wert);
    EXPECT_EQ(daten.getWert(Id("b", 1, 2, -2)), "2");
    // A value that was not added reads as an empty text.
    EXPECT_EQ(daten.getWert(Id("b", 1, 3, -2)), "");

    std::string werte;
    FeldWerteIteratorWrapper iterator(nullptr, daten.getIterator());
    for (; iterator.isValid(); iterator.next())
        werte += iterator.aktuellerWert();
    EXPECT_EQ(werte, "1234");
    // The loop has left the iterator past the end, where isValid is false and reading an element
    // throws.
    EXPECT_THROW(iterator.aktuellesElement(), std::runtime_error);
}

} // namespace
} // namespace orvaskrules_18_0
