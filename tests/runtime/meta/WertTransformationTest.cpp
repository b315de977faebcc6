/*
 * Checks how a field value changes on its way from one metadata field to another. The table tests
 * build small fields that consist of attributes and pass them to transformiere, which picks the
 * transformation by the source field's type and lets it read both fields. Their results are the
 * bare conversion, without a check against the target. The fixture TransformationsAnfrage asks the
 * model's own fields through getWertParams instead, where the result is also checked and failures
 * get other messages.
 */
#include "runtime/meta/transformation/WertTransformation.h"

#include "runtime/meta/MetaFeld.h"
#include "tests/runtime/meta/Modell.h"
#include "tests/runtime/meta/TestQuelldatenart.h"

#include <gmock/gmock.h>

namespace {

using namespace testhilfen;
using enum Konvertierungsart;
using Attribute = std::map<std::string, boost::any>;

/// A field that is nothing but its attributes, and whose value table maps "a" to "b" for the target "feld".
class Feld : public IMetaFeld {
public:
    Feld(const std::string& typ, Attribute attribute = {}) : attribute_(std::move(attribute)) {
        // insert leaves keys alone that are already there, so an attribute passed in wins over the
        // default: zahl(1, 1, '.') keeps '.' and does not fall back to ','.
        attribute_.insert({{KEY_Name, name_}, {KEY_Feldtyp, typ}, {KEY_DezimalTrenner, ','}});
    }

    // A key that was not set is added with an empty boost::any and returned, so a missing
    // attribute reads as empty instead of throwing. References handed out earlier stay valid,
    // because std::map does not move its entries.
    const boost::any& getWert(const std::string& schluessel) const override { return attribute_[schluessel]; }
    // Answers one request, the value table. The name check holds for source and target alike,
    // since both carry the same name. A failed EXPECT_EQ is recorded and the table is returned all
    // the same, while an empty parameter list makes at(0) throw.
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        EXPECT_EQ(schluessel, KEY_WertZuordnung);
        EXPECT_EQ(boost::any_cast<std::string>(parameter.at(0)), name_);
        return std::map<std::string, std::string>{{"a", "b"}};
    }

    const std::set<std::string>* getSchluesselMenge() const override { return nullptr; }
    const std::string& getName() const override { return name_; }
    const std::string& getKZ(unsigned long, unsigned long) const override { return name_; }
    const std::string& getSB(unsigned long, unsigned long) const override { return name_; }
    std::string getXPath(unsigned long, unsigned long) const override { return {}; }
    std::string convert(const std::string&, const DarstellungsInformation*, bool,
                        const IDefdatenSteuernummer*) const override {
        return {};
    }

private:
    // Shared by all fields of this class, so the refusal messages below can expect 'feld'.
    std::string name_ = "feld";
    // Mutable because getWert is const but may insert the key it is asked for.
    mutable Attribute attribute_;
};

// The first two numbers are the least and the greatest count of decimals. With 2 and 2 the value 5
// comes out as 5,00; with 0 and 2 a negated 12,50 becomes -12,5 and a negated 12,345 becomes
// -12,35.
Feld zahl(int stellen, int maxStellen, char trenner = ',') {
    return {"Zahl",
            {{KEY_Nachkommastellen, stellen},
             {KEY_MaxNachkommastellen, maxStellen},
             {KEY_DezimalTrenner, trenner}}};
}

// A negative length means no limit: with -1 even TRUNCATE leaves "abcdef" whole.
Feld text(int maxLaenge) {
    return {"String", {{KEY_MaxLaenge, maxLaenge}}};
}

Feld datum(const std::string& format, const std::string& typ = "Datum") {
    return {typ, {{KEY_Format, format}}};
}

// The format holds the start and the end one after the other, with or without text between them,
// as in "TTMMTTMM".
Feld bereich(const std::string& format) {
    return datum(format, "DatumBereich");
}

Feld wahl(const std::string& typ, const std::string& wahr, const std::string& falsch = "") {
    return {typ, {{KEY_WertWahr, wahr}, {KEY_WertFalsch, falsch}}};
}

