/*
 * Checks how a metadata field answers keyed questions about itself, judges values and converts
 * them between a display form and its own form. Most tests look a field up by name in the shared
 * test rule set; where they need a special format, year or record they build a one-field model or
 * a MetaFeld directly. Answers arrive in a boost::any, so a test fixes the type of an answer as
 * well as its value. Optional parameters travel as a vector of boost::any and can change the
 * answer, which the later tables go through case by case.
 */
#include "runtime/meta/MetaFeld.h"

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/Exceptions.h"
#include "tests/runtime/meta/Modell.h"
#include "tests/testregelwerk/TestMeta.h"

namespace orvaskrules_18_0 {
namespace {

using namespace std::string_literals;
using testhilfen::scheitertMit;
using Parameter = std::vector<boost::any>;

// Shared by the length and the mandatory-field rows of RefusesFaultyParameters, which must refuse
// a second parameter with the same text.
constexpr char HOECHSTENS_EINER[] =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein";

// A test names only the settings that matter to it; the others stay as the default constructor
// leaves them.
DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> eintraege) {
    DarstellungsInformation information;
    for (const auto& [schluessel, wert] : eintraege)
        information.setWert(schluessel, wert);
    return information;
}

/// The only field of a data kind, in the given format.
class EinzelFeld {
public:
    // Only the address of the format description is handed on, so the caller keeps the description
    // alive while it uses the field.
    explicit EinzelFeld(FormatEintrag format, int jahr = 2011)
        : eintrag_{.name = "a", .pfad = "/F/a", .formatBeschreibung = format.beschreibung},
          modell_({&format, 1},
                  {.merkmale = {.vzZahl = jahr}, .felder = {&eintrag_, 1}, .container = VORDRUCK}) {}

    // The name must stay equal to the one that the constructor writes into eintrag_.
    const IMetaFeld& operator*() const { return *modell_.datenart.getMetaFeld("a"); }
    const IMetaFeld* operator->() const { return &**this; }

private:
    // Static, so the table outlives the models that refer to it. The field's path /F/a lies under
    // this entry.
    static constexpr ContainerEintrag VORDRUCK[] = {{"/F", 1}};

    // Has to be declared before modell_: members are initialised in this order, and the model is
    // built from a span over this entry.
    FeldEintrag eintrag_;
    testhilfen::Modell modell_;
};

class MetaFeldTest : public testing::Test {
protected:
    // Dereferences the result of the lookup, so the name must exist in the test rule set.
    const IMetaFeld& feld(const std::string& name) const { return *meta.datenart().getMetaFeld(name); }

    // T must be exactly the type in the answer. boost::any_cast does not convert, so asking for
    // int where a long is held throws bad_any_cast.
    template <class T>
    T frage(const std::string& name, const std::string& schluessel, const Parameter& parameter) const {
        return boost::any_cast<T>(feld(name).getWertParams(schluessel, parameter));
    }

