#include "plugin/daten/QRXDatenService.h"

#include "plugin/daten/QRXXPathMappingService.h"
#include "tests/plugin/daten/FormatText.h"
#include "tests/plugin/daten/FreieMetaDaten.h"
#include "tests/support/HostProtokoll.h"

#include <gmock/gmock.h>

namespace checkKafu2011 {
namespace {

using namespace std::string_literals;
using namespace testhilfen;
using testing::ElementsAre;
using testing::IsEmpty;
using wuxo::common::Formular;
using wuxo::data::KennzahlMetaInformation;

class DatenService : public testing::Test {
protected:
    /// Each list as "field: value value", and whether the service answered true.
    std::pair<std::vector<std::string>, bool> auswahllisten(const std::string& feldName) {
        std::list<wuxo::data::AuswahllistenInformation> listen(1);
        const bool antwort = service.getAuswahllistenInformation(ufa, vz, feldName, listen);
        std::vector<std::string> texte;
        for (const auto& liste : listen) {
            std::string& text = texte.emplace_back(liste.getFeldName() + ":");
            for (const std::string& wert : liste.getEnumerationSet())
                text += " " + wert;
        }
        return {texte, antwort};
    }

    static Attribute enumeration(const char* feldtyp) {
        return {{"Feldtyp", std::string(feldtyp)},
                {"EnumerationWerte", std::vector{"Zug"s, "Öl"s, "auto"s, "Zug"s}}};
    }

    const wuxo::Unterfallart ufa{10};
    const wuxo::Veranlagungszeitraum vz{2012, "YYYY"};

    FreierValidator validator;
    FreieDatenart& meta = validator.meta;
    FreierVordruck& mantel = meta.neuerVordruck({{"Name", "Mantel"s}});
    FreierVordruck& anlage = meta.neuerVordruck({{"Name", "Anlage"s}, {"MaxAnzahl", 3L}, {"MaxUsb", 9L}});
    QRXDatenService service{&validator};
};

TEST_F(DatenService, FillsTheRecordOfAFieldInstance) {
    FreiesFeld& feld = meta.neuesFeld("text", &anlage,
                                      {{"Feldtyp", "String"s},
                                       {"MaxLaenge", 30},
                                       {"MaxZeile", 99L},
                                       {"EingefuegtKennzeichen", "E"s},
                                       {"Sonderdruck", "fett"s},
                                       {"ErsteSeiteFeld", true}});
    feld.kennzahlen[{2, 5}] = "159";
    feld.sachbereiche[{2, 5}] = "20";

    KennzahlMetaInformation information;
    ASSERT_TRUE(service.getFeldInformation(ufa, vz, {"text", 2, 5}, information));
    EXPECT_EQ(information.getFeldName(), "text");
    EXPECT_EQ(information.getLfdNrVordruck(), 2u);
    EXPECT_EQ(information.getZeilenindex(), 5u);
    EXPECT_EQ(information.getVeranlagungszeitraum(), vz);
    EXPECT_EQ(information.getMaxMZI(), 99u);
    EXPECT_EQ(formatText(*information.getFormat()), "String(30, , C)");
    EXPECT_EQ(information.getMaxLaenge(), 30);
    EXPECT_EQ(information.getVordruckName(), "Anlage");
    EXPECT_EQ(information.getEingefKZ(), wuxo::data::wuxo_eingef_kennzahl_t::E);
    EXPECT_EQ(information.getSonderDruck(), "fett");
    EXPECT_TRUE(information.ersteSeiteFeld);
    EXPECT_EQ(information.getKennzahl(), "159");
    EXPECT_EQ(information.getSachbereich(), "20");
}

TEST_F(DatenService, ReadsZeroAsOneAndOverwritesNothingWithAnEmptyNumber) {
    meta.neuesFeld("betrag", &mantel).kennzahlen[{1, 1}] = "159";

    KennzahlMetaInformation information;
    information.setSachbereich("host");
    ASSERT_TRUE(service.getFeldInformation(ufa, vz, {"betrag", 0, 0}, information));
    EXPECT_EQ(information.getLfdNrVordruck(), 1u);
    EXPECT_EQ(information.getZeilenindex(), 1u);
    EXPECT_EQ(information.getKennzahl(), "159");
    EXPECT_EQ(information.getSachbereich(), "host");

    ASSERT_TRUE(service.getFeldInformation(ufa, vz, {"betrag", 1, 2}, information));
    EXPECT_EQ(information.getKennzahl(), "159");
}

TEST_F(DatenService, AnUnknownFieldIsRefusedWithoutAnExitTrace) {
    const HostProtokoll protokoll;
    KennzahlMetaInformation information;
    EXPECT_FALSE(service.getFeldInformation(ufa, vz, {"fremd", 1, 2}, information));
    EXPECT_EQ(information.getFeldName(), "");
    EXPECT_THAT(auswahllisten("fremd"), testing::Pair(IsEmpty(), false));
    Formular formular;
    EXPECT_FALSE(service.getFormularZuFeldkennung(ufa, vz, "fremd", formular));
    EXPECT_FALSE(service.istFeldUnterstuetzt(ufa, vz, "fremd"));

    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG QRXDatenService: -> getFeldInformation()",
                            "DEBUG QRXDatenService: Keine MetaInformationen zu Feld fremd/1.2 gefunden.",
                            "DEBUG QRXDatenService: -> getAuswahllistenInformation()",
                            "DEBUG QRXDatenService: Keine Informationen zu Feld fremd gefunden.",
                            "DEBUG QRXDatenService: -> getFormularZuFeldkennung()",
                            "DEBUG QRXDatenService: Keine MetaInformationen zu Feld fremd gefunden."));
}

