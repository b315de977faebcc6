/*
 * Checks the operators of RegelBasis on small columns of values, from resolving references through
 * presence, sums, sets and lists to dates. Most tests build a Fall, often with spalte, and let
 * Testlauf run the operator, either inside starte or through frage, which hands its answer back.
 * Answers have three values: WAHR, WAHR_LEER when an empty value played a part, and FALSCH.
 * Reading a value can also raise an empty or a missing flag in RegelBasis, which a later
 * comparison or werteAus takes up, so the order of calls within a body matters.
 */
#include "runtime/rules/RegelBasis.h"
#include "tests/runtime/fieldtypes/TestDefdaten.h"
#include "tests/testregelwerk/Testlauf.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;
using testhilfen::Fall;
using testhilfen::Testlauf;
using Zahl = RationalNumber;
using enum Vergleichsoperator;
using enum Wahrheitswert;

const Tupel ZEILE_3{-2, 1, 3};

/// One line for each character: a digit is that amount, "x" a faulty value, "." a gap.
Fall spalte(std::string_view zeilen, const std::string& feld = "posten", Fall fall = {}) {
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i] != '.')
            fall.setze(feld + "." + std::to_string(i + 1), std::string{zeilen[i]} + ",00");
    // Returning the extended case lets calls nest, so that several columns end up in one Fall.
    return fall;
}

IdentifierImpl feld(const char* schluessel) {
    return erzeugeIdentifierAusFeldSchluessel(FeldSchluessel(schluessel));
}

using Praedikat = Wahrheitswert& (RegelBasis::*)(Wahrheitswert&, const Tupel&, const std::string&) const;
using Listenoperator = Wahrheitswert& (RegelBasis::*)(Wahrheitswert&, const Tupel&, const std::string&);
using Aggregat = Zahl& (RegelBasis::*)(Zahl&, const Tupel&, const std::string&);

/// The answer of an operator in its text form, in line 3.
template <class Operator, class... Weitere>
Wahrheitswert antwort(Testlauf& lauf, Operator op, const std::string& liste, const Weitere&... weitere) {
    // The operator writes into ergebnis and returns a reference to it; the lambda's deduced return
    // type turns that into a copy before frage passes it on.
    Wahrheitswert ergebnis{};
    return lauf.frage([&](RegelBasis& r) { return (r.*op)(ergebnis, ZEILE_3, liste, weitere...); });
}

/// The number, followed by the flag that the aggregate has set.
std::string aggregat(Testlauf& lauf, Aggregat op, const std::string& liste, bool streng = false) {
    return lauf.frage([&](RegelBasis& r) {
        // Strict mode has to be on before the operator runs, as it changes which lines the sum
        // takes into account.
        if (streng)
            r.setzeStrengeSumme();
        Zahl ergebnis;
        (r.*op)(ergebnis, ZEILE_3, liste);
        // The flags are read in the same body, right after the operator, because they belong to
        // this RegelBasis and not to the number.
        const Wahrheitswert flags = r.werteAus(true);
        return ergebnis.toString() + (flags == FALSCH ? " fehlt" : flags == WAHR_LEER ? " leer" : "");
    });
}

TEST(Referenzen, ResolveAgainstTheTuple) {
    std::vector<std::string> referenzen;
    // An e takes the tuple's entry at its own position, while z takes the line wherever it stands:
    // in the middle of b it gives 7. Fixed numbers and ranges pass through unchanged.
    RegelBasis::loeseFeldReferenzListeAuf({5, 2, 7}, "a@e@e@z,b@-2@z@1-99", referenzen);
    EXPECT_THAT(referenzen, testing::ElementsAre("a@5@2@7", "b@-2@7@1-99"));
    EXPECT_EQ(RegelBasis::erzeugeIdentifier({5, 2, 7}, "a@-2@e@z"), feld("a/2.7"));
    EXPECT_EQ(Referenz("a@e@z@1-9").loeseAuf({5, 2, 7}).getUntererIdentifier(), feld("a/7.1@5"));

    // A single key cannot be built from a range.
    EXPECT_THROW(RegelBasis::erzeugeIdentifier(ZEILE_3, "a@-2@1@1-9"), boost::bad_lexical_cast);
    // FeldReferenz takes resolved numbers, and -2 is accepted in the first place but not in the
    // second.
    EXPECT_THROW(FeldReferenz("a@-2@-2@1"), boost::bad_lexical_cast);
    EXPECT_THROW(FeldReferenz("a@-2@1@z"), boost::bad_lexical_cast);
    EXPECT_THROW(parseReferenzListe("a"), std::invalid_argument);
    // The fourth e has no entry in a tuple of three.
    EXPECT_THROW(Referenz("a@e@e@e@e").loeseAuf(ZEILE_3), std::out_of_range);
}