    const testhilfen::TestMeta meta;
};

TEST_F(MetaFeldTest, AnswersFromItsRecordItsFormatAndItsDataKind) {
    const IMetaFeld& pflicht = feld("pflicht");
    const std::pair<const char*, const char*> texte[] = {{"Name", "pflicht"},
                                                         {"UniqueName", "pflicht"},
                                                         {"PfadName", "/F/G/pflicht"},
                                                         {"FormatKennzeichen", "P"},
                                                         {"Sonderdruck", "fett"},
                                                         {"EingefuegtKennzeichen", "E"},
                                                         {"VordruckZeilennummer", "20"},
                                                         {"DruckText", "Summe der Einnahmen"},
                                                         {"XPathTemplate", ""},
                                                         {"Feldtyp", "GeldBetragMitCent"}};
    for (const auto& [schluessel, text] : texte)
        EXPECT_EQ(wertAls<std::string>(pflicht, schluessel), text) << schluessel;

    EXPECT_EQ(wertAls<const IMetaVordruck*>(pflicht, "Vordruck")->getName(), "F");
    EXPECT_EQ(wertAls<int>(pflicht, "Validierung"), 18);
    EXPECT_TRUE(wertAls<bool>(pflicht, "ErsteSeiteFeld"));
    EXPECT_EQ(wertAls<char>(pflicht, "DezimalTrenner"), ',');
    // This answer is a long, while Validierung above is an int. The superfluous parameter 42 is
    // tolerated and does not disturb the answer.
    EXPECT_EQ(frage<long>("posten", "MaxZeile", {42}), 99);
    // A field without this mark answers with an empty string, not with an exception.
    EXPECT_EQ(wertAls<std::string>(feld("posten"), "FormatKennzeichen"), "");

    EXPECT_EQ(wertAls<PfadeUndMaxIndices>(pflicht, "PfadeUndMaxIndices"),
              (PfadeUndMaxIndices{{"/F", 3}, {"/F/G/pflicht", 1}}));

    // A known key without content gives an empty any, whereas an undefined key throws; callers
    // have to handle the two differently.
    EXPECT_TRUE(pflicht.getWert("Zusatzpruefung").empty());
    EXPECT_THROW(pflicht.getWert("MaxUsb"), SchluesselNichtDefiniertException);
}

// The two arguments select an instance: "pflicht" has 159 for (1, 1) but nothing for (1, 2). A
// missing number is an empty string, so callers need no exception handling.
TEST_F(MetaFeldTest, HasAPrintedNumberOnlyForTheInstancesListed) {
    EXPECT_EQ(feld("pflicht").getKZ(1, 1), "159");
    EXPECT_EQ(feld("pflicht").getSB(2, 1), "21");
    EXPECT_EQ(feld("pflicht").getKZ(1, 2), "");
    EXPECT_EQ(feld("betrag").getSB(1, 1), "");
}

// The answers are bound as references, so the field must keep them at a fixed address. Asking the
// same key again has to return the same object, and asking another key must not overwrite it.
TEST_F(MetaFeldTest, AKeptAnswerSurvivesLaterQuestions) {
    // The two lists make the two bool answers differ when no copy is given: 0 makes Pflichtfeld
    // true, while 2 alone leaves VordruckPflichtfeld false.
    const MetaFeld eigenes(&meta.datenart(), meta.sicht()->findeFeldInfo("farbe")->format,
                           {.name = "a", .pflichtfeld = {0}, .vordruckPflichtfeld = {2}});
    const std::string& name = wertAls<std::string>(eigenes, "Name");
    const bool& pflicht = wertAls<bool>(eigenes, "Pflichtfeld");
    const int& laenge = wertAls<int>(eigenes, "MaxLaenge");

    // Asked before pflicht is read again below. If both bools shared one slot, this false would
    // replace the true that pflicht refers to.
    EXPECT_FALSE(wertAls<bool>(eigenes, "VordruckPflichtfeld"));
    EXPECT_EQ(&wertAls<std::string>(eigenes, "Name"), &name);
    EXPECT_EQ(&wertAls<int>(eigenes, "MaxLaenge"), &laenge);
    EXPECT_TRUE(pflicht);
}

// The first argument fills $#LfdNr$ and the second fills both $#Zeile$ places, so (2, 14) gives
// /F[2]/G[14]/a[14]. A zero in either argument is refused with the same message.
TEST_F(MetaFeldTest, FillsItsXPathTemplate) {
    const MetaFeld eigenes(&meta.datenart(), meta.sicht()->findeFeldInfo("text")->format,
                           {.xpathTemplate = "/F[$#LfdNr$]/G[$#Zeile$]/a[$#Zeile$]"});
    const auto abgelehnt =
        scheitertMit("MetaFeld::getXPath(): laufende Nummer und Zeilenangabe müssen ungleich 0 sein");

    EXPECT_EQ(eigenes.getXPath(2, 14), "/F[2]/G[14]/a[14]");
    EXPECT_THAT([&] { eigenes.getXPath(0, 1); }, abgelehnt);
    EXPECT_THAT([&] { eigenes.getXPath(1, 0); }, abgelehnt);
}

TEST_F(MetaFeldTest, ReportsLengthsForTheDisplayAskedAbout) {
    // With optional zeros a date runs from 1.1.2011 with 8 characters to 01.01.2011 with 10. A
    // range is two dates and one separator, hence 8 + 1 + 8 = 17 up to 10 + 1 + 10 = 21.
    const Parameter kurzesDatum{darstellung({{"DatumTrenner", "."},
                                             {"DatumBereichTrenner", "-"},
                                             {"DatumReihenfolge", "TMJ"},
                                             {"DatumNullenOptional", "j"}})};
    const Parameter jaNein{darstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}})};
    // The word for false is left out and falls back to a single character, so "jaNein" gets a
    // minimum of 1 beside the 3 of "yes".
    const Parameter nurWahr{darstellung({{"WertWahr", "yes"}})};
    // The 42 given to "betrag" is no display information but is ignored there; "datum" refuses the
    // same value in RefusesFaultyParameters.
    const struct {
        const char* feld;
        Parameter parameter;
        int min, max;
    } faelle[] = {{"text", {}, 1, 30},       {"farbe", {}, 1, 4},           {"betrag", {42}, 4, 16},
                  {"datum", {}, 10, 10},     {"datum", kurzesDatum, 8, 10}, {"zeitraum", kurzesDatum, 17, 21},
                  {"ja", kurzesDatum, 1, 1}, {"ja", jaNein, 2, 2},          {"jaNein", jaNein, 2, 4},
                  {"jaNein", nurWahr, 1, 3}};

    for (const auto& fall : faelle) {
        // The rows share the same two expectations, so a failure has to name the field.
        SCOPED_TRACE(fall.feld);
        EXPECT_EQ(frage<int>(fall.feld, "MinLaenge", fall.parameter), fall.min);
        EXPECT_EQ(frage<int>(fall.feld, "MaxLaenge", fall.parameter), fall.max);
    }
}

