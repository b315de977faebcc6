/*
 * Runs small rule bodies through Testlauf and checks what they leave behind: findings in
 * lauf.befunde and lines in lauf.protokoll. A test first sets values, modus or bedingungen, then
 * starte hands a RegelBasis to the body, and the collected results are compared afterwards. A
 * Tupel holds the USB number first, then the middle index and the line, with -2 for a field
 * without a USB number; IdentifierImpl takes the same numbers with the USB number last.
 */
#include "runtime/base/Exceptions.h"
#include "runtime/rules/RegelBasis.h"
#include "tests/testregelwerk/Testlauf.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using testhilfen::Befund;
using testhilfen::Testlauf;
using testing::ElementsAre;

TEST(Meldungen, CarryTheRuleAndItsKind) {
    Testlauf lauf;
    lauf.protokoll = testhilfen::Protokoll();
    // The first finding still belongs to the rule Probe that the harness has set; setzeRegel
    // applies to the two after it, so its place between them matters. Without a FehlerTyp a
    // finding is a value error, hence true in the first Befund and false in the second.
    lauf.starte([](RegelBasis& r) {
        r.addFehler("posten", {-2, 1, 4}, "1", "Fehler");
        r.setzeRegel("/F/G/Tipp", Regelart::HINWEIS, false);
        r.addFehler("summe", {-2, 2, 1}, "2", FehlerTyp::AUSLASSUNGS_FEHLER, "Hinweis");
        // The $ in the exception's text has to come through unchanged instead of opening a
        // placeholder.
        r.addFehlerFuerException(IdentifierImpl("summe", 1, 1, -2), "3", std::runtime_error("cost $5"));
    });
    EXPECT_THAT(lauf.befunde.alle,
                ElementsAre(Befund{true, "Probe", "1", "posten/1.4", "Fehler", true},
                            Befund{false, "Tipp", "2", "summe/2.1", "Hinweis", false},
                            Befund{false, "Tipp", "3", "summe/1.1",
                                   "Es trat ein Fehler beim Auswerten der Datenprüfung auf: cost $5", true}));
    EXPECT_THAT(lauf.protokoll.zeilen,
                testing::IsSupersetOf({"DEBUG Fuege Fehler ein", "DEBUG Fuege Hinweis ein",
                                       "INFO Regel 'Probe' feuert für '/F/G/posten/1.4'"}));
}

TEST(Meldungen, FillTheirPlaceholders) {
    const std::pair<const char*, const char*> faelle[] = {
        {"5 $$", "5 $"},
        {"$#$ $#1$ $ #+1 $ $#-9$", "2 4 5 0"},
        {"in $posten@-2@1@e$!", "in $posten/1.4$!"},
        {"$posten@e@e@z.Wert$ und $summe@-2@1@1.Wert", "7,50 und 0,00"}};
    Testlauf lauf({{"posten/2.4", "7,50"}});
    ASSERT_TRUE(lauf.starte([&](RegelBasis& r) {
        const IdentifierImpl feld("text", 2, 4, -2);
        for (const auto& [text, erwartet] : faelle)
            EXPECT_EQ(r.ersetzePlatzhalter(feld, text), erwartet);
        EXPECT_THROW(r.ersetzePlatzhalter(feld, "$#5$"), std::out_of_range);
        EXPECT_THROW(r.ersetzePlatzhalter(feld, "$posten$"), std::invalid_argument);
    }));
}

TEST(Meldungen, EachKindEndsTheRunAtItsOwnMaximum) {
    Testlauf lauf({{"betrag", "x"}});
    lauf.modus.maxAnzahlWerteFehler = 3;
    lauf.starte([](RegelBasis& r) {
        for (int zeile = 1; zeile <= 5; ++zeile) {
            r.addFehler("text", {-2, 1, zeile}, "A", FehlerTyp::AUSLASSUNGS_FEHLER, "");
            r.addFehler("text", {-2, 1, zeile}, "W", "");
        }
    });
    EXPECT_THAT(lauf.befunde.kurz(), ElementsAre("zahlHatUngueltigeZeichen betrag/1.1", "A text/1.1",
                                                 "W text/1.1", "A text/1.2", "W text/1.2"));
    EXPECT_EQ(lauf.protokoll.zeilen.back(),
              "INFO Ende der Plausibilitaetspruefung da maximale Anzahl Werte-Fehler <3> erreicht.");

    Testlauf ueberschritten;
    ueberschritten.modus.maxAnzahlWerteFehler = 1;
    EXPECT_TRUE(ueberschritten.starte([](RegelBasis& r) {
        // Catching the exception inside the body lets a second finding arrive after the maximum of
        // 1 was reached; it has to throw again.
        for (const int zeile : {1, 2})
            EXPECT_THROW(r.addFehler("text", {-2, 1, zeile}, "W", ""), MaximaleAnzahlFehlerErreichtException)
                << "a maximum that is passed still holds";
    }));
}

