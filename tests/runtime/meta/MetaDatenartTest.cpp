/*
 * Checks how the metadata of a data kind are built from tables of groups, fields and rules, and
 * how they are read back by key. The fixture tests ask the ready test rule set, while the others
 * build small models from local tables to reach edge cases such as missing parents, duplicate
 * names and bad numbers. ValidatorFeldData turns the format table and the field records into
 * format definitions first, and the data kind then takes its address. Properties come back as
 * boost::any, so the tests check the held type as well as the value.
 */
#include "runtime/base/Exceptions.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/meta/QuelldatenartMerkmale.h"
#include "tests/runtime/meta/Modell.h"
#include "tests/testregelwerk/TestMeta.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <optional>

namespace orvaskrules_18_0 {
namespace {

using namespace std::string_literals;
using testhilfen::Modell;
using testhilfen::namenVon;
using testhilfen::scheitertMit;
using testhilfen::TestMeta;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::Pointee;

constexpr FormatBeschreibungJa JA{"X"};
constexpr FormatBeschreibungJaNein JA_NEIN{"1", "2"};
// Holds JA but not JA_NEIN, so a field that points to JA_NEIN has a format this table lacks.
constexpr FormatEintrag FORMATE[] = {&JA};
constexpr ContainerEintrag VORDRUCK[] = {{"/F", 1}};

// Sets only what a test varies and leaves the other members at their defaults. The format is named
// by the address of its description, which is a constant because JA lives at namespace scope.
constexpr FeldEintrag feld(std::string_view name, std::string_view pfad, const void* format = &JA) {
    return {.name = name, .pfad = pfad, .formatBeschreibung = format};
}

auto scheitertBeimAufbau(const std::string& grund) {
    return scheitertMit("Fehler bei der Erzeugung der Metadaten. " + grund);
}

class MetaDatenartTest : public testing::Test {
protected:
    // The any must hold exactly a const Element*. A null pointer of that type passes the cast,
    // whereas an empty any or another pointer type throws, so a null result also proves the type.
    // Taking text as std::string matters because lookups refuse other parameter types.
    template <class Element>
    const Element* suche(const std::string& schluessel, const std::string& text) const {
        return boost::any_cast<const Element*>(datenart.getWertParams(schluessel, {text}));
    }