// The source type selects the transformation. The constant is passed with every call, but it shows
// in the result only for KONSTANTE_ZUORDNUNG.
std::string transformiere(const Feld& quelle, const std::string& wert, Konvertierungsart art,
                          const Feld& ziel) {
    return getWertTransformation(wertAls<std::string>(quelle, KEY_Feldtyp))
        ->transformiere(wert, KonvertierungsInformation(art, "Konstante"), &quelle, &ziel);
}

// Names and numbers must convert both ways for 0 to 10. An empty text reads as NONE, whereas a
// text that is no complete name, such as "RUNDUNG", is refused, and so is the number 11.
TEST(Konvertierungsart, ReadsItsNamesInAnyCase) {
    for (int nummer = 0; nummer <= 10; ++nummer)
        EXPECT_EQ(parseKonvertierungsart(konvertierungsartToString(Konvertierungsart(nummer))),
                  Konvertierungsart(nummer));
    EXPECT_EQ(parseKonvertierungsart(""), NONE);
    EXPECT_EQ(parseKonvertierungsart("Abrunden_und_Vorzeichen_Wechsel"), Konvertierungsart(6));
    EXPECT_THAT([] { parseKonvertierungsart("RUNDUNG"); },
                scheitertMit("Die Konvertierungsart 'RUNDUNG' wird nicht unterstützt."));
    EXPECT_THAT([] { konvertierungsartToString(Konvertierungsart(11)); },
                scheitertMit("Unbekannte KovnertierungsArt."));
}