TEST(Referenzen, AreCutDownToTheAcceptedValues) {
    Testlauf lauf(spalte("1111x", "posten/2"));
    const auto begrenzt = [&](const char* text) {
        return lauf.frage([&](RegelBasis& r) {
            FeldReferenz referenz(text);
            // The reference is shortened in place, so its upper bounds are copied out afterwards.
            r.begrenzeAufDaten(referenz, true);
            return Tupel(referenz.getObereIndizes().begin(), referenz.getObereIndizes().end());
        });
    };
    EXPECT_EQ(begrenzt("a@1-9@1-5@1-99"), (Tupel{1, 2, 4}));
    // The middle bound drops to 2, below its start of 3, which leaves an empty range; the line
    // bound stops at its own start, 7.
    EXPECT_EQ(begrenzt("a@-2@3-5@7-99"), (Tupel{-2, 2, 7}));
    // An index that the partial check names keeps its upper bound, here 5, while the index given
    // as 0 is still cut down to the data.
    lauf.nur({"posten/2.0"});
    EXPECT_EQ(begrenzt("a@-2@1-5@1-99"), (Tupel{-2, 5, 4})) << "a partial check that fixes the copy";
    lauf.nur({"posten/0.2"});
    EXPECT_EQ(begrenzt("a@-2@1-5@1-99"), (Tupel{-2, 2, 99})) << "one that fixes the line";
}

TEST(Vorhandensein, AFaultyValueIsNeitherPresentNorAbsent) {
    // The position of a column here is the position of its answer in the strings below. For
    // example, "x.." is the seventh: a gap makes istEinesNichtVorhanden answer L, but the faulty
    // value keeps istNichtVorhanden at "-".
    const char* spalten[] = {"111", "...", "1..", "1.1", "xxx", "1x1", "x..", "11x"};
    // For each column above: W is WAHR, L is WAHR_LEER, and "-" is FALSCH.
    const std::pair<Praedikat, std::string> faelle[] = {
        {&RegelBasis::istVorhanden, "W-------"},
        {&RegelBasis::istNichtVorhanden, "-L------"},
        {&RegelBasis::istEinesVorhanden, "W-WW-W-W"},
        {&RegelBasis::istEinesNichtVorhanden, "-LLL--L-"},
        {&RegelBasis::istTeilweiseVorhanden, "--LL----"},
        {&RegelBasis::istMehrAlsEinesVorhanden, "W--W-W-W"},
        {&RegelBasis::istNichtGenauEinesVorhanden, "WL-W-W-W"},
        {&RegelBasis::sindZeilenLueckenlos, "L-L-----"},
    };
    for (const auto& [op, erwartet] : faelle) {
        std::string antworten;
        for (const char* zeilen : spalten) {
            Testlauf lauf(spalte(zeilen));
            // The enum value is used as an index into "WL-", which relies on the order WAHR,
            // WAHR_LEER, FALSCH.
            antworten += "WL-"[static_cast<int>(antwort(lauf, op, "posten@-2@1@1-3"))];
        }
        EXPECT_EQ(antworten, erwartet);
    }
}

TEST(Vorhandensein, AValueOutsideAPartialCheckCountsAsFaulty) {
    Testlauf lauf(spalte("1", "posten", spalte("1", "betrag")));
    lauf.nur({"posten/1.0"});
    EXPECT_EQ(antwort(lauf, Praedikat{&RegelBasis::istVorhanden}, "posten@-2@1@1"), WAHR);
    EXPECT_EQ(antwort(lauf, Praedikat{&RegelBasis::istVorhanden}, "betrag@-2@1@1"), FALSCH);
    // Although summe has no value at all, it does not count as absent, because the partial check
    // does not cover it.
    EXPECT_EQ(antwort(lauf, Praedikat{&RegelBasis::istNichtVorhanden}, "summe@-2@1@1"), FALSCH);
}