    // Must stand before datenart, which is a reference obtained from it during construction.
    const TestMeta meta{{.mitUsbIndexFeld = true}};
    const MetaDatenartVZApp& datenart = meta.datenart();
};

TEST_F(MetaDatenartTest, PublishesItsProperties) {
    EXPECT_EQ(datenart.getName(), "test_TEST_2011_18.6");
    const std::pair<const char*, const char*> texte[] = {
        {"Datenart", "TEST"},  {"LangName", "Testregelwerk"},  {"VZ", "2011"},
        {"QRVersion", "18.6"}, {"QRServletname", "Generator"}, {"QRHostname", "localhost"},
        {"BranchUrsprung", ""}};
    for (const auto& [schluessel, text] : texte)
        EXPECT_EQ(wertAls<std::string>(datenart, schluessel), text) << schluessel;
    EXPECT_EQ(wertAls<int>(datenart, "VZZahl"), 2011);
    EXPECT_EQ(wertAls<long>(datenart, "MaxAnzahlUSB"), 9);
    EXPECT_TRUE(wertAls<bool>(datenart, "Jahressteuer"));
    EXPECT_FALSE(wertAls<bool>(datenart, "MitOberflaeche"));
    EXPECT_THAT(wertAls<std::set<std::string>>(datenart, "ApplikationsBedingungen"),
                ElementsAre("SteuerfallIstNeuaufnahme"));
    // A known property without a value gives an empty any, while an unknown key throws. MaxUsb is
    // a key of a form; the data kind calls its own value MaxAnzahlUSB.
    EXPECT_TRUE(datenart.getWert("AppVersion").empty());
    EXPECT_THROW(datenart.getWertParams("MaxUsb", {42}), SchluesselNichtDefiniertException);
}

TEST(MetaDatenart, WithoutAYearIsNamedByItsApplicationVersion) {
    const Modell modell(
        {}, {.merkmale = {.datenart = "D", .appVersion = "7", .anwendung = "a", .qrVersion = "q"}});

    // The name joins application, data kind, year and QR version with underscores. Here the
    // application version takes the place of the year: a, D, 7, q.
    EXPECT_EQ(modell.datenart.getName(), "a_D_7_q");
    EXPECT_EQ(modell.datenart.getMetaDataValidierung()->getAppVersion(), "7");
    EXPECT_TRUE(modell.datenart.getWert("VZ").empty());
    EXPECT_TRUE(modell.datenart.getWert("MaxAnzahlUSB").empty());
}

TEST_F(MetaDatenartTest, MakesAFormOfEachRootGroup) {
    // Fatal on a mismatch, because the next lines index both forms.
    ASSERT_THAT(namenVon(datenart.getVordrucke()), ElementsAre("F", "U"));
    const IMetaVordruck& f = *datenart.getVordrucke()[0];
    const IMetaVordruck& u = *datenart.getVordrucke()[1];

    EXPECT_EQ(wertAls<long>(f, "MaxAnzahl"), 3);
    // Without USB the maximum is an empty any, but the index field is still a typed null pointer.
    // A caller has to test the two in different ways.
    EXPECT_TRUE(f.getWert("MaxUsb").empty());
    EXPECT_EQ(wertAls<const IMetaFeld*>(f, "USBIndexFeld"), nullptr);
    EXPECT_EQ(wertAls<long>(u, "MaxUsb"), 9);
    EXPECT_EQ(wertAls<const IMetaFeld*>(u, "USBIndexFeld"), datenart.getMetaFeld("usbNummer"));
    EXPECT_THAT(namenVon(u.getFelder()), ElementsAre("usbBetrag", "usbNummer"));
    EXPECT_THAT(namenVon(u.getRegeln()), ElementsAre("UsbRegel"));
    // The property holds the address of the vector the getter returns, not a copy of it.
    EXPECT_EQ(wertAls<std::vector<const IMetaFeld*>*>(u, "Felder"), &u.getFelder());
    EXPECT_EQ(wertAls<std::vector<const IMetaRegel*>*>(u, "Regeln"), &u.getRegeln());
}

TEST_F(MetaDatenartTest, HangsEachElementIntoItsGroup) {
    using Gruppen = std::vector<const IMetaContainer*>;
    const Gruppen& wurzeln = wertAls<Gruppen>(datenart, "ContainerListe");
    ASSERT_THAT(namenVon(wurzeln), ElementsAre("F", "U"));
    // A group spells this key MaxUSB, whereas a form spells it MaxUsb.
    EXPECT_EQ(wertAls<long>(*wurzeln[1], "MaxUSB"), 9);
    EXPECT_EQ(wertAls<const IMetaFeld*>(*wurzeln[1], "USBIndexFeld"), datenart.getMetaFeld("usbNummer"));

    // The same key leads from the data kind to the root groups and from a group to its children.
    const Gruppen& gruppen = wertAls<Gruppen>(*wurzeln[0], "ContainerListe");
    ASSERT_THAT(namenVon(gruppen), ElementsAre("G", "N"));
    EXPECT_TRUE(gruppen[0]->getWert("MaxIndex").empty());
    EXPECT_TRUE(gruppen[0]->getWert("MaxUSB").empty());
    EXPECT_THAT(namenVon(wertAls<std::vector<const IMetaRegel*>>(*gruppen[0], "RegelListe")),
                ElementsAre("Summenregel"));
    EXPECT_THAT(namenVon(wertAls<std::vector<const IMetaFeld*>>(*gruppen[1], "FelderListe")),
                ElementsAre("tief"));
}

TEST_F(MetaDatenartTest, CollectsTheMandatoryFields) {
    // Three views of the mandatory fields: the set of keys holds only pflicht, the list repeats
    // it, and the view per form names each field once.
    EXPECT_THAT(wertAls<std::set<FeldSchluessel>>(datenart, "Pflichtfeld"),
                ElementsAre(FeldSchluessel("pflicht", 0, 0)));
    EXPECT_THAT(namenVon(datenart.getPflichtfeldListe()), ElementsAre("pflicht", "pflicht", "teilpflicht"));
    EXPECT_THAT(namenVon(datenart.getPflichtfelderJeVordruck().at("F")),
                ElementsAre("pflicht", "teilpflicht"));
    // A form without mandatory fields still has an entry; otherwise at() would throw.
    EXPECT_THAT(datenart.getPflichtfelderJeVordruck().at("U"), IsEmpty());
}

TEST_F(MetaDatenartTest, LooksElementsUpAndAnswersANullPointerOfTheirTypeForNone) {
    const IMetaFeld* tief = datenart.getMetaFeld("tief");
    // Felder and MetaFeldEindeutig know a field by its name only. MetaFeld takes the name or the
    // full path, but not a name with a leading slash.
    const struct {
        const char* schluessel;
        const char* text;
        const IMetaFeld* feld;
    } faelle[] = {{"Felder", "tief", tief},
                  {"Felder", "/F/N/tief", nullptr},
                  {"MetaFeld", "tief", tief},
                  {"MetaFeld", "/F/N/tief", tief},
                  {"MetaFeld", "/tief", nullptr},
                  {"MetaFeld", "", nullptr},
                  {"MetaFeldEindeutig", "tief", tief},
                  {"MetaFeldEindeutig", "/F/N/tief", nullptr}};
    // If tief were null, the rows that expect it would also pass for a failed lookup.
    ASSERT_NE(tief, nullptr);
    for (const auto& fall : faelle)
        EXPECT_EQ(suche<IMetaFeld>(fall.schluessel, fall.text), fall.feld)
            << fall.schluessel << " " << fall.text;
    using Felder = std::map<std::string, const IMetaFeld*>;
    // Without a parameter the same key gives the whole map instead of one field.
    EXPECT_EQ(boost::any_cast<Felder>(datenart.getWertParams("Felder", {})).at("tief"), tief);

    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "/U/G/UsbRegel")->getName(), "UsbRegel");
    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "UsbRegel")->getName(), "UsbRegel");
    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "tief"), nullptr);
    // A group is found by its full path only, while a rule is found by path or by name.
    EXPECT_EQ(wertAls<long>(*suche<IMetaContainer>("MetaContainer", "/F/N"), "MaxIndex"), 4);
    EXPECT_EQ(suche<IMetaContainer>("MetaContainer", "N"), nullptr);
}