// There is no shortest or longest among no values, so both lengths must come out as 0.
TEST_F(MetaFeldTest, AnEnumerationWithoutValuesHasLengthZero) {
    constexpr FormatBeschreibungEnumeration leer{};
    const EinzelFeld auswahl(&leer);

    EXPECT_EQ(wertAls<int>(*auswahl, "MinLaenge"), 0);
    EXPECT_EQ(wertAls<int>(*auswahl, "MaxLaenge"), 0);
}

TEST_F(MetaFeldTest, IsMandatoryInTheCopiesListed) {
    // The key names a field "x" although another field is asked: the tests rely on the running
    // number alone.
    const auto kopie = [](FeldSchluessel::Nummer lfdNr) { return Parameter{FeldSchluessel("x", lfdNr, 1)}; };

    EXPECT_TRUE(frage<bool>("pflicht", "Pflichtfeld", {}));
    EXPECT_TRUE(frage<bool>("pflicht", "Pflichtfeld", {42})) << "mandatory everywhere, whatever is asked";
    // Without a copy to look at, a field that is mandatory in some copies counts as not mandatory.
    // Its two lists are separate: copy 2 is in the one for the form but not in the general one.
    EXPECT_FALSE(frage<bool>("teilpflicht", "Pflichtfeld", {}));
    EXPECT_TRUE(frage<bool>("teilpflicht", "Pflichtfeld", kopie(3)));
    EXPECT_FALSE(frage<bool>("teilpflicht", "Pflichtfeld", kopie(2)));
    EXPECT_TRUE(frage<bool>("teilpflicht", "VordruckPflichtfeld", kopie(2)));
}

TEST_F(MetaFeldTest, RefusesFaultyParameters) {
    // Validierung and WertZuordnung demand exactly one parameter, the lengths and mandatory flags
    // take none or one. Display information and field keys are checked for their type where the
    // field needs them.
    const struct {
        const char* feld;
        const char* schluessel;
        Parameter parameter;
        const char* meldung;
    } faelle[] = {
        {"text", "Validierung", {}, "Anzahl der Parameter muss 1 sein"},
        {"text", "WertZuordnung", {}, "Anzahl der Parameter muss 1 sein"},
        {"text", "MaxLaenge", {1, 2}, HOECHSTENS_EINER},
        {"pflicht", "VordruckPflichtfeld", {1, 2}, HOECHSTENS_EINER},
        {"datum", "MinLaenge", {42}, "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."},
        {"teilpflicht", "Pflichtfeld", {42}, "Falscher Datentyp fuer Parameter (erwartet: FeldSchluessel)."}};

    for (const auto& fall : faelle)
        EXPECT_THAT([&] { feld(fall.feld).getWertParams(fall.schluessel, fall.parameter); },
                    scheitertMit(fall.meldung))
            << fall.schluessel;
    // A value of the wrong type is not turned into a worded message here; the exception of the
    // cast comes out as it is.
    EXPECT_THROW(feld("text").getWertParams("Validierung", {42}), boost::bad_any_cast);
}