TEST(Vorhandensein, FindsAnEntryBehindAnEmptyLine) {
    for (const auto& [zeilen, erwartet] :
         {std::pair{"1.1", WAHR_LEER}, {".11", FALSCH}, {".x1", FALSCH}, {"1..", FALSCH}}) {
        Testlauf lauf(spalte(zeilen));
        EXPECT_EQ(antwort(lauf, Praedikat{&RegelBasis::zeilenNichtAufsteigend}, "text@-2@1@z,posten@-2@1@z"),
                  erwartet)
            << zeilen;
    }
}

TEST(Vorhandensein, AFormIsPresentThroughItsAcceptedValues) {
    Testlauf lauf({{"betrag/1", "x"}, {"usbBetrag/2@7", "1,00"}});
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        Wahrheitswert w{};
        // The faulty value is the sole one on F, so the form counts as absent.
        EXPECT_EQ(r.istVordruckVorhanden(w, "F", 0, 0), FALSCH);
        EXPECT_EQ(r.istVordruckNichtVorhanden(w, "F", 0, 0), WAHR_LEER);
        // Copy 7 is the first to appear and therefore has number 1. The calls below fail on a
        // middle index of 1 and on a second USB number, neither of which exists.
        EXPECT_EQ(r.istVordruckVorhanden(w, "U", 2, 1), WAHR) << "by the internal USB number";
        EXPECT_EQ(r.istVordruckVorhanden(w, "U", 1, 0), FALSCH);
        EXPECT_EQ(r.istVordruckVorhanden(w, "U", 0, 2), FALSCH);
        // Middle index 2 is there without a 1, which makes the numbering incomplete, yet the
        // counter in the next line is 1, the number of forms and not the highest index.
        EXPECT_EQ(r.istVordrucknummerierungLueckenhaft(w, "U", 0, 1), WAHR_LEER);
        EXPECT_EQ(r.getVordruckZaehlerWert("U", 1), Zahl(1));
        EXPECT_EQ(r.getMaxInstanzLeer(), Zahl(1));
        EXPECT_EQ(r.werteAus(true), WAHR_LEER);
    }));
}

TEST(Werte, TheFlagsLastUntilTheNextComparison) {
    Testlauf lauf(spalte("5.x"));
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        EXPECT_EQ(r.vergleiche(GLEICH, r.getWertAlsZahl(feld("posten.1")), Zahl(5)), WAHR);
        // An empty line reads as 0 and raises the empty flag, so the comparison holds as
        // WAHR_LEER.
        EXPECT_EQ(r.vergleiche(GLEICH, r.getWertAlsZahl(feld("posten.2")), Zahl(0)), WAHR_LEER);
        // Reading the faulty value raises the missing flag. The presence test in between leaves it
        // alone, the first comparison turns FALSCH because of it and uses it up, and the second
        // sees plain 0 = 0.
        const Zahl fehlerhaft = r.getWertAlsZahl(feld("posten.3"));
        r.istVorhanden(ZEILE_3, parseReferenzListe("posten@-2@1@1"));
        EXPECT_EQ(r.vergleiche(GLEICH, fehlerhaft, Zahl(0)), FALSCH);
        EXPECT_EQ(r.vergleiche(GLEICH, fehlerhaft, Zahl(0)), WAHR);
    }));
}