TEST_F(DatenService, OnlyOpenEnumerationsHaveSelectionLists) {
    meta.neuesFeld("fest", &mantel, enumeration("Enumeration"));
    EXPECT_THAT(auswahllisten("fest"), testing::Pair(IsEmpty(), false));
    EXPECT_THAT(auswahllisten(""), testing::Pair(IsEmpty(), false));

    meta.neuesFeld("a", &anlage, enumeration("NichtAbgeschlosseneEnumeration"));
    anlage.felder.push_back(&meta.neuesFeld("b", &mantel, enumeration("NichtAbgeschlosseneEnumeration")));
    EXPECT_THAT(auswahllisten("a"), testing::Pair(ElementsAre("a: auto Öl Zug"), true));
    EXPECT_THAT(auswahllisten(""),
                testing::Pair(ElementsAre("b: auto Öl Zug", "a: auto Öl Zug", "b: auto Öl Zug"), true));
}

TEST_F(DatenService, TheSelectionListsEndAtAFieldThatIsNotFoundByItsName) {
    const FreiesFeld fremd({{"Name", "fremd"s}});
    meta.neuesFeld("a", &mantel, enumeration("NichtAbgeschlosseneEnumeration"));
    mantel.felder.push_back(&fremd);
    meta.neuesFeld("b", &anlage, enumeration("NichtAbgeschlosseneEnumeration"));
    EXPECT_THAT(auswahllisten(""), testing::Pair(ElementsAre("a: auto Öl Zug"), false));
}

TEST_F(DatenService, FormsCarryTheirPositionAndTheCallersSubCaseAndPeriod) {
    const Formular erwarteteAnlage(vz, ufa, "Anlage", 1, 3, 9);
    EXPECT_THAT(service.getFormulare(ufa, vz),
                ElementsAre(Formular(vz, ufa, "Mantel", 0, 1, 0), erwarteteAnlage));

    meta.neuesFeld("betrag", &anlage);
    meta.neuesFeld("ohneVordruck", nullptr);
    Formular formular;
    EXPECT_TRUE(service.getFormularZuFeldkennung(ufa, vz, "betrag", formular));
    EXPECT_EQ(formular, erwarteteAnlage);
    EXPECT_TRUE(service.getFormularZuFeldkennung({}, {}, "ohneVordruck", formular));
    EXPECT_EQ(formular, erwarteteAnlage);
}

