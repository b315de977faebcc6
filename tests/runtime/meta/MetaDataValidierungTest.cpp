/*
 * Checks the answers IMetaDataValidierung gives about a data kind and its fields. The tests build
 * metadata from the test rule set or from an empty model and ask through the view it hands out, so
 * the model stays a named local for as long as the view is used. Known fields must give their
 * values and unknown ones one common exception, while findeFeldInfo answers a null pointer for
 * them.
 */
#include "runtime/base/Exceptions.h"
#include "tests/runtime/meta/Modell.h"
#include "tests/testregelwerk/TestMeta.h"

#include <functional>

namespace orvaskrules_18_0 {
namespace {

using testhilfen::TestMeta;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(MetaDataValidierung, DescribesTheDataKind) {
    const TestMeta schlicht;
    const IMetaDataValidierung& sicht = *schlicht.sicht();
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::vector{sicht.getAnwendung(), sicht.getDatenart(), sicht.getVZ(), sicht.getVersion()}),
                ElementsAre("test", "TEST", "2011", "1.0"));
    EXPECT_EQ(sicht.getDezimaltrenner(), ',');
    EXPECT_EQ(sicht.getVZFuerDatumsErgaenzung(), 2011);
    EXPECT_TRUE(sicht.istHostBasiert());
    EXPECT_FALSE(sicht.istQuelldatenart());
    EXPECT_FALSE(sicht.ignoriereUnbekannteFelder());
    EXPECT_THAT(*sicht.getUsbIndexFelderNamen(), IsEmpty());
    // This data kind has a year but no application version, so there is no value to cast and the
    // call throws instead of returning a text.
    EXPECT_THROW(sicht.getAppVersion(), boost::bad_any_cast);

    const TestMeta mitOptionen({.ignoriereUnbekannteFelder = true, .mitUsbIndexFeld = true});
    EXPECT_TRUE(mitOptionen.sicht()->ignoriereUnbekannteFelder());
    EXPECT_THAT(*mitOptionen.sicht()->getUsbIndexFelderNamen(), ElementsAre("usbNummer"));
}

TEST(MetaDataValidierung, DescribesEachField) {
    const TestMeta meta;
    const IMetaDataValidierung& sicht = *meta.sicht();

    // The outermost group comes first and the field itself last. /F/G is left out because G has no
    // maximum index.
    EXPECT_THAT(sicht.getPfadeUndMaxIndices("posten"), ElementsAre(Pair("/F", 3), Pair("/F/G/posten", 99)));
    EXPECT_THAT(sicht.getPfadeUndMaxIndices("tief"),
                ElementsAre(Pair("/F", 3), Pair("/F/N", 4), Pair("/F/N/tief", 5)));
    EXPECT_EQ(sicht.getUniqueName("/F/N/tief"), "tief");
    EXPECT_EQ(sicht.getUniqueName("tief"), "tief");
    EXPECT_EQ(sicht.getPfadName("tief"), "/F/N/tief");
    EXPECT_EQ(sicht.getValidierung("tief"), 12);
    EXPECT_EQ(sicht.getMaxZeile("tief"), 5);
    EXPECT_EQ(sicht.getMaxUsb("tief"), KEIN_USB);
    EXPECT_FALSE(sicht.hatUsb("tief"));
    EXPECT_EQ(sicht.getVordruck("usbBetrag"), "U");
    EXPECT_EQ(sicht.getMaxUsb("usbBetrag"), 9);
    EXPECT_TRUE(sicht.hatUsb("usbBetrag"));

    // Starts all false. Each format marks the position of its field, so a position without a
    // format stays false, and at() throws for one beyond the number of fields.
    std::vector<bool> belegt(sicht.getAnzahlFelder());
    for (const auto& [name, format] : sicht.getFormatDefinitionen()) {
        const FeldInfo& info = *sicht.findeFeldInfo(name);
        EXPECT_EQ(info.format, format) << name;
        belegt.at(info.position) = true;
    }
    EXPECT_THAT(belegt, testing::Each(true));
}

TEST(MetaDataValidierung, EveryQuestionAboutAnUnknownFieldThrows) {
    const TestMeta meta;
    const IMetaDataValidierung& sicht = *meta.sicht();
    // Only getUniqueName takes a path.
    const std::string pfad = "/F/G/betrag";
    const std::function<void()> fragen[] = {
        [&] { sicht.getPfadName(pfad); },    [&] { sicht.getPfadeUndMaxIndices(pfad); },
        [&] { sicht.getValidierung(pfad); }, [&] { sicht.getMaxUsb(pfad); },
        [&] { sicht.hatUsb(pfad); },         [&] { sicht.getVordruck(pfad); },
        [&] { sicht.getMaxZeile(pfad); }};

    for (const auto& frage : fragen)
        EXPECT_THAT(frage, testing::ThrowsMessage<FeldInRegelMengeNichtDefiniertException>(
                               testing::StrEq("Feld </F/G/betrag> in Regelmenge nicht definiert")));
    // A plain name or a full path is accepted, but not a name with just a slash before it.
    EXPECT_THROW(sicht.getUniqueName("/betrag"), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THROW(sicht.getUniqueName(""), FeldInRegelMengeNichtDefiniertException);
    EXPECT_EQ(sicht.findeFeldInfo(pfad), nullptr);
}

TEST(MetaDataValidierung, AnUnknownFieldIsReportedAlsoWithoutYearOrVersion) {
    for (const bool vzBasiert : {true, false}) {
        // The model has no fields and sets neither year nor application version. The unknown field
        // must be reported, not the missing property.
        const testhilfen::Modell modell({}, {.merkmale = {.vzBasiert = vzBasiert}});
        EXPECT_THROW(modell.datenart.getMetaDataValidierung()->getMaxZeile("x"),
                     FeldInRegelMengeNichtDefiniertException);
        EXPECT_THROW(modell.datenart.getVordruckName(IdentifierImpl("x", 1, 1, KEIN_USB)),
                     FeldInRegelMengeNichtDefiniertException);
    }
}

} // namespace
} // namespace orvaskrules_18_0