TEST(Werte, AreReadInTheirInternalForm) {
    Testlauf lauf({{"zahl", "-2.345"}, {"text", "ab12\r\ncd"}});
    // The separator is set before the run, in which the input "-2.345" is held with a comma;
    // getWertText turns it back to the point, even for the 0.00 of an empty field.
    lauf.modus.darstellungsInformation.setWert("DezimalTrenner", ".");
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        EXPECT_EQ(r.getWert(feld("zahl")), "-2,345");
        EXPECT_EQ(r.getWertText(feld("zahl")), "-2.345");
        EXPECT_EQ(r.getWertText(feld("betrag")), "0.00");
        EXPECT_EQ(r.getWertRunden(feld("zahl"), 2), Zahl("-2,35"));
        // Rounding up goes towards the larger number and rounding down towards the smaller, so
        // -2,345 gives -2 and -3. To two places it becomes -2,35, with the half going away from
        // zero.
        EXPECT_EQ(r.getWertAufrunden(feld("zahl"), 0), Zahl(-2));
        EXPECT_EQ(r.getWertAbrunden(feld("zahl"), 0), Zahl(-3));
        // The text has eight characters, but the line break of two counts as one, which leaves
        // seven.
        EXPECT_EQ(r.getLaenge(feld("text")), Zahl(7));
        // Positions start at 0 and the end is excluded: 2 to 4 of "ab12" is "12". An end beyond
        // the length, a reversed pair or a negative start gives an empty text.
        EXPECT_EQ(r.getTeilWertAlsZahl(feld("text"), 2, 4), Zahl(12));
        for (const auto& [von, bis] : {std::pair{0, 8}, {4, 2}, {-1, 2}})
            EXPECT_EQ(r.getTeilWert(feld("text"), von, bis), "");
    }));
}

TEST(Aggregate, StopAtAFaultyValueWithinTheData) {
    const std::tuple<Aggregat, const char*, bool, const char*> faelle[] = {
        {&RegelBasis::summe, "552", false, "12"},
        {&RegelBasis::summe, "552", true, "12 leer"},
        {&RegelBasis::summe, "5.2", false, "7 leer"},
        {&RegelBasis::summe, "5x2", false, "5 fehlt"},
        {&RegelBasis::summe, "52x", false, "7"},
        {&RegelBasis::summe, "", false, "0 leer"},
        {&RegelBasis::maximumWert, "275", true, "7"},
        {&RegelBasis::minimumWertStreng, "725", true, "2 leer"},
        {&RegelBasis::anzahl, "5.2", false, "2"},
        {&RegelBasis::anzahl, "5x2", false, "0 fehlt"},
        {&RegelBasis::anzahlZeilen, "5..2", false, "4"},
        {&RegelBasis::anzahlZeilen, "52x", false, "0 fehlt"},
        {&RegelBasis::anzahlZeilenStreng, ".2", true, "2 leer"},
    };
    for (const auto& [op, zeilen, streng, erwartet] : faelle) {
        Testlauf lauf(spalte(zeilen));
        EXPECT_EQ(aggregat(lauf, op, "posten@-2@1@1-99", streng), erwartet) << zeilen;
    }
}

TEST(Aggregate, SpanUsbCopiesOnlyWhenAllAreRelevant) {
    Testlauf lauf({{"usbBetrag@5", "1,00"}, {"usbBetrag@9", "2,50"}});
    EXPECT_EQ(aggregat(lauf, &RegelBasis::summe, "usbBetrag@1-9@1@1"), "7/2");
    // USB number 0 covers all copies. nur changes lauf itself, so this restriction also holds for
    // the count in the next line, and the later one to copy 5 for the last two.
    EXPECT_EQ(aggregat(lauf.nur({"usbBetrag@0"}), &RegelBasis::summe, "usbBetrag@1-9@1@1"), "7/2");
    EXPECT_EQ(aggregat(lauf, &RegelBasis::anzahl, "usbBetrag@1-9@1@1"), "2");
    EXPECT_EQ(aggregat(lauf.nur({"usbBetrag@5"}), &RegelBasis::summe, "usbBetrag@1-9@1@1"), "0 fehlt");
    // With the check limited to copy 5, the range 1-1 stays within it and gives a count, whereas
    // 1-9 also reaches copy 9 and is reported as missing.
    EXPECT_EQ(aggregat(lauf, &RegelBasis::anzahl, "usbBetrag@1-1@1@1"), "1");
    EXPECT_EQ(aggregat(lauf, &RegelBasis::anzahl, "usbBetrag@1-9@1@1"), "0 fehlt");
}