TEST_F(DatenService, AVersionThatIsNoTextIsEmpty) {
    EXPECT_EQ(service.getVersion(ufa, vz), "");
    meta.attribute["Version"] = 7;
    EXPECT_EQ(service.getVersion(ufa, vz), "");
    meta.attribute["Version"] = "7.0"s;
    EXPECT_EQ(service.getVersion(ufa, vz), "7.0");
}

TEST_F(DatenService, TracesItsLife) {
    meta.neuesFeld("betrag", &anlage);
    const HostProtokoll protokoll;
    Formular formular;
    QRXDatenService(&validator).getFormularZuFeldkennung(ufa, vz, "betrag", formular);

    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG QRXDatenService: -> Konstruktor QRXDatenService()",
                            "DEBUG QRXDatenService: Merkmale des uebergebenen OrvaskRules validators: "
                            "Anwendung = test, ufa = 77, vz = 2011",
                            "DEBUG QRXDatenService: <- Konstruktor QRXDatenService()",
                            "DEBUG QRXDatenService: -> getFormularZuFeldkennung()",
                            "DEBUG QRXDatenService: Formular fuer Feldkennung 'betrag': Anlage",
                            "DEBUG QRXDatenService: <- getFormularZuFeldkennung()",
                            "DEBUG QRXDatenService: -> Destruktor QRXDatenService()",
                            "DEBUG QRXDatenService: <- Destruktor QRXDatenService()"));
}

TEST_F(DatenService, AnswersEveryQuestionFromTheMetaDataAlone) {
    meta.attribute["Version"] = "7.0"s;
    meta.neuesFeld("a", &anlage, enumeration("NichtAbgeschlosseneEnumeration"));
    const HostProtokoll protokoll;
    QRXDatenService ohneValidator(meta);
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG QRXDatenService: -> Konstruktor QRXDatenService()",
                            "DEBUG QRXDatenService: Merkmale des uebergebenen neuen OrvaskRules validators",
                            "DEBUG QRXDatenService: <- Konstruktor QRXDatenService()"));

    KennzahlMetaInformation information;
    EXPECT_TRUE(ohneValidator.getFeldInformation(ufa, vz, {"a", 1, 1}, information));
    EXPECT_EQ(information.getVordruckName(), "Anlage");
    std::list<wuxo::data::AuswahllistenInformation> listen;
    EXPECT_TRUE(ohneValidator.getAuswahllistenInformation(ufa, vz, "", listen));
    EXPECT_TRUE(ohneValidator.istFeldUnterstuetzt(ufa, vz, "a"));
    EXPECT_TRUE(ohneValidator.istFeldUnterstuetzt(ufa, vz, "/a"));
    EXPECT_FALSE(ohneValidator.istFeldUnterstuetzt(ufa, vz, "fremd"));
    EXPECT_EQ(ohneValidator.getFormulare(ufa, vz), service.getFormulare(ufa, vz));
    Formular formular;
    EXPECT_TRUE(ohneValidator.getFormularZuFeldkennung(ufa, vz, "a", formular));
    EXPECT_EQ(formular, Formular(vz, ufa, "Anlage", 1, 3, 9));
    EXPECT_EQ(ohneValidator.getVersion(ufa, vz), "7.0");
}

TEST(XPathMappingService, MapsNothingAndTracesItsLife) {
    const FreierValidator validator;
    const HostProtokoll protokoll;
    {
        QRXXPathMappingService service(&validator);
        wuxo::FeldSchluessel schluessel("Name", 1, 1);
        EXPECT_TRUE(service.istGueltig());
        EXPECT_EQ(service.getXPath(schluessel), "");
        EXPECT_FALSE(service.getFeldSchluessel("/A/B[1]", schluessel));
    }
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG QRXXPathMappingService: -> Konstruktor QRXXPathMappingService()",
                            testing::EndsWith("Anwendung = test, ufa = 77, vz = 2011"),
                            "DEBUG QRXXPathMappingService: <- Konstruktor QRXXPathMappingService()",
                            "DEBUG QRXXPathMappingService: -> Destruktor QRXXPathMappingService()",
                            "DEBUG QRXXPathMappingService: <- Destruktor QRXXPathMappingService()"));
}

} // namespace
} // namespace checkKafu2011
