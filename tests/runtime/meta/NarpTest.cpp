/*
 * Checks the default data store, result collector and logger that stand between a caller and an
 * assignment. Given a delegate or target, they pass calls on to it; the store and the logger also
 * work without one. The tests observe the effect through the helper classes, as lists of text
 * lines.
 */
#include "runtime/meta/zuordnung/Narp.h"

#include "tests/runtime/meta/Modell.h"
#include "tests/runtime/meta/TestQuelldatenart.h"
#include "tests/support/Protokoll.h"

#include <gmock/gmock.h>

namespace {

using namespace testhilfen;
using testing::ElementsAre;

// getIterator hands over a raw pointer that the caller owns, so it goes into a unique_ptr at once.
std::vector<std::string> inhalt(const IDaten& daten) {
    std::vector<std::string> zeilen;
    for (const std::unique_ptr<IDatenIterator> i(daten.getIterator()); i->isValid(); i->next())
        zeilen.push_back(alsText(i->getIdentifier()) + '=' + i->getWert());
    return zeilen;
}

// The order of these calls is the order of the lines that both logger tests expect.
void schreibeJedeStufe(ILogger& logger) {
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
}

TEST(NarpDaten, KeepsTheFirstValueOfEachInstance) {
    const IdentifierImpl feld("/Q/a", 1, 2, KEIN_USB);
    const IdentifierImpl mitUsb("/Q/a", 1, 2, 3);
    NarpDatenImpl daten;
    EXPECT_EQ(daten.getWert(feld), "");
    EXPECT_THAT(inhalt(daten), ElementsAre());

    daten.addWert(mitUsb, "usb");
    daten.addWert(feld, "erster");
    daten.addWert(feld, "zweiter");
    // The second value for the same instance is ignored. The USB number makes a separate instance,
    // listed after the one without it although it was added first.
    EXPECT_THAT(inhalt(daten), ElementsAre("/Q/a[1,2]=erster", "/Q/a[1,2]@3=usb"));
    EXPECT_EQ(daten.getFeldSchluesselText(mitUsb), "/[3]/Q[1]/a[2]");
}

TEST(NarpDaten, WithADelegateOnlyForwards) {
    struct Fremde : NarpDatenImpl {
        std::string getFeldSchluesselText(const IIdentifier&) const override { return "fremd"; }
    } fremde;
    const IdentifierImpl feld("a", 1, 1, KEIN_USB);
    fremde.addWert(feld, "fremder");
    NarpDatenImpl daten(static_cast<const IDaten*>(&fremde));
    // This value must stay invisible: reading and iterating go to the delegate, and adding throws.
    daten.setWerte({{feld, "eigener"}});

    EXPECT_TRUE(daten.hatDelegate());
    EXPECT_EQ(daten.getWert(feld), "fremder");
    EXPECT_EQ(daten.getFeldSchluesselText(feld), "fremd");
    EXPECT_THAT(inhalt(daten), ElementsAre("a[1,1]=fremder"));
    EXPECT_THAT([&] { daten.addWert(feld, "neu"); },
                scheitertMit("NarpDatenImpl enthält ein Delegate und es wurde addWert aufgerufen."));
}

TEST(NarpErgebnis, DropsFindingsAboutTestNumbers) {
    const IdentifierImpl feld("a", 1, 1, KEIN_USB);
    FehlerIds ziel;
    NarpErgebnisImpl ergebnis(&ziel);
    // The receiver deletes the identifiers, so each call gets fresh clones. Of four findings the
    // two about the test number vanish; of the rest, only the hint is a WERT_FEHLER.
    for (const char* id : {"testIDNummer", "100"}) {
        ergebnis.addHinweis("Regel", id, feld.clone(), nullptr, "", FehlerTyp::WERT_FEHLER);
        ergebnis.addFehler("Regel", id, feld.clone(), feld.clone(), "", FehlerTyp::AUSLASSUNGS_FEHLER);
    }
    EXPECT_THAT(ziel.ids, ElementsAre("Hinweis 100", "100"));
    EXPECT_EQ(ergebnis.getAnzahlFehler(FehlerTyp::WERT_FEHLER), 1);
}

TEST(NarpLogger, WritesWarningsAndWorseToStandardError) {
    NarpLoggerImpl logger;
    testing::internal::CaptureStderr();
    schreibeJedeStufe(logger);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::w\nERROR::e\nFATAL::f\n");
}

TEST(NarpLogger, ForwardsEveryLineButKeepsTheLevelsOfItsStart) {
    Protokoll protokoll(Protokoll::INFO);
    NarpLoggerImpl logger(&protokoll);
    // The levels were read at construction, so isDebugEnabled stays false although the target now
    // takes trace lines. The lines themselves are forwarded regardless.
    protokoll = Protokoll(Protokoll::TRACE);
    schreibeJedeStufe(logger);

    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG d", "INFO i", "TRACE t", "WARN w", "ERROR e", "FATAL f"));
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_FALSE(logger.isDebugEnabled());
}

} // namespace
