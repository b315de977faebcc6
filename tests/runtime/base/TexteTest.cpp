/*
 * Checks the text helpers, the pattern matcher, one exception text and the logger that the rules
 * rely on. Most cases sit at edges where two readings are possible, such as empty texts,
 * overlapping matches, control characters and numbers out of range.
 */
#include "runtime/base/Texte.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/Muster.h"
#include "runtime/base/ValidationLogger.h"
#include "tests/support/Protokoll.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using testhilfen::Protokoll;
using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Texte, SplitKeepsEmptyPiecesAndJoinRestoresThem) {
    EXPECT_THAT(split("", ';'), ElementsAre(""));
    // Four separators give five pieces, so joining with the same separator would restore the text.
    EXPECT_THAT(split(";a;;b;", ';'), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(join(split(";a;;b;", ';'), ", "), ", a, , b, ");
}

TEST(Texte, ReplacesAndTrims) {
    // Inserted text is not searched again, so a replacement that contains the search text still
    // ends.
    EXPECT_EQ(replaceAll("%1 und %1", "%1", "%1%1"), "%1%1 und %1%1");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("a", "", "b"), "a");
    EXPECT_EQ(trim(" \ta b ", " \t"), "a b");
    EXPECT_EQ(trim("   ", " "), "");
    // The order of blanks and tabs matters: blanks around a tab count as empty, tabs around a
    // blank do not.
    EXPECT_TRUE(istLeerNachTrim(" \t "));
    EXPECT_FALSE(istLeerNachTrim("\t \t"));
    EXPECT_FALSE(endetMitLeerzeichen("") || beginntMitLeerzeichen(""));
    EXPECT_EQ(ersetzeUmlaute("Größe-1é"), "Groesse_1_");
}

TEST(Texte, ReadsNumbersLenientlyOrStrictly) {
    // toLong reads the leading number, gives 0 if there is none and stops at 2147483647. alsInt
    // gives no value unless the whole text is a number that fits.
    const std::tuple<const char*, long, std::optional<int>> faelle[] = {
        {"+12", 12, 12}, {"-3", -3, -3}, {" 7x", 7, {}},
        {"", 0, {}},     {"+-1", 0, {}}, {"99999999999", 2147483647, {}}};
    for (const auto& [text, nachsichtig, streng] : faelle) {
        EXPECT_EQ(toLong(text), nachsichtig) << text;
        EXPECT_EQ(alsInt(text), streng) << text;
    }
}

TEST(Texte, MaskControlCharactersAsReferencesThatXmlCanHold) {
    using namespace std::string_literals;
    const auto alle = "\t\n\r\x7F"s + '\0' + "\x01\x1F";
    // Tab, line feed, carriage return and 127 keep their own number. The others are raised by
    // 9216, as 31 to 9247, because XML 1.0 forbids references to them.
    EXPECT_EQ(ohneSteuerzeichen("a" + alle + "b"), "a&#9;&#10;&#13;&#127;&#9216;&#9217;&#9247;b");
    EXPECT_EQ(alsXmlAttribut("a" + alle + "b"), ohneSteuerzeichen("a" + alle + "b"));
    // Letters of Windows-1252 stay; only an attribute needs the three XML characters masked.
    EXPECT_EQ(ohneSteuerzeichen("\x80\xE4\xFF &<\">'"), "\x80\xE4\xFF &<\">'");
    EXPECT_EQ(alsXmlAttribut("\x80\xE4\xFF &<\">'"), "\x80\xE4\xFF &amp;&lt;&quot;>'");
}

TEST(Muster, MatchesTheWholeTextHoweverLong) {
    // A matcher that recurses for each character would exhaust the stack here.
    EXPECT_TRUE(passtZuMuster(std::string(10'000'000, '7'), Muster("\\d+")));
    EXPECT_FALSE(passtZuMuster("123456", Muster("[0-9]{5}")));
    EXPECT_FALSE(passtZuMuster("", Muster()));
    // An optional group that took no part gives an empty text, and the whole match is not listed.
    EXPECT_THAT(Muster("(a+)(x)?(b)").gruppen("aab").value(), ElementsAre("aa", "", "b"));
    EXPECT_THROW(Muster("("), std::runtime_error);
}

TEST(Exceptions, NameTheRuleSet) {
    EXPECT_EQ(
        FeldInRegelMengeNichtDefiniertException("9", "Kafu", "2011", "KAFU").getText(),
        "Fehler für Applikation <Kafu> Datenart <KAFU> Veranlagungsjahr <2011>: Feld <9> in Regelmenge nicht definiert");
}

TEST(ValidationLogger, WritesItsOwnLinesOnlyWhileTracing) {
    const auto zeilenBei = [](Protokoll::Stufe stufe) {
        Protokoll protokoll(stufe);
        const ValidationLogger logger(&protokoll);
        logger.logRegelNichtAusgewertet("R", "Grund");
        logger.logDauerMitAnzahl("R", 1, logger.getZeitstempel());
        logger.logDauerMitAnzahl("R", 0, logger.getZeitstempel());
        return protokoll.zeilen;
    };
    // Below TRACE even the INFO line is held back. A count of 1 is left out of the text, while 0
    // is written as R(0).
    EXPECT_THAT(zeilenBei(Protokoll::DEBUG), ElementsAre());
    EXPECT_THAT(zeilenBei(Protokoll::TRACE), ElementsAre("INFO Regel <R> wird nicht ausgewertet. Grund",
                                                         MatchesRegex("TRACE R: [0-9]+ microsec"),
                                                         MatchesRegex("TRACE R\\(0\\): [0-9]+ microsec")));
    EXPECT_TRUE(ValidationLogger(nullptr).getZeitstempel().is_not_a_date_time());
}

} // namespace
} // namespace orvaskrules_18_0