TEST_F(MetaDatenartTest, ALookupNeedsExactlyOneText) {
    // The messages name a constant that can differ from the key: MetaFeldEindeutig is reported as
    // KEY_MetaFeldUnique.
    const struct {
        std::string schluessel, konstante, erwartet;
    } suchen[] = {{"MetaFeld", "KEY_MetaFeld", "Feldpfad"},
                  {"MetaRegel", "KEY_MetaRegel", "Regelpfad"},
                  {"MetaContainer", "KEY_MetaContainer", "Pfadname"},
                  {"MetaFeldEindeutig", "KEY_MetaFeldUnique", "UniqueName"}};
    const auto falscheAnzahl = scheitertMit("Anzahl der Parameter muss 1 sein");
    const auto falscherTyp = [](const std::string& erwartet) {
        return scheitertMit("Falscher Datentyp fuer Parameter (erwartet: std::string als " + erwartet + ").");
    };

    for (const auto& fall : suchen) {
        EXPECT_THAT([&] { datenart.getWert(fall.schluessel); },
                    scheitertMit("Für den Schlüssel '" + fall.konstante +
                                 "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."));
        EXPECT_THAT([&] { datenart.getWertParams(fall.schluessel, {}); }, falscheAnzahl);
        // Both the count and the types are wrong here. The count is what gets reported, so it is
        // checked first.
        EXPECT_THAT([&] { datenart.getWertParams(fall.schluessel, {1, 2}); }, falscheAnzahl);
        EXPECT_THAT([&] { datenart.getWertParams(fall.schluessel, {42}); }, falscherTyp(fall.erwartet));
    }
    EXPECT_THAT([&] { datenart.getWertParams("Felder", {42}); }, falscherTyp("Feldnamen"));
    // Felder also works without a parameter, hence its own message that allows at most one.
    EXPECT_THAT(
        [&] {
            datenart.getWertParams("Felder", {1, 2});
        },
        scheitertMit("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"));
}

TEST_F(MetaDatenartTest, NamesTheFormOfAField) {
    const auto vordruck = [&](const char* name) {
        return datenart.getVordruckName(IdentifierImpl(name, 1, 1, KEIN_USB));
    };

    // The form is the root group, even for tief, which lies deeper in N. Unlike getVordruck of the
    // validation view, this call also accepts a path.
    EXPECT_EQ(vordruck("usbBetrag"), "U");
    EXPECT_EQ(vordruck("/F/N/tief"), "F");
    EXPECT_THROW(vordruck("x"), FeldInRegelMengeNichtDefiniertException);
}

TEST_F(MetaDatenartTest, OnlyASourceDataKindHasSourceFields) {
    for (const std::string schluessel : {"ZuordnungQuellfelder", "ZuordnungReferenzierteQuellfelder"})
        EXPECT_THAT([&] { datenart.getWert(schluessel); },
                    scheitertMit("Der Schlüssel '" + schluessel +
                                 "' darf nur für Quelldatenarten aufgerufen werden."));
}