TEST_F(MetaFeldTest, JudgesAValueUnlessThatNeedsTaxNumberData) {
    // The value is a std::string, not a char pointer, because boost::any keeps the exact type that
    // it is given.
    const std::pair<const char*, std::string> gueltige[] = {
        {"betrag", "-1,50"},     {"zahl", "12"},         {"zahl", "-0,1234"},    {"text", "a\nb"},
        {"datum", "00.00.2011"}, {"tagmonat", "28.02."}, {"idnr", "02476291358"}};
    for (const auto& [name, wert] : gueltige)
        EXPECT_TRUE(frage<bool>(name, "Validierung", {wert})) << wert;

    // An invalid value throws instead of answering false, and the message names the field by its
    // path.
    EXPECT_THAT([&] { frage<bool>("betrag", "Validierung", {"1.50"s}); },
                scheitertMit("Der Wert '1.50' ist für das Feld '/F/G/betrag' nicht gültig."));
    // A tax number stays unjudged, even for nonsense. The answer then is a ValidType::Value and
    // not a bool, so a caller must reckon with two types.
    EXPECT_EQ(frage<ValidType::Value>("stnr", "Validierung", {"Unsinn"s}), ValidType::Value::UNGEPRUEFT);
    // The inner parentheses keep the comma between the template arguments from splitting the macro
    // argument.
    EXPECT_TRUE((frage<std::map<std::string, std::string>>("farbe", "WertZuordnung", {"text"s}).empty()));
}

// The pattern has no year, so the year decides about 29.02.: 2011 is no leap year and the value is
// refused, while year 0 falls back to 2000, which is one.
TEST_F(MetaFeldTest, CompletesDatesWithTheYearOfItsDataKindOrWith2000) {
    constexpr FormatBeschreibungDatum tagMonat{.format = "dd.MM."};
    const Parameter schalttag{"29.02."s};

    EXPECT_THROW(EinzelFeld(&tagMonat, 2011)->getWertParams("Validierung", schalttag), std::runtime_error);
    EXPECT_NO_THROW(EinzelFeld(&tagMonat, 0)->getWertParams("Validierung", schalttag));
}

TEST_F(MetaFeldTest, ChecksAValueInTheFormInWhichItArrivesAndConvertsIt) {
    const DarstellungsInformation mitPunkt = darstellung({{"DezimalTrenner", "."}});
    const IMetaFeld& betrag = feld("betrag");

    // The third argument gives the direction: true turns the field's own form with a comma into
    // the display form, false does the reverse. The value is checked in the form it comes in, so
    // "1.50" fails when the field's own form is expected.
    EXPECT_EQ(betrag.convert("1,50", &mitPunkt, true, nullptr), "1.50");
    EXPECT_EQ(betrag.convert("1.50", &mitPunkt, false, nullptr), "1,50");
    EXPECT_THROW(betrag.convert("1.50", &mitPunkt, true, nullptr), FormalUngueltigException);
    EXPECT_THAT([&] { betrag.convert("01.50", &mitPunkt, false, nullptr); },
                testing::ThrowsMessage<FormalUngueltigException>(testing::StrEq(
                    "Der Wert '01.50' ist mit der gegebenen Darstellungsinformation formal ungueltig: "
                    "Im Feld '$%1$' sind führende Nullen nicht zulässig.")));

    // A pair of carriage return and line feed becomes one line feed, while a lone carriage return
    // stays.
    EXPECT_EQ(feld("text").convert("1\r\n2\r3", nullptr, false, nullptr), "1\n2\r3");
    EXPECT_EQ(feld("idnr").convert("02476291358", nullptr, false, nullptr), "02476291358")
        << "a test number carries a finding, but is valid";
}

// The refusal must depend on the outcome of the check, not on whether there is a text to report.
TEST_F(MetaFeldTest, ConvertRefusesAWrongValueAlsoWhenTheFormatHasNoMessage) {
    // Static, because the constexpr description refers to this array, and a constant expression
    // can hold only addresses of static objects.
    static constexpr std::string_view werte[] = {"a"};
    constexpr FormatBeschreibungEnumeration stumm{.werte = werte};
    const EinzelFeld auswahl(&stumm);

    EXPECT_EQ(auswahl->convert("a", nullptr, false, nullptr), "a");
    EXPECT_THROW(auswahl->convert("b", nullptr, false, nullptr), FormalUngueltigException);
}

} // namespace
} // namespace orvaskrules_18_0
