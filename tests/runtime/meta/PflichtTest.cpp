/*
 * Checks which fields the rule set demands for a given set of filled fields, and whether a part of
 * such a set is required. Sets and rule paths are written as short texts, parsed by the helpers
 * and sent through getWertParams, and the answers are turned back into text or an optional bool.
 * The early tests use the mandatory fields of the test rule set; the later ones first install
 * rules of their own with setPflichtInfos. An index of 0 in a set stands for all copies or lines,
 * and -1 in a rule is filled from the set.
 */
#include "runtime/base/Texte.h"
#include "runtime/meta/pflicht/MetaLokalePflichtInfo.h"
#include "tests/runtime/meta/Modell.h"
#include "tests/testregelwerk/TestMeta.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace orvaskrules_18_0;
using Regel = MetaLokalePflichtInfo;
using Identifier = std::set<const IIdentifier*>;

/// Sets are written as words: "betrag/1.1 summe/2.1@3".
std::set<FeldSchluessel> schluessel(std::string_view text) {
    // Empty words are skipped, so an empty text gives an empty set. Order and repetition in the
    // text do not matter.
    std::set<FeldSchluessel> menge;
    for (const std::string& wort : split(text, ' '))
        if (!wort.empty())
            menge.emplace(wort);
    return menge;
}

std::vector<FeldPfad> pfade(std::string_view text) {
    std::vector<FeldPfad> liste;
    for (const std::string& wort : split(text, ' '))
        liste.push_back(parseFeldPfad(wort));
    return liste;
}

/// In the test rule set "pflicht" is mandatory in every copy of /F, and "teilpflicht" in the second.
class Pflicht : public testing::Test {
protected:
    /// "-" for the empty answer.
    std::string pflichtfelder(std::string_view menge) const {
        const boost::any antwort = meta->getWertParams(KEY_Pflichtfeld, {schluessel(menge)});
        // An empty any means that the question could not be answered. That differs from an empty
        // set, which becomes an empty text.
        if (antwort.empty())
            return "-";
        std::vector<std::string> texte;
        for (const FeldSchluessel& feld : boost::any_cast<std::set<FeldSchluessel>>(antwort))
            texte.push_back(feld.toString());
        return join(texte, ' ');
    }

    std::optional<bool> istPflicht(std::string_view menge, std::string_view teil) const {
        const boost::any antwort =
            meta->getWertParams(KEY_Pflichtmenge, {schluessel(menge), schluessel(teil)});
        // Keeps "no answer" apart from a plain false.
        return antwort.empty() ? std::nullopt : std::optional(boost::any_cast<bool>(antwort));
    }

    testhilfen::TestMeta regelwerk;
    // Must be declared after regelwerk, because its initialiser uses that object.
    MetaDatenartVZApp* meta = &regelwerk.datenart();
};

TEST_F(Pflicht, FieldsComeFromTheFormCopyOrElseFromAllForms) {
    // Fields of one form copy are answered for that copy: copy 1 needs "pflicht", copy 2
    // "teilpflicht" as well. If the set spans several copies or forms, the answer covers all
    // forms, with 0 for every copy. One USB number in the set is carried over when all fields
    // share a form; two different ones, an unknown field or an empty set give no answer. The form
    // of "usbBetrag" demands nothing, hence the empty text.
    const std::pair<const char*, const char*> faelle[] = {
        {"betrag/1.1 posten/1.7", "pflicht/1.0"},
        {"betrag/2.1", "pflicht/2.0 teilpflicht/2.0"},
        {"betrag/1.1 posten/3.1 summe/1.1", "pflicht/0.0 teilpflicht/2.0"},
        {"betrag/1.1 usbBetrag/1.1@3", "pflicht/0.0 teilpflicht/2.0"},
        {"usbBetrag/1.1@3", ""},
        {"betrag/1.1@3 summe/1.1", "pflicht/1.0@3"},
        {"betrag/1.1 summe/1.1@3", "pflicht/1.0@3"},
        {"betrag/1.1@3 summe/1.1@4", "-"},
        {"nirgends/1.1", "-"},
        {"", "-"},
    };
    for (const auto& [menge, erwartet] : faelle)
        EXPECT_EQ(pflichtfelder(menge), erwartet) << menge;
}

TEST_F(Pflicht, ASetIsRequiredWhenItIsTheWholeOrHoldsAMandatoryField) {
    EXPECT_EQ(istPflicht("betrag/1.1", "betrag/1.1"), true);
    EXPECT_EQ(istPflicht("posten/1.0", "posten/1.4"), false);
    EXPECT_EQ(istPflicht("betrag/1.1 pflicht/0.0", "pflicht/0.0"), true);
    EXPECT_EQ(istPflicht("betrag/1.1 teilpflicht/0.0", "teilpflicht/2.0"), true);
    EXPECT_EQ(istPflicht("betrag/1.1 pflicht/0.0", "pflicht/1.1"), false);
    EXPECT_EQ(istPflicht("posten/1.4", "posten/1.0"), std::nullopt);
    EXPECT_EQ(istPflicht("betrag/1.1", ""), std::nullopt);
    EXPECT_EQ(istPflicht("betrag/1.1@1 summe/1.1@2", "betrag/1.1@1"), std::nullopt);
}