TEST(UsbVerwaltung, NumbersTheCopiesAsTheyAppearAndTranslatesBack) {
    Testlauf lauf({{"usbBetrag@9", "9,00"}, {"usbNummer@5", "1"}, {"usbNummer@9", "1"}});
    lauf.starte([](RegelBasis& r) {
        // Copy 9 appears first and becomes number 1, so copy 5 becomes number 2.
        EXPECT_EQ(r.getWert(IdentifierImpl("usbBetrag", 1, 1, 1)), "9,00");
        r.addFehler("usbBetrag", {2, 1, 1}, "intern", "");
        // After this call keys are translated back: number 2 is reported as copy 5, while the
        // finding before it kept the 2. A number that was not given out, such as 7, comes back as
        // 1.
        r.setzeRegel("/U/G/Probe", Regelart::FEHLER, true);
        r.addFehler("usbBetrag", {2, 1, 1}, "geliefert", "$usbNummer@1@1@1$");
        r.addFehler("usbBetrag", {7, 1, 1}, "unbekannt", "");
    });
    EXPECT_THAT(lauf.befunde.kurz(), ElementsAre("intern usbBetrag/1.1@2", "geliefert usbBetrag/1.1@5",
                                                 "unbekannt usbBetrag/1.1@1"));
    EXPECT_EQ(lauf.befunde.alle.at(1).text, "$usbNummer/1.1@9$");
}

TEST(UsbVerwaltung, JoinsTheCopiesWhoseIndexFieldsAgree) {
    Testlauf lauf({{"usbNummer/1@3", "40"},
                   {"usbNummer/1@4", "50"},
                   {"usbNummer/2@8", "40"},
                   {"usbBetrag/1@3", "1,00"},
                   {"usbBetrag/1@4", "2,00"},
                   {"usbBetrag/2@8", "4,00"},
                   {"usbBetrag/2@9", "8,00"}},
                  {.mitUsbIndexFeld = true});
    lauf.starte([](RegelBasis& r) {
        // The value 40 joins copy 3 at middle index 1 with copy 8 at middle index 2 as number 1,
        // so the sum is 1,00 + 4,00. Copy 4 is number 2, and copy 9, which has no usbNummer, is
        // number 3.
        EXPECT_EQ(r.summe({}, parseReferenzListe("usbBetrag@1@1-2@1")), RationalNumber(5));
        EXPECT_EQ(r.getMaxInstanz(), RationalNumber(2)) << "a copy without an index field does not count";
        r.setzeRegel("/U/G/Probe", Regelart::FEHLER, true);
        // Translating back depends on the middle index too: number 1 is copy 8 at index 2, but
        // copy 3 at index 1.
        r.addFehler("usbBetrag", {1, 2, 1}, "a", "");
        r.addFehler("usbBetrag", {3, 2, 1}, "b", "");
    });
    EXPECT_THAT(lauf.befunde.kurz(), ElementsAre("a usbBetrag/2.1@8", "b usbBetrag/2.1@9"));
}

struct Bedingung : IApplikationsBedingung {
    MOCK_METHOD(bool, pruefe,
                (ISteuerfalldaten*, const FeldSchluessel&, const std::set<FeldSchluessel>&,
                 const std::set<FeldSchluessel>&, ILogger*),
                (override));
};

TEST(Applikationsbedingungen, AreAskedWithTheKeysOfTheRun) {
    Testlauf lauf({{"betrag", "x"}});
    Bedingung bedingung;
    lauf.bedingungen["Neu"] = &bedingung;
    const FeldSchluessel betrag("betrag"), summe("summe");
    // The expectation has to be set before starte makes the call. The first set holds both fields
    // of the partial check, the second just betrag, whose value x is faulty; ElementsAre compares
    // them in the sorted order of the set.
    EXPECT_CALL(bedingung,
                pruefe(&lauf.fall, summe, ElementsAre(betrag, summe), ElementsAre(betrag), &lauf.protokoll))
        .WillOnce(testing::Return(true));

    lauf.nur({"betrag", "summe"}).starte([](RegelBasis& r) {
        const IdentifierImpl feld("summe", 1, 1, -2);
        EXPECT_EQ(r.pruefeApplikationsbedingung("Neu", feld), Wahrheitswert::WAHR);
        // Nothing is registered under Alt, so the call has to end in this exception; its type and
        // its full text are both compared.
        EXPECT_THAT(
            [&] { r.pruefeApplikationsbedingung("Alt", feld); },
            testing::ThrowsMessage<ValidatorException>(testing::StrEq(
                "Fehler für Applikation <test> Datenart <TEST> VeranlagungsJahr <2011>: Applikationsbedingung "
                "'Alt' für Regel '/F/G/Probe' fehlt")));
    });
}

} // namespace
} // namespace orvaskrules_18_0
