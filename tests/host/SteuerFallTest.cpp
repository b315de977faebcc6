#include "tests/support/HostFall.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using testhilfen::hostFall;
using testing::ElementsAre;
using testing::Pair;
using wuxo::FeldSchluessel;

std::vector<std::string> durchlaufe(wuxo::data::WuxoSteuerFallBase& fall) {
    std::vector<std::string> werte;
    for (auto& iterator = fall.getFeldWerteIterator(); iterator.isValid(); iterator.next())
        werte.push_back(iterator.getFeldSchluessel().toString() + "=" + iterator.getWert());
    return werte;
}

TEST(HostFeldSchluessel, ReadsTheTextForm) {
    const std::pair<const char*, const char*> gueltig[] = {
        {"6000601", "6000601/1.1"}, {"6000601.4", "6000601/1.4"},       {"6000601/2@3", "6000601/2.1@3"},
        {"a.b/02.0@0", "a.b/2.0"},  {"a/2147483647", "a/2147483647.1"}, {"???????", "?\?\?\?\?\?\?/1.1"}};
    for (const auto& [text, voll] : gueltig)
        EXPECT_EQ(FeldSchluessel::parse(text).toString(), voll);

    for (const char* text : {"", "a/", "a.", "a@", ".4", ".a", "/1", "a*2", "a.4/2", "a.4b", "a/-1", "a/1/2",
                             "a@1.1", "a/2147483648", "a.2147483648", "a@2147483648"})
        EXPECT_THROW(FeldSchluessel::parse(text), std::invalid_argument) << text;
}

TEST(HostFeldSchluessel, HasTwoSpellingsOfNoUsbNumber) {
    EXPECT_EQ(FeldSchluessel(-1, "a", 1, 2), FeldSchluessel("a", 1, 2));
    EXPECT_NE(FeldSchluessel(1, "a", 1, 2), FeldSchluessel("a", 1, 2));
    EXPECT_NE(FeldSchluessel("a", 2, 1), FeldSchluessel("a", 1, 2));
}

TEST(HostSteuerFall, TakesZeroForOne) {
    auto fall = hostFall({{"a/0.0", "alt"}, {"a/1.1", "neu"}, {"a@2", "usb"}});
    bool gefunden = false;
    EXPECT_EQ(fall.getWert(gefunden, "a", 0, 1), "neu");
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(fall.getWert(gefunden, 2, "a", 1, 0), "usb");
    EXPECT_EQ(fall.getWert(gefunden, "a", 1, 2), "");
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(fall.existiertFeld("a", 0, 0));
}

TEST(HostSteuerFall, EveryWalkStartsAtTheFirstValue) {
    auto fall = hostFall({{"b", "4"}, {"a/2.1", "3"}, {"a/1.10", "2"}, {"a/1.9", "1"}});
    fall.getFeldWerteIterator().next();
    EXPECT_THAT(durchlaufe(fall), ElementsAre("a/1.9=1", "a/1.10=2", "a/2.1=3", "b/1.1=4"));
    EXPECT_EQ(fall.getAnzahlVordrucke(wuxo::VordruckId("KAFU")), 2);
}

TEST(HostSteuerFall, AnEmptyDerivedValueClearsItsField) {
    auto fall = hostFall({{"a", ""}, {"b", "alt"}});
    fall.setWert({"b", 0, 0}, "", true);
    fall.setWert({"c", 0, 0}, "neu", true);
    EXPECT_THAT(durchlaufe(fall), ElementsAre("a/1.1=", "c/1.1=neu"));
    EXPECT_THAT(testhilfen::abgeleitet(fall), ElementsAre(Pair("b/1.1", ""), Pair("c/1.1", "neu")));
}

TEST(HostPruefErgebnis, AHintIsNoError) {
    wuxo::WuxoPruefErgebnis ergebnis;
    ergebnis.addHinweis(wuxo::RegelId(1), wuxo::FehlerId(7), 0, "a", 1, 1, "");
    ergebnis.addFehler(wuxo::RegelId(1), wuxo::FehlerId("8"), wuxo::FeldSchluesselListe("a,b/2.3"), 0, 0, 0,
                       "");
    EXPECT_FALSE(ergebnis.enthaeltFehler(wuxo::FehlerId(7)));
    EXPECT_TRUE(ergebnis.enthaeltFehler(wuxo::FehlerId(8)));
    EXPECT_THAT(testhilfen::kurz(ergebnis), ElementsAre("1 7 a/1.1", "1 8 a,b/0.0"));
}

} // namespace
