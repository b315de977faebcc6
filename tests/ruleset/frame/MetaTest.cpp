/*
 * Checks the meta data that a validator hands out: the lookup of fields, the forms, the attributes
 * of each field and the formats behind them. The first tests read the meta data directly through
 * getMeta. The last one mainly runs formal checks on one value at a time, so that a wrong length
 * or sign in a format shows as a missing or surplus finding. The expected totals cover the whole
 * field table and change with it.
 */
#include "runtime/base/IMeta.h"
#include "runtime/meta/pflicht/MetaLokalePflichtInfo.h"
#include "tests/ruleset/frame/Prueflauf.h"

namespace {

using namespace testhilfen;
using namespace testing;

// The type must be exactly the stored one, since any_cast does not convert: Validierung is read as
// int but MaxZeile as long, and a mix-up throws bad_any_cast.
template <class Wert = std::string>
Wert attribut(const IMetaEntity& element, const char* schluessel) {
    return boost::any_cast<Wert>(element.getWert(schluessel));
}

class Meta : public Prueflauf {
protected:
    // Bound while the fixture is built, which works because validator belongs to the base class
    // and exists by then.
    const IMetaDatenartVZApp& meta = *validator.getMeta();
};

TEST_F(Meta, FindsAFieldByNameAndByPath) {
    ASSERT_NE(meta.getMetaFeld("6000016"), nullptr);
    EXPECT_EQ(meta.getMetaFeld("/KAFU/AnlKAFU801/6000016"), meta.getMetaFeld("6000016"));
    EXPECT_EQ(meta.getMetaFeld("9999999"), nullptr);
}

TEST_F(Meta, DescribesTwoFormsAndNeitherRulesNorLocalMandatoryFields) {
    Texte vordrucke;
    for (const IMetaVordruck* vordruck : meta.getVordrucke())
        vordrucke.push_back(vordruck->getName() + " " + std::to_string(vordruck->getFelder().size()));
    // 7 and 291 fields make up the 298 names that getFeldnamen returns.
    EXPECT_THAT(vordrucke, ElementsAre("ESt1A 7", "KAFU 291"));

    // The rule does run in a check, but the meta data has no entry for it.
    EXPECT_EQ(meta.getMetaRegel("Kafu_600035"), nullptr);
    for (const char* liste :
         {"AdditivPflichtfeld", "AdditivPflichtmenge", "VordruckPflichtfeld", "VordruckPflichtmenge"})
        EXPECT_TRUE(attribut<std::vector<MetaLokalePflichtInfo>>(meta, liste).empty()) << liste;
}

TEST_F(Meta, TheFieldTableAddsUp) {
    std::map<std::string, int> formate;
    int position = 0, spalten = 0, kennzahlen = 0;
    for (const std::string& name : validator.getFeldnamen()) {
        const IMetaFeld& feld = *meta.getMetaFeld(name);
        // Validierung numbers the fields from 0 in the order of getFeldnamen, without gaps.
        EXPECT_EQ(attribut<int>(feld, "Validierung"), position++) << name;
        ++formate[attribut(feld, "FormatKennzeichen")];
        spalten += attribut<long>(feld, "MaxZeile") == 99;
        kennzahlen += !feld.getKZ(1, 1).empty();
    }
    // The counts add up to 298, one mark for each field: 189 + 68 + 32 + 2 and seven marks used
    // once.
    const std::map<std::string, int> erwartet = {{"%", 189}, {"P", 68}, {"C", 32}, {"Y", 2},
                                                 {"U", 1},   {"A", 1},  {"J", 1},  {"T", 1},
                                                 {"D", 1},   {"O", 1},  {"X", 1}};
    EXPECT_EQ(formate, erwartet);
    EXPECT_EQ(spalten, 87);
    EXPECT_EQ(kennzahlen, 186);
    EXPECT_EQ(attribut<std::set<FeldSchluessel>>(meta, "Pflichtfeld").size(), 11u);
}

TEST_F(Meta, SaysWhereAFieldIsPrinted) {
    const std::pair<const char*, Texte> felder[] = {
        {"/ESt1A/Nicht_zugeordnet/0100076", {"0", "", "", "", "J"}},
        {"/KAFU/AnlKAFU801/6000027", {"3", "", "", "Leitsteuernummer", "P"}},
        {"/KAFU/AnlKAFU801/6001201", {"20", "20", "159", "Summe Betriebseinnahmen", ""}},
        {"/KAFU/AnlKAFUAnlV811/6007011", {"3", "", "", "Bezeichnung", ""}},
        {"/KAFU/Nicht_zugeordnet/6000021", {"0", "", "", "", "S"}},
    };
    for (const auto& [pfad, erwartet] : felder) {
        const IMetaFeld* feld = meta.getMetaFeld(pfad);
        ASSERT_NE(feld, nullptr) << pfad;
        const Texte angaben = {attribut(*feld, "VordruckZeilennummer"), feld->getSB(1, 1), feld->getKZ(1, 1),
                               attribut(*feld, "DruckText"), attribut(*feld, "EingefuegtKennzeichen")};
        EXPECT_EQ(angaben, erwartet) << pfad;
    }
}

TEST_F(Meta, EachFormatAcceptsItsValuesAndNoOthers) {
    const auto text = [](std::size_t laenge) { return std::string(laenge, 'a'); };
    // Many values sit on either side of a limit: 6000016 takes 999 characters but not 1000, and
    // the amounts take twelve digits before the comma but not thirteen. The z after \x1F, \x7F,
    // \x80 and \xA0 ends the escape, which would swallow a following hex digit such as b.
    const struct {
        const char* feld;
        Texte gueltig, ungueltig;
    } formate[] = {
        {"6000016",
         {text(999), "a ~\xA1\xA7\xE4\xFF"},
         {text(1000), "a\tb", "a\x1Fz", "a\x7Fz", "a\x80z", "a\xA0z"}},
        {"6000022", {text(60)}, {text(61)}},
        {"6000023", {text(30)}, {text(31)}},
        {"6000025", {text(29)}, {text(30)}},
        {"6000017", {text(25)}, {text(26)}},
        {"6000701", {"0,00", "999999999999,99"}, {"-0,01", "1000000000000,00", "1", "1,000", "01,00"}},
        {"6000101", {"0,00", "-999999999999,99"}, {"-1000000000000,00", "1,5"}},
        {"6000013", {"0", "9"}, {"10", "-1", "a"}},
        {"0100076", {"1", "2"}, {"3"}},
        {"6000502", {"1"}, {"2"}},
        {"6000302", {"31.12."}, {"32.12.", "31.12.2011"}},
        {"6000303", {"31.12.2011"}, {"31.12.", "31.12.1899"}},
        {"6000024", {"01067", "1"}, {"010670", "0106a"}},
        {"6000021", {"X"}, {"1"}},
    };
    // Without this the rules would run too and report fields missing from a case that holds a
    // single value.
    modus.pruefungsart = Pruefungsart::nurFormalOhnePflichtFeldPruefung;
    for (const auto& [feld, gueltig, ungueltig] : formate) {
        for (const std::string& wert : gueltig) {
            fall = {{feld, wert}};
            EXPECT_THAT(checkAll(), IsEmpty()) << feld << " " << wert;
        }
        for (const std::string& wert : ungueltig) {
            fall = {{feld, wert}};
            EXPECT_THAT(checkAll(), SizeIs(1)) << feld << " " << wert;
        }
    }

    // Checking a tax number takes data that only the plug-in has.
    EXPECT_EQ(attribut(*meta.getMetaFeld("6000026"), "Feldtyp"), "Steuernummer");

    fall = {{"6000024", "0106a"}};
    // The short form lacks the message, so the return value is dropped and the full finding is
    // read from befunde.
    checkAll();
    EXPECT_THAT(
        befunde.alle,
        ElementsAre(Field(&Befund::text, HasSubstr("' enthält enthält eine ungültige Postleitzahl."))));
}

} // namespace