TEST_F(Pflicht, IdentifiersAreAnsweredUnderTheirPaths) {
    // Path and name denote the same field, which lets the test mix both ways of naming it.
    const IdentifierImpl nachPfad("/F/N/tief", {3, 4, 5}, KEIN_USB);
    const IdentifierImpl nachName("tief", {3, 4, 5}, KEIN_USB);
    const IdentifierImpl anderes("betrag", 3, 1, KEIN_USB);
    // The second parameter is ignored by this request. The running number 3 of the answer comes
    // from the first index of the identifier.
    const IdentifierMenge antwort(
        boost::any_cast<Identifier>(meta->getWertParams(KEY_PflichtFelder, {Identifier{&nachPfad}, 42})));
    ASSERT_EQ(antwort.get().size(), 1u);
    EXPECT_EQ(IdentifierImpl(**antwort.get().begin()), IdentifierImpl("/F/G/pflicht", 3, 0, KEIN_USB));

    const auto pruefe = [&](const Identifier& menge) {
        return boost::any_cast<bool>(
            meta->getWertParams(KEY_PflichtmengenPruefung, {menge, Identifier{&nachName}}));
    };
    // The part equals the whole set here. With "betrag" added it is a mere part without a
    // mandatory field, and the answer turns false.
    EXPECT_TRUE(pruefe({&nachPfad}));
    EXPECT_FALSE(pruefe({&nachPfad, &anderes}));
}

TEST_F(Pflicht, ThreeRequestsSwallowFailuresAndTheFourthThrows) {
    const IdentifierImpl ohneIndizes("betrag", {}, KEIN_USB);
    const IdentifierImpl unbekannt("nirgends", 1, 1, KEIN_USB);
    const auto wirft = [](const std::string& ende) {
        return testhilfen::scheitertMit("Anzahl der zusaetzlich zum Schluessel uebergebenen " + ende);
    };

    // In turn: a foreign type, a null pointer, a known field without indexes and an unknown name.
    for (const boost::any& falsch :
         std::vector<boost::any>{42, Identifier{nullptr}, Identifier{&ohneIndizes}, Identifier{&unbekannt}}) {
        for (const char* anfrage : {KEY_Pflichtfeld, KEY_PflichtFelder, KEY_Pflichtmenge})
            EXPECT_TRUE(meta->getWertParams(anfrage, {falsch, falsch}).empty()) << anfrage;
        // Two parameters with bad content give a slightly different text from a wrong number of
        // parameters below. The matcher compares the whole message, so both must stay as they are.
        EXPECT_THAT(
            [&] {
                meta->getWertParams(KEY_PflichtmengenPruefung, {falsch, falsch});
            },
            wirft("muss 2 sein"));
    }
    for (const char* anfrage : {KEY_Pflichtfeld, KEY_PflichtFelder, KEY_Pflichtmenge})
        EXPECT_TRUE(meta->getWertParams(anfrage, {}).empty()) << anfrage;
    EXPECT_THAT([&] { meta->getWertParams(KEY_PflichtmengenPruefung, {Identifier()}); },
                wirft("Parameter muss 2 sein"));
}

TEST_F(Pflicht, AFieldRuleAddsItsConsequenceWhereItsConditionCoversTheSet) {
    // The first list is the condition, the second the consequence, followed by the ranges for
    // running number and line. In a path the single bracket holds the USB number and the next one
    // the indexes.
    meta->setPflichtInfos(
        {Regel::erzeugePflichtfeld(meta, pfade("usbBetrag[-1][-1,-1]"),
                                   pfade("usbNummer[-1][-1,1] text[1,-1]"), "1-2", "2-5"),
         Regel::erzeugePflichtfeld(meta, pfade("betrag[1,1]"), pfade("summe[1,1]"), "", ""),
         Regel::erzeugePflichtfeld(meta, pfade("zahl[1,0]"), pfade("text[1,-1]"), "", "2-5")},
        {}, {}, {});

    EXPECT_EQ(pflichtfelder("usbBetrag/2.5@3"), "text/1.5 usbNummer/2.1@3");
    EXPECT_EQ(pflichtfelder("usbBetrag/2.6@3"), "");
    EXPECT_EQ(pflichtfelder("usbBetrag/3.5@3"), "");
    // Both lines are in range, but -1 needs one common value for the whole set.
    EXPECT_EQ(pflichtfelder("usbBetrag/2.4@3 usbBetrag/2.5@3"), "");
    EXPECT_EQ(pflichtfelder("betrag/1.1"), "pflicht/1.0 summe/1.1");
    EXPECT_EQ(pflichtfelder("zahl/1.2 zahl/1.4 zahl/1.9"), "pflicht/1.0 text/1.2 text/1.3 text/1.4");
    EXPECT_EQ(pflichtfelder("zahl/1.9"), "pflicht/1.0") << "no line is in range";
}