// Halves round away from zero, so -12,5 gives -13. AUFRUNDEN goes towards the greater number
// (-12,9 to -12) and ABRUNDEN towards the smaller one (-12,1 to -13). Where the sign changes too,
// rounding comes first: 12,9 is rounded down to 12 and then negated to -12,00; the reverse order
// would give -13,00. A result of zero carries no minus sign.
TEST(WertTransformation, ConvertsNumbers) {
    // Source of all rows. As a target it pads to two decimals, but NONE does not cut: 5,5 becomes
    // 5,50 while 5,123 stays as it is.
    const Feld cent = zahl(2, 2);
    // Without a least count, trailing zeros are dropped, though just those behind the separator:
    // 100,00 turns into -100, and 70 keeps its zero as -70.
    const Feld bisZwei = zahl(0, 2);
    const struct {
        const char* wert;
        Konvertierungsart art;
        Feld ziel;
        const char* erwartet;
    } faelle[] = {
        {"12,5", RUNDEN, cent, "13,00"},
        {"-12,5", RUNDEN, cent, "-13,00"},
        {"12,49", RUNDEN, cent, "12,00"},
        {"-0,4", RUNDEN, cent, "0,00"},
        {"12,1", AUFRUNDEN, cent, "13,00"},
        {"-12,9", AUFRUNDEN, cent, "-12,00"},
        {"12,9", ABRUNDEN, zahl(1, 1, '.'), "12.0"},
        {"-12,1", ABRUNDEN, text(9), "-13"},
        {"12,1", AUFRUNDEN_UND_VORZEICHEN_WECHSEL, cent, "-13,00"},
        {"12,9", ABRUNDEN_UND_VORZEICHEN_WECHSEL, cent, "-12,00"},
        {"-12,5", RUNDEN_UND_VORZEICHEN_WECHSEL, bisZwei, "13"},
        {"12,345", VORZEICHEN_WECHSEL, cent, "-12,35"},
        {"-10", VORZEICHEN_WECHSEL, zahl(2, 2, '.'), "10.00"},
        {"12,50", VORZEICHEN_WECHSEL, bisZwei, "-12,5"},
        {"12,345", VORZEICHEN_WECHSEL, bisZwei, "-12,35"},
        {"100,00", VORZEICHEN_WECHSEL, bisZwei, "-100"},
        {"70", VORZEICHEN_WECHSEL, bisZwei, "-70"},
        {"5", NONE, cent, "5,00"},
        {"5,5", NONE, cent, "5,50"},
        {"5,123", NONE, cent, "5,123"},
        {"3,5", NONE, zahl(1, 1, '.'), "3.5"},
        {"123456789012345678901234", NONE, bisZwei, "123456789012345678901234"},
        {"5", KONSTANTE_ZUORDNUNG, cent, "Konstante"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(transformiere(cent, fall.wert, fall.art, fall.ziel), fall.erwartet)
            << fall.wert << ' ' << konvertierungsartToString(fall.art);
}

// Text is cut on TRUNCATE alone, and then only if the target has a maximum length that is not
// negative. A source and target whose types do not fit together generally leave the value as it
// was.
TEST(WertTransformation, ConvertsTheOtherTypes) {
    // The parts are picked out by the source format and put into the target's, which may leave
    // some out: MM/JJJJ drops the day. A String target gets the date unchanged, even if it is
    // longer than the target's maximum.
    const Feld tag = datum("TT.MM.JJJJ");
    // The first TT and MM belong to the start and the second to the end, so "01023011" read as
    // TTMMTTMM becomes "01.02 - 30.11". A single date as target leaves the range as it is.
    const Feld zeitraum = bereich("TT.MM.JJJJ-TT.MM.JJJJ");
    // Its value "X" turns into the target's own true value, "1" for jaNein, and stays "X" for a
    // String target.
    const Feld ja = wahl("Ja", "X");
    // Values are translated by meaning, not by text: "1" is true here and becomes "2" for a target
    // whose true value is "2". A value that is neither of the two, such as "3", passes unchanged,
    // and so does any value for a Ja target.
    const Feld jaNein = wahl("JaNein", "1", "2");
    // WERTE_ZUORDNUNG looks the value up in the table: "a" becomes "b" for an Enumeration or
    // String target. The value "c" has no entry and stays, as does "a" for a Ja target or with
    // NONE.
    const Feld auswahl("Enumeration");
    const struct {
        Feld quelle;
        const char* wert;
        Konvertierungsart art;
        Feld ziel;
        const char* erwartet;
    } faelle[] = {
        {text(9), "abcdef", TRUNCATE, text(5), "abcde"},
        {text(9), "abcde", TRUNCATE, text(5), "abcde"},
        {text(9), "abcdef", NONE, text(5), "abcdef"},
        {text(9), "abcdef", TRUNCATE, text(-1), "abcdef"},
        {text(9), "abcdef", TRUNCATE, Feld("String"), "abcdef"},
        {tag, "24.12.2011", NONE, datum("JJJJ-MM-TT"), "2011-12-24"},
        {tag, "24.12.2011", NONE, datum("MM/JJJJ"), "12/2011"},
        {tag, "24.12.2011", NONE, text(3), "24.12.2011"},
        {zeitraum, "01.02.2011-30.11.2012", NONE, bereich("JJJJMMTT/JJJJMMTT"), "20110201/20121130"},
        {zeitraum, "01.02.2011-30.11.2012", NONE, bereich("TTMMTTMM"), "01023011"},
        {bereich("TTMMTTMM"), "01023011", NONE, bereich("TT.MM - TT.MM"), "01.02 - 30.11"},
        {zeitraum, "01.02.2011-30.11.2012", NONE, tag, "01.02.2011-30.11.2012"},
        {ja, "X", NONE, jaNein, "1"},
        {ja, "X", NONE, wahl("Ja", "J"), "J"},
        {ja, "X", NONE, text(9), "X"},
        {jaNein, "1", NONE, wahl("JaNein", "2", "1"), "2"},
        {jaNein, "2", NONE, wahl("JaNein", "J", "N"), "N"},
        {jaNein, "3", NONE, wahl("JaNein", "J", "N"), "3"},
        {jaNein, "1", NONE, ja, "1"},
        {auswahl, "a", WERTE_ZUORDNUNG, auswahl, "b"},
        {auswahl, "a", WERTE_ZUORDNUNG, text(9), "b"},
        {auswahl, "c", WERTE_ZUORDNUNG, auswahl, "c"},
        {auswahl, "a", WERTE_ZUORDNUNG, ja, "a"},
        {auswahl, "a", NONE, auswahl, "a"},
        {Feld("IBAN"), "DE12", NONE, text(2), "DE12"},
    };
    // The reference matters: &fall - faelle is the row number, counted from 0, only while fall
    // refers into the array itself.
    for (const auto& fall : faelle)
        EXPECT_EQ(transformiere(fall.quelle, fall.wert, fall.art, fall.ziel), fall.erwartet)
            << "row " << &fall - faelle;
}

TEST(WertTransformation, RefusesWhatItCannotConvert) {
    const Feld cent = zahl(2, 2);
    // Type names are matched with their case, so "zahl" does not find "Zahl".
    EXPECT_THAT([] { getWertTransformation("zahl"); },
                scheitertMit("Der Feldtyp 'zahl' wird nicht unterstützt."));
    // Here transformiere refuses a kind that the source type does not allow, and the message names
    // the field.
    EXPECT_THAT([&] { transformiere(datum("TT"), "1", RUNDEN, cent); },
                scheitertMit("Die Konvertierungsart 'RUNDEN' wird für das Feld 'feld' nicht unterstützt\n"));
    // Called directly, konvertiere gives a refusal of its own, with the kind as a number: 3 is
    // TRUNCATE.
    EXPECT_THAT(
        [&] {
            WertTransformationZahl::getInstanz()->konvertiere("1", KonvertierungsInformation(TRUNCATE), &cent,
                                                              &cent);
        },
        scheitertMit("Konvertierungsart '3' für Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt."));
    // The source has no year to fill JJJJ with. Unlike the other failures this is a
    // std::out_of_range, which is not a std::runtime_error.
    EXPECT_THROW(transformiere(datum("TT.MM."), "24.12.", NONE, datum("TT.MM.JJJJ")), std::out_of_range);
    // These kinds must calculate, and 24 digits are too many for that, while NONE passes the same
    // digits through as text. The target has room for 30 characters, so its length is not the
    // cause.
    for (const Konvertierungsart art : {RUNDEN, VORZEICHEN_WECHSEL})
        EXPECT_THROW(transformiere(cent, "123456789012345678901234", art, text(30)), std::runtime_error);
}

// The kinds are written as numbers, so a change in the numbering of Konvertierungsart fails here
// even if the names still match.
TEST(WertTransformation, AllowsTheKindsOfItsType) {
    const struct {
        const WertTransformation* transformation;
        std::set<int> arten;
    } faelle[] = {
        {WertTransformationString::getInstanz(), {3, 9, 10}},
        {WertTransformationZahl::getInstanz(), {0, 1, 2, 4, 5, 6, 7, 10}},
        {WertTransformationDatum::getInstanz(), {9, 10}},
        {WertTransformationDatumBereich::getInstanz(), {9, 10}},
        {WertTransformationJa::getInstanz(), {9, 10}},
        {WertTransformationJaNein::getInstanz(), {9, 10}},
        {WertTransformationEnumeration::getInstanz(), {8, 9, 10}},
        {WertTransformationVordefiniert::getInstanz(), {9, 10}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.transformation->getErlaubteKonvertierungsarten(), fall.arten)
            << "row " << &fall - faelle;
}

TEST(WertTransformation, TreatsADateRangeAsADateWithASetOfItsOwn) {
    // Hides the helper function bereich within this test.
    const WertTransformation* bereich = WertTransformationDatumBereich::getInstanz();
    EXPECT_NE(bereich, WertTransformationDatum::getInstanz());
    const auto* alsDatum = dynamic_cast<const WertTransformationDatum*>(bereich);
    // ASSERT ends the test here, because the next line dereferences the pointer.
    ASSERT_NE(alsDatum, nullptr);
    // The qualified name switches off virtual dispatch and reaches the set of the base class. A
    // plain call would return the override's set, and the comparison of addresses would then fail.
    const std::set<int>& geerbt = alsDatum->WertTransformationDatum::getErlaubteKonvertierungsarten();
    const std::set<int>& eigen = bereich->getErlaubteKonvertierungsarten();
    // Different objects with equal contents: the range type has its own set and does not pass on
    // the inherited one.
    EXPECT_NE(&eigen, &geerbt);
    EXPECT_EQ(eigen, geerbt);
    EXPECT_EQ(dynamic_cast<const WertTransformationDatum*>(WertTransformationJa::getInstanz()), nullptr);
}

// Sends conversions through the model's fields and thereby covers the parameter checks and the
// validation of the result as well.
class TransformationsAnfrage : public testing::Test {
protected:
    // A name with a leading '/' is a path in the source metadata; other names are looked up in the
    // target data kind.
    const IMetaFeld* feld(const std::string& name) const {
        return name.starts_with('/') ? quelle_.meta.getMetaFeldZuPfad(name)
                                     : quelle_.ziel.datenart().getMetaFeld(name);
    }

    // The order in the list is value, target field, name of the kind, constant. The field named by
    // quelle must exist, since its pointer is used without a check.
    std::string frage(const std::string& quelle, const std::string& wert, const std::string& ziel,
                      const std::string& art = "", const std::string& parameter = "") const {
        return boost::any_cast<std::string>(
            feld(quelle)->getWertParams(KEY_WertTransformation, {wert, feld(ziel), art, parameter}));
    }

private:
    TestQuelldatenart quelle_;
};

TEST_F(TransformationsAnfrage, ConvertsBetweenDataKinds) {
    // The source writes '.' and the target ',' as separator, and the third decimal is rounded
    // away: 12.345 becomes -12,35.
    EXPECT_EQ(frage("/Q/zahl", "12.345", "betrag", "vorzeichen_wechsel"), "-12,35");
    EXPECT_EQ(frage("/Q/datum", "2011-12-24", "datum"), "24.12.2011");
    EXPECT_EQ(frage("text", std::string(99, 'a'), "/Q/name", "TRUNCATE"), std::string(99, 'a'));
    EXPECT_EQ(frage("ja", "X", "farbe", "KONSTANTE_ZUORDNUNG", "gelb"), "gelb");
}

TEST_F(TransformationsAnfrage, ChecksTheResultUnlessTheSourceIsATaxNumber) {
    // NONE keeps all three decimals, so the check of the target refuses the result. The message
    // shows the converted value, already with a comma.
    EXPECT_THAT([&] { frage("/Q/zahl", "1.234", "betrag"); },
                scheitertMit("Der Wert '1,234' ist für das Zielfeld '/F/G/betrag' nicht gültig."));
    // A number field would refuse "abc", but from a tax number it goes through. An empty value is
    // refused even then.
    EXPECT_EQ(frage("stnr", "abc", "betrag"), "abc");
    EXPECT_THAT([&] { frage("stnr", "", "text"); },
                scheitertMit("Der Wert '' ist für das Zielfeld '/F/G/text' nicht gültig."));
}

TEST_F(TransformationsAnfrage, ReportsEveryFailureAsARuntimeError) {
    EXPECT_THAT([&] { frage("text", "a", "text", "KURZ"); },
                scheitertMit("Die Konvertierungsart 'KURZ' wird nicht unterstützt."));
    // The missing year that surfaces as std::out_of_range in a direct call arrives here as a
    // message naming both fields.
    EXPECT_THAT(
        [&] { frage("tagmonat", "24.12.", "datum"); },
        scheitertMit(
            "Der Wert '24.12.' kann nicht vom Quellfeld '/F/G/tagmonat' ins Zielfeld '/F/G/datum' transformiert werden."));

    // A std::string on purpose: a literal would be stored in boost::any as const char*, a
    // different type.
    const std::string leer;
    // In turn: one parameter too few, a number as value, a text in place of the field, and a
    // target that does not exist. They share one message.
    for (const std::vector<boost::any>& parameter :
         std::vector<std::vector<boost::any>>{{leer, feld("text"), leer},
                                              {42, feld("text"), leer, leer},
                                              {leer, leer, leer, leer},
                                              {leer, feld("nirgends"), leer, leer}})
        EXPECT_THAT(
            [&] { feld("text")->getWertParams(KEY_WertTransformation, parameter); },
            scheitertMit(
                "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten."));
}

} // namespace
