#include "runtime/engine/TestfallProtokoll.h"

#include "runtime/engine/ErgebnisFacade.h"
#include "tests/testregelwerk/Testlauf.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using testhilfen::Protokoll;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string KOPF = "DEBUG Validierungsergebnis (test_TEST_2011 1.0):  '";

struct Testfall : testing::Test {
    void schreibe(ILogger& logger) {
        const TestfallProtokoll testfall(&lauf.fall, &relevante, &lauf.bedingungen, &wrapper, &lauf.modus,
                                         &logger, lauf.meta.sicht(), false);
    }

    testhilfen::Testlauf lauf;
    PruefErgebnisWrapper wrapper{&lauf.befunde, lauf.meta.sicht()};
    const FeldSchluessel posten{"posten.4"};
    const std::set<FeldSchluessel> relevante{posten};
    Protokoll protokoll;
};

TEST_F(Testfall, IsOneLineThatNoValueCanBreakOutOf) {
    lauf.fall = {{"fremd@3", "1"}, {"text", "A & B\"/><x\n>"}};
    lauf.bedingungen["Neu"] = nullptr;
    lauf.modus.darstellungsInformation.setWert("DezimalTrenner", ",");
    lauf.modus.maxAnzahlWerteFehler = 7;
    lauf.modus.aktuellesDatumFuerTest = {2014, 3, 5};
    wrapper.addHinweis("R", "1", posten, posten, "Betrag $posten/1.4$ $$ fehlt", false);

    schreibe(protokoll);
    EXPECT_THAT(lauf.befunde.kurz(), ElementsAre("1 posten/1.4"));
    EXPECT_THAT(
        protokoll.zeilen,
        ElementsAre(
            KOPF +
            R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
            R"(<Feld name="/[]/F[1]/G[]/posten[4]"/><ApplBed appl="Neu"/>)"
            R"(<DarstellungsInfo DezimalTrenner="," />)"
            R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" maxAnzahlWerteFehler="7" )"
            R"(maxAnzahlAuslassungsFehler="0" aktuellesDatumFuerTest="05.03.2014"/>)"
            R"(<Daten><Feld name="/[3]/[1]/[1]" wert="1"/>)"
            R"(<Feld name="/[]/F[1]/G[]/text[1]" wert="A &amp; B&quot;/>&lt;x&#10;>"/></Daten>)"
            R"(<Ergebnis><Fehler name="/[]/F[1]/G[]/posten[4]" meldungsart="Hinweis" id="1" regel="R" )"
            R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="Betrag $/[]/F[1]/G[]/posten[4]$ $$ fehlt"/>)"
            R"(</Ergebnis></Testfall>')"));
}

TEST_F(Testfall, LetsNoExceptionOut) {
    wrapper.addFehler("R", "1", posten, posten, "$kein/Schluessel$", true);
    schreibe(protokoll);
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre(KOPF + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: "));

    struct : Protokoll {
        void debug(const std::string&) override { throw std::runtime_error("voll"); }
    } defekt;
    EXPECT_NO_THROW(schreibe(defekt));
}

TEST_F(Testfall, OfTheNewInterfaceUsesTheKeyTextsThatWereHandedOut) {
    DatenImpl werte;
    werte.addWert(IdentifierImpl("/F/G/text", 1, 2, -2), "a ");
    DatenWrapper daten(&werte);
    ErgebnisFacade befunde;
    ErgebnisWrapper ergebnis(&befunde);
    const std::set<const IIdentifier*> keine;
    {
        const TestfallProtokoll testfall(&daten, &keine, &lauf.bedingungen, &ergebnis, &lauf.modus,
                                         &protokoll, lauf.meta.sicht(), true);
        lauf.erzeugeCommand(nullptr).validiereNeueSchnittstelle(&daten, {}, &ergebnis);
    }
    EXPECT_EQ(befunde.getAnzahlFehler(FehlerTyp::WERT_FEHLER), 1);
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre(AllOf(HasSubstr(R"(<Daten><Feld name="/[]/F[1]/G[]/text[2]" wert="a "/>)"),
                                  HasSubstr("Der Wert des Feldes '$/[]/F[1]/G[]/text[2]$' darf"))));
}

} // namespace
} // namespace orvaskrules_18_0