TEST_F(Pflicht, OnlyTheFirstAndTheLastIndexAreBoundByARange) {
    // Both ranges allow only 1. A 4 in the middle index passes, a 4 in the last one does not, and
    // an instance with too few indexes never matches.
    const Regel regel = Regel::erzeugePflichtmenge(meta, {}, pfade("tief[-1,-1,-1]"), "1-1", "1-1");
    EXPECT_TRUE(regel.istMengeVorhanden({IdentifierImpl("tief", {1, 4, 1}, KEIN_USB)}, KEIN_USB));
    EXPECT_FALSE(regel.istMengeVorhanden({IdentifierImpl("tief", {1, 1, 4}, KEIN_USB)}, KEIN_USB));
    EXPECT_FALSE(regel.istMengeVorhanden({IdentifierImpl("tief", {1}, KEIN_USB)}, KEIN_USB));
}

TEST_F(Pflicht, AdditiveRulesRequireASetAlwaysOrUnderTheirCondition) {
    // The field rule demands its fields one by one, the set rules demand theirs together. The
    // first set rule has no condition and so holds whatever else is filled.
    meta->setPflichtInfos({Regel::erzeugePflichtfeld(meta, pfade("posten[1,-1] text[1,-1] text2[1,-1]"),
                                                     pfade("text[1,-1] text2[1,-1]"), "", "1-9")},
                          {Regel::erzeugePflichtmenge(meta, {}, pfade("ja[1,1] jaNein[1,1]"), "", ""),
                           Regel::erzeugePflichtmenge(meta, pfade("betrag[1,1] summe[1,1] zahl[1,1]"),
                                                      pfade("summe[1,1] zahl[1,1]"), "", "")},
                          {}, {});

    EXPECT_EQ(istPflicht("farbe/1.1 ja/1.1 jaNein/1.1", "ja/1.1 jaNein/1.1"), true);
    EXPECT_EQ(istPflicht("farbe/1.1 ja/1.1", "ja/1.1"), false);
    EXPECT_EQ(istPflicht("posten/1.3 text/1.3", "text/1.3"), true) << "one field of a field rule is enough";
    // The two lines differ, so -1 has no common value and the rule does not apply.
    EXPECT_EQ(istPflicht("posten/1.4 text/1.3", "text/1.3"), false);
    EXPECT_EQ(istPflicht("betrag/1.1 summe/1.1 zahl/1.1", "summe/1.1 zahl/1.1"), true);
    EXPECT_EQ(istPflicht("betrag/1.1 summe/1.1", "summe/1.1"), false) << "a set rule needs all its fields";
    // "farbe" is not among the fields of the condition, so the condition does not cover the set.
    EXPECT_EQ(istPflicht("farbe/1.1 summe/1.1 zahl/1.1", "summe/1.1 zahl/1.1"), false);
}

TEST_F(Pflicht, FormRulesHoldOnlyWithinTheirForm) {
    // The third list behaves like field rules, where one field suffices, and the fourth like set
    // rules, which need all their fields.
    meta->setPflichtInfos(
        {}, {},
        {Regel::erzeugeVordruckPflicht(meta, pfade("text[-1,1] text2[-1,1]"), "F", "1-2"),
         Regel::erzeugeVordruckPflicht(meta, pfade("farbe[1,1]"), "U", "")},
        {Regel::erzeugeVordruckPflicht(meta, pfade("usbBetrag[-1][1,1] usbNummer[-1][1,1]"), "U", ""),
         Regel::erzeugeVordruckPflicht(meta, pfade("ja[1,1]"), "U", "")});

    EXPECT_EQ(istPflicht("betrag/2.1 text/2.1", "text/2.1"), true);
    EXPECT_EQ(istPflicht("betrag/2.1 text/2.0", "text/2.0"), true);
    EXPECT_EQ(istPflicht("betrag/3.1 text/3.1", "text/3.1"), false);
    // "usbNummer" belongs to another form than "text", so the set does not stay within the form of
    // the rule.
    EXPECT_EQ(istPflicht("usbNummer/1.1 text/2.1", "text/2.1"), false);
    EXPECT_EQ(istPflicht("betrag/1.1 farbe/1.1 ja/1.1", "farbe/1.1 ja/1.1"), false);
    EXPECT_EQ(istPflicht("usbBetrag/1.0@3 usbNummer/1.1@3", "usbBetrag/1.1@3 usbNummer/1.1@3"), true);
    EXPECT_EQ(istPflicht("usbBetrag/1.0@3", "usbBetrag/1.1@3"), false);
}

TEST(IndexBereich, RefusesAnythingButTwoNumbers) {
    // The last text has the right form and fails on the size of its second number.
    for (const char* text : {"1", "1-", "-1", "a-2", "1-2-3", "1-99999999999"})
        EXPECT_THROW(IndexBereich{text}, std::runtime_error) << text;
}

} // namespace