TEST_F(MetaDatenartTest, ASourceDataKindBorrowsFromItsTargetAndOutlivesItsProperties) {
    constexpr FeldEintrag felder[] = {feld("a", "/Q/a")};
    const ValidatorFeldData feldData(FORMATE, felder);
    // An optional lets the test destroy the properties before it asks anything, so whatever quelle
    // still answers must not depend on that object.
    std::optional<QuelldatenartMerkmale> merkmale;
    merkmale.emplace("Q", "Quelle", 2010, "", "2.0", "", true, '.', "a[1,2]", "a[1,3];b[1,1]");
    const MetaDatenartVZApp quelle(*merkmale, &datenart, felder, &feldData, nullptr);
    merkmale.reset();

    using Menge = std::set<const IIdentifier*>;
    // The text "a[1,2]" becomes an identifier with the indices 1 and 2. A semicolon separates
    // entries, so the second text gives two, although b is not among the fields.
    EXPECT_THAT(wertAls<Menge>(quelle, "ZuordnungQuellfelder"),
                ElementsAre(Pointee(testing::Property(&IIdentifier::getIndices, ElementsAre(1, 2)))));
    EXPECT_EQ(wertAls<Menge>(quelle, "ZuordnungReferenzierteQuellfelder").size(), 2);
    EXPECT_EQ(wertAls<const IMetaDatenartVZApp*>(quelle, "ZielDatenart"), &datenart);
    // Application "test" and QR version "18.6" come from the target, Q and 2010 from the source
    // itself. Not everything is borrowed: Jahressteuer is false here but true in the target.
    EXPECT_EQ(quelle.getName(), "test_Q_2010_18.6");
    EXPECT_EQ(wertAls<std::string>(quelle, "QRHostname"), "localhost");
    EXPECT_FALSE(wertAls<bool>(quelle, "Jahressteuer"));
    for (const char* schluessel : {"VZZahl", "Pflichtfeld", "ContainerListe", "ApplikationsBedingungen"})
        EXPECT_TRUE(quelle.getWert(schluessel).empty()) << schluessel;

    // The decimal separator given for the data kind reaches its field.
    EXPECT_EQ(wertAls<char>(*quelle.getMetaFeldZuPfad("/Q/a"), "DezimalTrenner"), '.');
    // The field is known, but no groups were given and so there is no form. This is a different
    // error from the one for an unknown field.
    EXPECT_THAT([&] { quelle.getVordruckName(IdentifierImpl("a", 1, 1, KEIN_USB)); },
                scheitertMit("Das Feld 'a' gehört zu keinem Vordruck."));
    EXPECT_TRUE(quelle.getMetaDataValidierung()->istQuelldatenart());
    EXPECT_EQ(quelle.getMetaDataValidierung()->getVZFuerDatumsErgaenzung(), 2010);
}

TEST(MetaDatenart, NamesTheRecordThatRefersToSomethingMissing) {
    // A parent must come before its child. /F does exist here, but too late for /F/G.
    constexpr ContainerEintrag kindVorEltern[] = {{"/F/G"}, {"/F", 1}};
    constexpr FeldEintrag ohneVordruck[] = {feld("a", "/X/a")};
    constexpr FeldEintrag ohneGruppe[] = {feld("a", "/F/G/a")};
    constexpr FeldEintrag ohneFormat[] = {feld("a", "/F/a", &JA_NEIN)};
    // Positions count from 0 and VORDRUCK yields a single form, so position 1 is the first one
    // missing.
    const RegelEintrag::RefVordruck zweiterVordruck[] = {{.position = 1}};
    const RegelEintrag::RefIdentifier feld7[] = {{7, "1,1"}};
    const RegelEintrag regeln[] = {{.pfad = "/X/r"},
                                   {.pfad = "/F/r", .refVordrucke = zweiterVordruck},
                                   {.pfad = "/F/r", .refIdentifier = feld7}};
    // Gives a table with just the chosen rule, so the bad rules cannot hide one another. It refers
    // to regeln without copying the rule here.
    const auto mitRegel = [&](std::size_t position) {
        return RegelwerkTabellen{.regeln = {&regeln[position], 1}, .container = VORDRUCK};
    };

    const std::pair<RegelwerkTabellen, std::string> faelle[] = {
        {{.container = kindVorEltern}, "'/F/G' fehlt die Gruppe '/F'."},
        {{.felder = ohneVordruck, .container = VORDRUCK}, "'/X/a' fehlt der Vordruck 'X'."},
        {{.felder = ohneGruppe, .container = VORDRUCK}, "'/F/G/a' fehlt die Gruppe '/F/G'."},
        {{.felder = ohneFormat, .container = VORDRUCK}, "'/F/a' fehlt das Format in der Formattabelle."},
        {mitRegel(0), "'/X/r' fehlt der Vordruck 'X'."},
        {mitRegel(1), "'/F/r' fehlt der Vordruck Nr. 1."},
        {mitRegel(2), "'/F/r' fehlt das Feld Nr. 7."}};
    for (const auto& fall : faelle)
        EXPECT_THAT([&] { Modell(FORMATE, fall.first); }, scheitertBeimAufbau("Zum Eintrag " + fall.second));
}