TEST(Aggregate, ANumberThatDoesNotFitIsInNoSetAndSpoilsTheResult) {
    // Twenty-five nines are more than the number type can hold, and a single one of them makes the
    // whole result invalid.
    const std::string riesig(25, '9');
    Testlauf lauf({{"text.1", "1"}, {"text.2", riesig}, {"text.3", riesig}, {"zahl", "0"}});
    for (const Aggregat op : std::initializer_list<Aggregat>{&RegelBasis::summe, &RegelBasis::maximumWert,
                                                             &RegelBasis::minimumWert})
        EXPECT_EQ(aggregat(lauf, op, "text@-2@1@1-3"), "Ungültiger Wert");
    EXPECT_EQ(antwort(lauf, Listenoperator{&RegelBasis::hatDoppelteWerte}, "text@-2@1@1-3"), FALSCH);
    ASSERT_TRUE(lauf.starte([&](RegelBasis& r) {
        const Zahlenmenge menge{Zahl(0), Zahl(riesig)};
        EXPECT_EQ(r.istWertInMenge(ZEILE_3, Referenz("text@-2@1@z"), menge), FALSCH);
        EXPECT_EQ(r.istWertNichtInMenge(ZEILE_3, Referenz("text@-2@1@z"), menge), WAHR);
        const ReferenzListe zahl = parseReferenzListe("zahl@-2@1@1");
        EXPECT_EQ(r.alleWerteInMenge(ZEILE_3, zahl, {riesig}), FALSCH);
        EXPECT_EQ(r.einWertNichtInMenge(ZEILE_3, zahl, {riesig}), WAHR);
    }));
}

TEST(Aggregate, RoundOnlyASingleElement) {
    Testlauf lauf;
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        EXPECT_EQ(r.abrundenOp({Zahl("1,29")}, 1), Zahl("1,2"));
        EXPECT_EQ(r.absOp({Zahl(-4)}), Zahl(4));
        // Two elements give 0 and a line in the log, not an exception.
        EXPECT_EQ(r.rundenOp({Zahl(1), Zahl(2)}, 0), Zahl(0));
    }));
    EXPECT_EQ(lauf.protokoll.zeilen.back(),
              "ERROR rundenOp() hat eine leere Liste oder eine Liste mit mehr als einem Element bekommen.");
}

TEST(Mengen, AnEmptyOrFaultyValueIsNeitherInNorOut) {
    Testlauf lauf(spalte("15.x"));
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        const Wahrheitswert drin[] = {WAHR, FALSCH, FALSCH, FALSCH};
        const Wahrheitswert draussen[] = {FALSCH, WAHR, FALSCH, FALSCH};
        Wahrheitswert w{};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.istWertInMenge(w, {-2, 1, i + 1}, "posten@-2@1@z", {Zahl(1)}), drin[i]);
            EXPECT_EQ(r.istTextInMenge(w, {-2, 1, i + 1}, "posten@-2@1@z", {"1,00"}), drin[i]);
            EXPECT_EQ(r.istWertNichtInMenge(w, {-2, 1, i + 1}, "posten@-2@1@z", {Zahl(1)}), draussen[i]);
            EXPECT_EQ(r.istTextNichtInMenge(w, {-2, 1, i + 1}, "posten@-2@1@z", {"1,00"}), draussen[i]);
        }
        // The pattern has to cover the whole text: six digits contain five, but do not match. An
        // empty text is not reported.
        EXPECT_EQ(r.passtNichtZuMuster(w, 12, "123456", "[0-9]{5}"), WAHR);
        EXPECT_EQ(r.passtNichtZuMuster(w, 12, "", "[0-9]{5}"), FALSCH);
    }));
}

TEST(Mengen, AllClearEarlierFlagsButOnlyTheNegativeTestsHeedThem) {
    Testlauf lauf(spalte("..1"));
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        const Referenz posten("posten@-2@1@z");
        const std::pair<std::function<Wahrheitswert()>, Wahrheitswert> faelle[] = {
            {[&] { return r.istWertInMenge(ZEILE_3, posten, {Zahl(1)}); }, WAHR},
            {[&] { return r.istTextInMenge(ZEILE_3, posten, {"1,00"}); }, WAHR},
            {[&] { return r.istWertNichtInMenge(ZEILE_3, posten, {Zahl(2)}); }, FALSCH},
            {[&] { return r.istTextNichtInMenge(ZEILE_3, posten, {"2,00"}); }, FALSCH}};
        for (const auto& [frage, erwartet] : faelle) {
            // Both flags are raised anew for each operator. The negative tests would hold, as 1 is
            // not 2, and fail just because of the flags; the final werteAus shows that the flags
            // are gone in all four cases.
            r.setzeLeer();
            r.setzeFehlt();
            EXPECT_EQ(frage(), erwartet);
            EXPECT_EQ(r.werteAus(true), WAHR);
        }
    }));
}

