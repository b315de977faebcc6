/*
 * Pins the ways to name a field instance and the conversions between them: `FeldSchluessel` with
 * its text form of name, index, row and USB number, and `IdentifierImpl` with a list of indices
 * and a USB number. In patterns 0 stands for any number, and in identifiers -2 stands for no USB
 * number. Path texts spell out the same levels, and `IndexIterator` lists the index tuples between
 * two bounds.
 */
#include "runtime/base/Identifier.h"

#include "runtime/base/FeldSchluessel.h"
#include "runtime/base/IndexIterator.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Pfade.h"
#include "tests/testregelwerk/TestMeta.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using testing::ElementsAre;
using Id = IdentifierImpl;
using Indices = std::vector<int>;

TEST(FeldSchluessel, ReadsItsTextForm) {
    // Index and row default to 1, and a dot belongs to the name unless a digit follows.
    const std::pair<std::string, std::string> faelle[] = {
        {"6000601", "6000601/1.1"},
        {"6000601.4", "6000601/1.4"},
        {"6000601/2@3", "6000601/2.1@3"},
        {"Abs.Name/0.007", "Abs.Name/0.7"},
        {"a/2147483647", "a/2147483647.1"},
        {"6000601.4/2", "Punkt vor Ziffer in Feldname"},
        {"6000601.4a", "Punkt vor Ziffer in Feldname"},
    };
    const auto gelesen = [](const std::string& text) -> std::string {
        try {
            return FeldSchluessel(text).toString();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(gelesen(text), erwartet);
    // 2147483648 is one too many for an int, and 4294967297 would turn into 1 if cut to 32 bits,
    // so both must be refused.
    for (const std::string text :
         {"", ".4", "/1", "a/", "a.", "a@", "a*2", "a@1/1", "a/1/2", "a/2147483648", "a@4294967297"})
        EXPECT_EQ(gelesen(text), "Ungueltige Feldschluesselbeschreibung: '" + text + "'");
    EXPECT_THROW(FeldSchluessel("", 1, 1), std::runtime_error);
}

TEST(FeldSchluessel, ConvertsToIdentifiersAndBack) {
    const testhilfen::TestMeta meta;
    for (const FeldSchluessel& schluessel : {FeldSchluessel("posten/2.4"), FeldSchluessel("posten/0.0@0")})
        EXPECT_EQ(erzeugeFeldSchluessel(erzeugeIdentifierAusFeldSchluessel(schluessel), meta.sicht()),
                  schluessel);
    EXPECT_THROW(erzeugeFeldSchluessel(Id("posten", Indices{1}, -2), meta.sicht()), std::out_of_range);

    const IdentifierMenge pfade(erzeugePfadIdentifierMenge({Id("posten", 1, 2, -2)}, meta.sicht()));
    EXPECT_EQ((*pfade.get().begin())->getName(), "/F/G/posten");
    // The way back drops the path and gives the short name again.
    EXPECT_THAT(erzeugeFeldSchluesselMenge(pfade.get(), meta.sicht()),
                ElementsAre(FeldSchluessel("posten.2")));
}

TEST(Identifier, NoUsbSortsFirstInIdentifiersAndLastInKeys) {
    // Ascending by name, then USB number, then indices: the last entry has the lowest indices but
    // also a USB number, and a shorter list comes before its extension.
    const Id geordnet[] = {{"60006", 9, 9, 9},
                           {"600061", Indices{1}, -2},
                           {"600061", 1, -1, -2},
                           {"600061", 1, 0, -2},
                           {"600061", 0, 0, 1}};
    EXPECT_TRUE(std::ranges::is_sorted(geordnet, std::less()));
    EXPECT_LT(FeldSchluessel("a/1.4@7"), FeldSchluessel("a/1.4"));
}

TEST(Identifier, TakesATupleOnlyWithABool) {
    // The bool selects the meaning. With false the first number of the tuple is the USB number, so
    // 3, 1, 4 is index 1, row 4, USB 3; with true the whole tuple is dropped. The plain 0 below is
    // itself a USB number and leaves the tuple whole.
    EXPECT_EQ(Id("f", Indices{3, 1, 4}, false), Id("f", 1, 4, 3));
    EXPECT_EQ(Id("f", Indices{3, 1, 4}, true), Id("f", Indices{}, -2));
    EXPECT_THAT(Id("f", Indices{3, 1, 4}, 0).getIndices(), ElementsAre(3, 1, 4));
    EXPECT_THROW(Id("f", Indices{}, false), std::out_of_range);
}

TEST(Identifier, ZeroInAPatternMatchesAnything) {
    // Pattern, field, match. Zero works only on the side of the pattern, where it also covers a
    // missing USB number. A -2 in the pattern does not match USB 3, and the number of indices has
    // to agree.
    const std::tuple<Id, Id, bool> faelle[] = {
        {{"f", 1, 0, 0}, {"f", 1, 7, -2}, true},  {{"f", 0, 4, 0}, {"f", 2, 4, 3}, true},
        {{"f", 1, 0, -2}, {"f", 1, 5, 3}, false}, {{"f", 1, 4, -2}, {"f", 1, 0, -2}, false},
        {{"f", 0, 0, 0}, {"g", 1, 1, -2}, false}, {{"f", 0, 0, 0}, {"f", Indices{1, 1, 1}, -2}, false}};
    for (const auto& [muster, feld, passt] : faelle) {
        const std::set<Id> menge{muster};
        EXPECT_EQ(muster.passtZu(feld), passt) << erzeugeFeldSchluesselText(muster);
        // The set holds only the pattern, so the lookup has to match instead of comparing for
        // equality.
        EXPECT_EQ(istInMenge(feld, &menge), passt) << erzeugeFeldSchluesselText(muster);
    }

    const testhilfen::TestMeta meta;
    // The same numbers match for one field and not for the other, so the levels in the metadata
    // decide.
    EXPECT_TRUE(Id("betrag", 2, 1, -2).passtZuEbenen(Id("betrag", 2, 0, -2), meta.sicht()));
    EXPECT_FALSE(Id("posten", 2, 1, -2).passtZuEbenen(Id("posten", 2, 0, -2), meta.sicht()));
    EXPECT_FALSE(
        Id("betrag", Indices{1, 1, 1}, -2).passtZuEbenen(Id("betrag", Indices{1, 1, 0}, -2), meta.sicht()));
}

TEST(FeldPfad, FillsItsOpenPositions) {
    // A -1 takes the number at its own position from the list: the second gets 9, while the fixed
    // 1 ignores the 5. Where the list is too short it stays -1, and a USB number of 0 becomes -2.
    EXPECT_EQ(parseFeldPfad("f[-1][1,-1]").erzeugeIdentifierAusIndexMap({5, 9}, 3), Id("f", 1, 9, 3));
    EXPECT_EQ(parseFeldPfad("f[-1][-1,-1]").erzeugeIdentifierAusIndexMap({5}, 0), Id("f", 5, -1, -2));
    EXPECT_EQ(parseFeldPfad("f[1,-1]").erzeugeIdentifierAusIndexMap({5, 9}, 3), Id("f", 1, 9, -2));
    EXPECT_THROW(parseFeldPfad("f"), std::invalid_argument);
    EXPECT_THROW(parseFeldPfad("f["), boost::bad_lexical_cast);
}

TEST(Pfade, NameAnInstance) {
    // The key keeps only the first and the last index, 1, 2, 7 giving 1.7, while the path spreads
    // them over its levels.
    const std::tuple<Id, const char*, const char*> faelle[] = {
        {{"/F/B/x", 1, 4, -2}, "/F/B/x/1.4", "/[]/F[1]/B[]/x[4]"},
        {{"/F/B/x", Indices{1, 2, 7}, 0}, "/F/B/x/1.7@0", "/[0]/F[1]/B[2]/x[7]"},
        {{"/F/B/x", Indices{3}, -2}, "/F/B/x/3.1", "/[]/F[3]/B[]/x[]"},
        {{"x", -1, 2, 3}, "x/-1.2@3", "/[3]/[-1]/[2]"}};
    for (const auto& [feld, schluessel, pfad] : faelle) {
        EXPECT_EQ(erzeugeFeldSchluesselText(feld), schluessel);
        EXPECT_EQ(erzeugePfadText(feld), pfad);
    }
    EXPECT_EQ(erzeugeEbenenPfadText(Id("/F/A/B/x", Indices{1, 2, 3}, -2)), "/[]/F[1]/A[]/B[]/x[3]");
    EXPECT_THROW(erzeugeFeldSchluesselText(Id("x", Indices{}, -2)), std::out_of_range);
}

std::vector<Indices> alle(IndexIterator iterator) {
    std::vector<Indices> tupel;
    while (iterator.hasNext())
        tupel.push_back(iterator.next());
    return tupel;
}

TEST(IndexIterator, CountsLikeAnOdometerAndAlwaysStarts) {
    EXPECT_EQ(alle({{1, 1}, {2, 2}}), (std::vector<Indices>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    // An end below the start still gives the start once.
    EXPECT_THAT(alle({{-2, 1, 1}, {-2, 1, 0}}), ElementsAre(Indices{-2, 1, 1}));
    EXPECT_THROW(IndexIterator({}, {}), std::invalid_argument);
    EXPECT_THROW(IndexIterator({1}, {1, 1}), std::invalid_argument);
}

TEST(IndexIterator, PinsTheLevelsAfterTheUsbLevel) {
    IndexIterator iterator({-2, 1, 1}, {-2, 2, 99});
    EXPECT_FALSE(iterator.fixiereIndizes({0, 120}));
    EXPECT_THROW(iterator.fixiereIndizes({0, 0, 0}), std::out_of_range);
    // 0 leaves a level free and 5 pins the row. The 120 refused above lies outside 1 to 99 and
    // leaves the iterator usable.
    EXPECT_TRUE(iterator.fixiereIndizes({0, 5}));
    EXPECT_THAT(alle(iterator), ElementsAre(Indices{-2, 1, 5}, Indices{-2, 2, 5}));
}

} // namespace
} // namespace orvaskrules_18_0
