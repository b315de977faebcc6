#include "host/wuxoutil/Texte.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace util = wuxo::wuxoutil;

TEST(HostTexte, ANumberIsAWholeTextThatFitsAnInt) {
    for (const char* text : {"", "-", "+1", " 1", "1 ", "1,0", "2147483648"}) {
        EXPECT_FALSE(util::isNumeric(text)) << text;
        EXPECT_EQ(util::string2IntAlt(text), 0) << text;
        EXPECT_THROW(util::string2Int(text), std::invalid_argument) << text;
    }
    EXPECT_EQ(util::string2Int("-2147483648"), -2147483648);
    EXPECT_EQ(util::string2IntAlt("001"), 1);
}

TEST(HostTexte, FillingNeverCutsAText) {
    EXPECT_EQ(util::formatNumeric("3", 2), "03");
    EXPECT_EQ(util::formatNumeric("", 2), "00");
    EXPECT_EQ(util::formatNumeric("-3", 4), "-003");
    EXPECT_EQ(util::formatNumeric("123", 2), "123");
    EXPECT_EQ(util::formatRight("AB", 4, 'X'), "ABXX");
    EXPECT_EQ(util::formatRight("ABCDE", 4, 'X'), "ABCDE");
}

TEST(HostTexte, CaseFollowsWindows1252) {
    EXPECT_EQ(util::toupper("Größe ÷ émile, šÿ"), "GRÖßE ÷ ÉMILE, ŠŸ");
    EXPECT_EQ(util::tolower("GRÖßE × ÉMILE, ŠŸ"), "größe × émile, šÿ");
}

TEST(HostTexte, ReplacingIsLiteralAndEnds) {
    EXPECT_EQ(util::replacePattern("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(util::replacePattern("abc", "", "x"), "abc");
}

TEST(HostTexte, FindsTheFirstCharacterThatAFilingMayNotHold) {
    EXPECT_EQ(util::findSteuerzeichen(" ~¡ÿ\r\n", false), std::string::npos);
    EXPECT_EQ(util::findSteuerzeichen(" ~¡ÿ\r\n", true), 4u);
    for (const char zeichen : {'\0', '\t', '\x1F', '\x7F', '\x80', '\xA0'})
        EXPECT_EQ(util::findSteuerzeichen(std::string("ab") + zeichen + zeichen, false), 2u) << int(zeichen);
}

} // namespace