TEST(Listen, AgainstASetOrAnotherList) {
    const std::tuple<const char*, Wahrheitswert, Wahrheitswert> faelle[] = {
        {"121", WAHR, FALSCH}, {"12.", WAHR_LEER, FALSCH}, {"131", FALSCH, WAHR}, {"1x1", FALSCH, FALSCH}};
    for (const auto& [zeilen, alle, eines] : faelle) {
        SCOPED_TRACE(zeilen);
        // Values are compared as numbers: 2,00 in the column equals "2" in the set and "2,0" in
        // zahl.2.
        Testlauf lauf(spalte(zeilen, "posten", {{"zahl.1", "1"}, {"zahl.2", "2,0"}}));
        ASSERT_TRUE(lauf.starte([&, alle = alle, eines = eines](RegelBasis& r) {
            Wahrheitswert w{};
            const std::string liste = "posten@-2@1@1-3";
            EXPECT_EQ(r.alleWerteInMenge(w, ZEILE_3, liste, {"1", "2"}), alle);
            EXPECT_EQ(r.einWertNichtInMenge(w, ZEILE_3, liste, {"1", "2"}), eines);
            EXPECT_EQ(r.alleWerteInWertenVon(w, ZEILE_3, liste, {"zahl@-2@1@1-2"}), alle);
            // The range 1-9 reaches past the two filled lines of zahl, so an answer that holds
            // becomes WAHR_LEER instead of WAHR.
            EXPECT_EQ(r.einWertNichtInWertenVon(w, ZEILE_3, liste, {"zahl@-2@1@1-9"}),
                      wahrLeerWenn(gilt(eines)));
            EXPECT_THROW(r.alleWerteInWertenVon(w, ZEILE_3, liste, {}), std::invalid_argument);
        }));
    }
}

TEST(Listen, FindEqualValuesAndForeignTaxOffices) {
    Testlauf lauf({{"zahl.1", "1,0"},
                   {"zahl.3", "1"},
                   {"text.1", "2893081508152"},
                   {"text.2", "2893"},
                   {"text.3", "2894"},
                   {"text.5", "9181081508155"},
                   {"text.6", "BY"}});
    // "1,0" and "1" are equal as numbers but differ as texts, and a field listed twice equals
    // itself. Tax offices are compared by the leading digits: 2893 fits the number in text.1, 2894
    // does not, and the empty text.4 is no contradiction.
    const std::tuple<Listenoperator, const char*, Wahrheitswert> faelle[] = {
        {&RegelBasis::hatDoppelteWerte, "zahl@-2@1@1-99", WAHR},
        {&RegelBasis::hatDoppelteTexte, "zahl@-2@1@1-99", FALSCH},
        {&RegelBasis::hatDoppelteTexte, "zahl@-2@1@1-99,zahl@-2@1@3", WAHR},
        {&RegelBasis::istFinanzamtUngleichSteuernummer, "text@-2@1@1,text@-2@1@2", FALSCH},
        {&RegelBasis::istFinanzamtUngleichSteuernummer, "text@-2@1@1,text@-2@1@3", WAHR},
        {&RegelBasis::istFinanzamtUngleichSteuernummer, "text@-2@1@1,text@-2@1@4", FALSCH},
        {&RegelBasis::istBundeslandUngleichSteuernummer, "text@-2@1@1,text@-2@1@2", FALSCH},
    };
    for (const auto& [op, liste, erwartet] : faelle)
        EXPECT_EQ(antwort(lauf, op, liste), erwartet) << liste;

    const testhilfen::TestDefdaten defdaten;
    // The pointer is set after the loop, so the cases above run without these data. With them, the
    // number in text.5 belongs to BY and that in text.1 does not.
    lauf.modus.defdatenSteuernummer = &defdaten;
    const Listenoperator anderesLand = &RegelBasis::istBundeslandUngleichSteuernummer;
    EXPECT_EQ(antwort(lauf, anderesLand, "text@-2@1@5,text@-2@1@6"), FALSCH);
    EXPECT_EQ(antwort(lauf, anderesLand, "text@-2@1@1,text@-2@1@6"), WAHR);
}