TEST(MetaDatenart, RefusesACopyNumberThatIsNone) {
    // lexical_cast skips no blanks, so the " 2" after the comma is not a number. The error leaves
    // the constructor with its own type.
    constexpr FeldEintrag felder[] = {
        {.name = "a", .pfad = "/F/a", .pflichtLfdNr = "1, 2", .formatBeschreibung = &JA}};

    EXPECT_THROW(Modell(FORMATE, {.felder = felder, .container = VORDRUCK}), boost::bad_lexical_cast);
}

TEST(MetaDatenart, KeepsBothOfTwoRecordsWithOneNameOrPath) {
    constexpr ContainerEintrag container[] = {{"/F", 1}, {"/F/G", 2}, {"/F/G", 3}};
    constexpr FeldEintrag felder[] = {feld("a", "/F/G/erstes"), feld("a", "/F/G/zweites")};
    // Built without the fields on purpose, since ValidatorFeldData refuses two fields of one name
    // and would throw before the data kind exists.
    const ValidatorFeldData feldData(FORMATE, {});
    const MetaDatenartVZApp datenart(
        {.merkmale = {.feldnamenEindeutig = true}, .felder = felder, .container = container}, &feldData,
        nullptr);

    EXPECT_THAT(namenVon(datenart.getVordrucke()[0]->getFelder()), ElementsAre("erstes", "zweites"));
    // For a doubled name the plain lookup gives the last record and MetaFeldEindeutig the first.
    // getName is the end of the path, which tells the two apart.
    EXPECT_EQ(datenart.getMetaFeld("a")->getName(), "zweites");
    EXPECT_EQ(
        boost::any_cast<const IMetaFeld*>(datenart.getWertParams("MetaFeldEindeutig", {"a"s}))->getName(),
        "erstes");
    // The first record wins for groups too: /F/G reports 2, not the 3 of its second entry.
    EXPECT_THAT(datenart.getMetaDataValidierung()->getPfadeUndMaxIndices("a"),
                ElementsAre(Pair("/F", 1), Pair("/F/G", 2), Pair("/F/G/erstes", 1)));
}

TEST(ValidatorFeldData, SharesOneDefinitionAmongTheFieldsOfARow) {
    constexpr FormatBeschreibungJa hinterDemEnde{"1"};
    // The empty entry ends the table, so hinterDemEnde is not read. JA stands twice but is defined
    // once, which leaves two definitions. The array cannot be constexpr because it holds the
    // address of a local.
    const FormatEintrag formate[] = {&JA, &JA_NEIN, &JA, {}, &hinterDemEnde};
    constexpr FeldEintrag felder[] = {feld("c", "/F/c"), feld("a", "/F/a", &JA_NEIN), feld("b", "/F/b")};
    const ValidatorFeldData feldData(formate, felder);
    const auto& definitionen = feldData.getFormatDefinitionen();

    // Names keep the order of the records and are not sorted.
    EXPECT_THAT(feldData.getFeldnamen(), ElementsAre("c", "a", "b"));
    EXPECT_EQ(feldData.getFormatDefinitionenNachBeschreibung().size(), 2);
    EXPECT_EQ(definitionen.at("b"), definitionen.at("c"));
    EXPECT_EQ(definitionen.at("a")->getTyp(), FormatTyp::JA_NEIN);
}

TEST(ValidatorFeldData, RefusesAFieldNameThatOccursTwice) {
    // The paths differ, but the name alone is the key of a format definition.
    constexpr FeldEintrag felder[] = {feld("6000016", "/F/a"), feld("6000016", "/F/b")};

    EXPECT_THAT(
        [&] { ValidatorFeldData(FORMATE, felder); },
        scheitertBeimAufbau("Die IFormatDdefintion '6000016' wird zweimal mit dem gleichen Namen erzeugt."));
}

TEST(ValidatorFeldData, KeepsTheLastTextOfAValue) {
    ValidatorFeldData feldData({}, {});
    // List name and number together form the key, so the second call replaces the text and adds no
    // entry.
    feldData.addWertText("Liste", 1, "alt");
    feldData.addWertText("Liste", 1, "neu");

    EXPECT_THAT(feldData.getWertTexte(), ElementsAre(Pair(Pair("Liste", 1), "neu")));
}

} // namespace
} // namespace orvaskrules_18_0