TEST(Listen, FindLinesThatRepeat) {
    Testlauf lauf(spalte("12133..4x", "posten", spalte("777....44", "text")));
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        // These three are shared by all nine calls: the first call works out the repeated lines
        // and marks berechnet, and the later ones look them up. They fit one list of references
        // and cannot be reused for another.
        std::set<int> gleiche, gleicheLeer;
        std::vector<bool> berechnet{false};
        std::string antworten;
        Wahrheitswert w{};
        for (int zeile = 1; zeile <= 9; ++zeile)
            antworten += "WL-"[static_cast<int>(r.istZeileDoppelt(
                w, {-2, 1, zeile}, "posten@-2@1@z,text@-2@1@z", gleiche, gleicheLeer, berechnet))];
        EXPECT_EQ(antworten, "W-WLL----");
    }));
    EXPECT_THROW(RegelBasis::vergleicheWertlisten({{"a", true}}, {}, {}, {}), std::invalid_argument);
}

TEST(Datumsoperatoren, CompleteWhatIsNotGiven) {
    Testlauf lauf({{"datum", "00.00.2010"}, {"tagmonat", "31.12."}, {"zeitraum", "01.02.2011-03.04.2011"}});
    ASSERT_TRUE(lauf.starte([](RegelBasis& r) {
        date d;
        // Zeros for day and month become the first of January, or the last of December when the
        // upper limit is asked for in the next line. A date without a year takes 2011, the year of
        // the run.
        EXPECT_EQ(r.getWertAlsDatum(d, ZEILE_3, "datum@-2@1@1", "dd.MM.yyyy"), date(2010, 1, 1));
        EXPECT_EQ(r.getWertAlsDatumMitGrenze(d, feld("datum"), false, 0, "dd.MM.yyyy"), date(2010, 12, 31));
        EXPECT_EQ(r.getWertAlsDatum(d, feld("tagmonat"), "dd.MM."), date(2011, 12, 31));
        EXPECT_EQ(r.getDatumsbereichEnde(d, feld("zeitraum"), "dd.MM.yyyy-dd.MM.yyyy"), date(2011, 4, 3));
        EXPECT_THROW(r.getDatumsbereichAnfang(d, feld("datum"), "dd.MM.yyyy"), std::runtime_error);
        EXPECT_EQ(
            r.vergleiche(KLEINER, getJahr(r.getWertAlsDatum(d, feld("datum.2"), "dd.MM.yyyy")), Zahl(2011)),
            WAHR_LEER);
    }));
    // The fraction is cut off, not rounded: 2011,9 is the year 2011.
    EXPECT_EQ(RegelBasis::erzeugeDatumAusTeilen(Zahl("2011,9"), Zahl(2), Zahl(0), Zahl(28)),
              date(2011, 2, 28));
    // In 16 bits this year would wrap round to 2011; it is refused instead.
    EXPECT_THROW(RegelBasis::erzeugeDatumAusZahlen(Zahl(65536 + 2011), Zahl(1), Zahl(1)), std::out_of_range);
}

TEST(Datumsoperatoren, RangesThatTouchOverlap) {
    for (const auto& [zweiter, erwartet] :
         {std::pair{"31.01.2011-01.03.2011", WAHR}, {"01.02.2011-01.03.2011", FALSCH}}) {
        Testlauf lauf(
            {{"zeitraum.1", "01.01.2011-31.01.2011"}, {"zeitraum.2", "x"}, {"zeitraum.4", zweiter}});
        Wahrheitswert w{};
        EXPECT_EQ(lauf.frage([&](RegelBasis& r) {
            return r.ueberschneidenSichDatumsbereiche(w, {"zeitraum@-2@1@1-99"});
        }),
                  erwartet);
    }
}

} // namespace
} // namespace orvaskrules_18_0
