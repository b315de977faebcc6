#include "plugin/Registrierung.h"
#include "plugin/validierung/QRXValidierungsServiceKafu.h"
#include "plugin/validierung/WuxoOrdnungsBegriff.h"
#include "runtime/base/IMeta.h"
#include "tests/support/HostFall.h"
#include "tests/support/HostProtokoll.h"
#include "tests/support/Protokoll.h"

#include <gmock/gmock.h>

// The services and the registration over a validator that does what a test tells it.

namespace {

using namespace checkKafu2011;
using namespace orvaskrules_18_0;
using namespace testhilfen;
using namespace testing;
using wuxo::logger::Stufe;

class ValidatorAttrappe : public IValidator {
public:
    MOCK_METHOD(void, checkAll,
                (ISteuerfalldaten&, const ApplikationsBedingungen&, IPruefErgebnis&, const ValidierungsModus&,
                 ILogger&));
    MOCK_METHOD(void, check,
                (ISteuerfalldaten&, const std::set<FeldSchluessel>&, const ApplikationsBedingungen&,
                 IPruefErgebnis&, const ValidierungsModus&, ILogger&));
    MOCK_METHOD(const IMetaDatenartVZApp*, getMeta, ());
    MOCK_METHOD(const std::string&, getFileversion, (), (const));
    MOCK_METHOD(const std::string&, getVersion, (), (const));
    MOCK_METHOD(const std::vector<std::string>&, getFeldnamen, (), (const));
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getUfa() const override { return ufa_; }
    void setFlag(bool) override {}
    boost::any getMerkmal(const std::string&) const override { return {}; }

private:
    std::string anwendung_ = "app", vz_ = "1999", ufa_ = "5";
};

class Service : public Test {
protected:
    ~Service() override {
        wuxo::service::setUfaVzDatenServiceFabrik({});
        wuxo::service::setXPathMappingServiceFabrik({});
    }

    int pruefe(wuxo::wuxoplugin::iface::IValidierungsService& service, WuxoSteuerFallBase& fall) {
        return service.validate(fall, unterfallart, zeitraum, ergebnis);
    }

    static void setzeStammdaten(const wuxo::service::WuxoUfaVzDatenService::Felder& felder) {
        wuxo::service::setUfaVzDatenServiceFabrik(
            [=](auto&, auto&) { return std::make_unique<wuxo::service::WuxoUfaVzDatenService>(felder); });
    }
    static void entferneStammdaten() {
        wuxo::service::setUfaVzDatenServiceFabrik([](auto&, auto&) { return nullptr; });
    }

    const Unterfallart unterfallart{77};
    const Veranlagungszeitraum zeitraum{2011, "YYYY"};
    const FeldSchluessel feld{"a"};
    StrictMock<ValidatorAttrappe> validator;
    WuxoErklSteuerFall leer;
    WuxoPruefErgebnis ergebnis;
};

TEST_F(Service, SupportsNoFlagAndNoAdditionalCheck) {
    QRXValidierungsServiceKafu service(validator);
    EXPECT_TRUE(service.istGueltig());
    EXPECT_FALSE(service.setzeFlag(2, true));
    EXPECT_FALSE(service.istFlagGesetzt(2));
    EXPECT_EQ(service.pruefeZusatz(leer, unterfallart, zeitraum, ergebnis), 4);
}

TEST_F(Service, HintsDoNotFailACase) {
    EXPECT_CALL(validator, checkAll).WillOnce(WithArg<2>([&](IPruefErgebnis& befunde) {
        befunde.addHinweis("R", "H", feld, feld, "", true);
    }));
    QRXValidierungsService service(validator);
    const HostProtokoll protokoll(Stufe::info);
    EXPECT_EQ(pruefe(service, leer), 0);
    EXPECT_THAT(kurz(ergebnis), ElementsAre("R H a/1.1"));
    EXPECT_THAT(protokoll.zeilen, ElementsAre("INFO QRXlogger: [QRX-Validierung] Begin",
                                              "INFO QRXlogger: [QRX-Validierung] Ende"));
}

TEST_F(Service, LogsAFailureOfTheValidatorAndKeepsTheFindingsSoFar) {
    EXPECT_CALL(validator, checkAll).WillOnce(WithArg<2>([&](IPruefErgebnis& befunde) {
        befunde.addFehler("R", "F", feld, feld, "", true);
        throw std::logic_error("kaputt");
    }));
    wuxo::service::setXPathMappingServiceFabrik(
        [](auto&, auto&) -> std::nullptr_t { throw std::runtime_error("keine XPaths"); });
    HostProtokoll protokoll;
    {
        QRXValidierungsService service(validator);
        EXPECT_EQ(pruefe(service, leer), 1);
    }
    EXPECT_THAT(kurz(ergebnis), ElementsAre("R F a/1.1"));
    std::erase_if(protokoll.zeilen,
                  [](const std::string& zeile) { return zeile.find("QRXlogger") == zeile.npos; });
    EXPECT_THAT(
        protokoll.zeilen,
        ElementsAreArray({
            "DEBUG QRXlogger: -> Konstruktor QRXValidierungsService()",
            "DEBUG QRXlogger: Merkmale des uebergebenen OrvaskRules validators: ufa = 5, vz = 1999",
            "DEBUG QRXlogger: <- Konstruktor QRXValidierungsService()",
            "DEBUG QRXlogger: -> validate()",
            "DEBUG QRXlogger: -> validateSignaturfeldVersandart()",
            "DEBUG QRXlogger: <- validateSignaturfeldVersandart()",
            "WARN QRXlogger: keine XPaths",
            "DEBUG QRXlogger: Rufe nun den OrvaskRules Validator auf fuer Anwendung = app, Ufa = 5, vz = 1999.",
            "INFO QRXlogger: [QRX-Validierung] Begin",
            "ERROR QRXlogger: Aufruf des ValidierungsService scheiterte: kaputt",
            "DEBUG QRXlogger: Validierung lieferte 1 Fehler.",
            "DEBUG QRXlogger: <- validate()",
            "DEBUG QRXlogger: -> Destruktor ~QRXValidierungsService()",
            "DEBUG QRXlogger: <- Destruktor ~QRXValidierungsService()",
        }));
}

TEST_F(Service, ReportsTheFieldsThatTheMasterDataForbidAndGoesOn) {
    wuxo::service::WuxoUfaVzDatenService::Felder felder;
    felder["a"].setMasterDatenStatus(2);
    felder["b"].setMasterDatenStatus(1);
    felder["c"].setMasterDatenStatus(3);
    setzeStammdaten(felder);
    EXPECT_CALL(validator, checkAll).Times(2);
    QRXValidierungsService service(validator);

    auto gesperrt = hostFall({{"b/2.3@4", ""}, {"c", ""}, {"d", ""}});
    EXPECT_EQ(pruefe(service, gesperrt), 1);
    auto fremd = hostFall({{"a.1", ""}, {"a.2", ""}});
    EXPECT_EQ(pruefe(service, fremd), 1);
    EXPECT_THAT(kurz(ergebnis), ElementsAre("1 9985 b/2.3@4", "1 10061 a/1.1", "1 10061 a/1.2"));
}

TEST_F(Service, WithoutMasterDataNoCasePasses) {
    entferneStammdaten();
    EXPECT_CALL(validator, checkAll);
    QRXValidierungsServiceKafu service(validator);
    const HostProtokoll protokoll(Stufe::info);
    EXPECT_EQ(pruefe(service, leer), 3);
    EXPECT_THAT(abgeleitet(leer), IsEmpty());
    EXPECT_THAT(protokoll.zeilen,
                Contains("INFO QRXlogger: [WuxoMasterValidierungsService] DatenService fuer "
                         "VZ=2011 und UFA=77 konnte nicht gefunden werden."));
}

TEST_F(Service, OneThatSupportsThePartialCheckHandsOverTheFirstPage) {
    struct MitTeilpruefung : QRXValidierungsService {
        using QRXValidierungsService::QRXValidierungsService;
        bool istFlagUnterstuetzt(const int& flag) const override { return flag == FLAG_TEILPRUEFUNG; }
    } service(validator);
    ASSERT_TRUE(service.setzeFlag(2, true));

    wuxo::service::WuxoUfaVzDatenService::Felder felder;
    felder["a"].ersteSeiteFeld = true;
    setzeStammdaten(felder);
    auto fall = hostFall({{"a", ""}, {"a/2.3@4", ""}, {"b", ""}});
    EXPECT_CALL(validator,
                check(_, ElementsAre(FeldSchluessel("a@0"), FeldSchluessel("a/2.3@4")), _, _, _, _));
    EXPECT_EQ(pruefe(service, fall), 0);

    entferneStammdaten();
    EXPECT_EQ(pruefe(service, fall), 3);
}

TEST_F(Service, TheConditionSeesTheCaseOnlyDuringItsValidation) {
    QRXValidierungsServiceKafu service(validator);
    service.addApplikationsBedingung("SteuerfallIstNeuaufnahme",
                                     std::make_unique<ApplBedSteuerfallIstNeuaufnahme>());

    Protokoll protokoll;
    IApplikationsBedingung* bedingung = nullptr;
    std::vector<bool> antworten;
    const auto frage = [&] { antworten.push_back(bedingung->pruefe(nullptr, feld, {}, {}, &protokoll)); };
    EXPECT_CALL(validator, checkAll)
        .WillRepeatedly(WithArg<1>([&](const ApplikationsBedingungen& bedingungen) {
            bedingung = bedingungen.at("SteuerfallIstNeuaufnahme");
            frage();
            throw 42;
        }));

    WuxoErklSteuerFall neu;
    neu.vorsatz.neuaufnahmeKennung = "O";
    WuxoSteuerFallBase keineErklaerung;
    for (WuxoSteuerFallBase* fall :
         {&keineErklaerung, static_cast<WuxoSteuerFallBase*>(&neu), static_cast<WuxoSteuerFallBase*>(&leer)})
        EXPECT_THROW(pruefe(service, *fall), int);
    frage();

    EXPECT_THAT(antworten, ElementsAre(true, true, false, true));
    EXPECT_THAT(
        protokoll.zeilen,
        ElementsAre("ERROR 'ApplBedSteuerfallIstNeuaufnahme' für KAFU - dynamic_cast<> fehlgeschlagen",
                    "ERROR 'ApplBedSteuerfallIstNeuaufnahme' für KAFU enthält keinen gültigen Steuerfall"));
}

TEST_F(Service, ShowsTheTaxNumberInEveryCopyThatLacksItsDisplayForm) {
    EXPECT_CALL(validator, checkAll);
    QRXValidierungsServiceKafu service(validator);
    auto fall = hostFall({{"6000026/1", "2893081508152"},
                          {"6000026/2", "2893081508152"},
                          {"6000027/2", "eigene"},
                          {"6000026/4", "5133081508153"},
                          {"6000026/5", "9993081508152"}});
    EXPECT_EQ(pruefe(service, fall), 0);
    EXPECT_THAT(abgeleitet(fall), ElementsAre(Pair("0100070/1.1", ""), Pair("6000027/1.1", "93815/08152"),
                                              Pair("6000027/4.1", "133/8150/8153"), Pair("6000027/5.1", "")));
}

TEST(OrdnungsBegriff, MakesFourLettersOfAName) {
    const struct {
        const char* zeigt;
        const char* name;
        const char* kuerzel;
    } zeilen[] = {
        {"consonants, without the legal form", "Müller GmbH", "MLLR"},
        {"SCH is one letter", "Schuster", "YSTR"},
        {"also across signs", "s-c. huster", "YSTR"},
        {"then vowels from the end", "Aloe", "LEOA"},
        {"then X on the right", "Öl 24", "LXXX"},
        {"nothing is left", "Dr. Firma - KG", "XXXX"},
        {"words with umlauts in any case", "gebrüder Grimm", "GRMM"},
        {"a word within a word", "Universum", "VRSM"},
        {"an earlier word breaks a later one", "Ax GmbH & Co KG", "XCOA"},
        {"a word's blank completes a phrase",
         "Verein"
         "GmbH"
         "der Maler",
         "MLRE"},
        {"even its own", "&& PartnerPartner Lenz", "LNZE"},
    };
    for (const auto& zeile : zeilen)
        EXPECT_EQ(WuxoOrdnungsBegriffKafu::normalisiereName(zeile.name, 4), zeile.kuerzel) << zeile.zeigt;
}

TEST(Registrierung, CanTellTheFactoriesOfSeveralSubCasesApart) {
    wuxo::wuxoplugin::WuxoPluginV1 plugin;
    registrierePluginFuerUnterfallart(
        plugin, 0, "A7", {.mitXPathMapping = true, .suffixAusUnterfallart = true, .suffixText = "Neu"});
    std::vector<std::string> namen;
    for (const auto& erweiterung : plugin.getErweiterungen()) {
        EXPECT_EQ(erweiterung->getVeranlagungszeitraum(), Veranlagungszeitraum());
        namen.push_back(
            dynamic_cast<wuxo::wuxoplugin::WuxoServiceErweiterung&>(*erweiterung).getServiceFactoryName());
    }
    EXPECT_THAT(namen,
                ElementsAre("wuxo_plugin_get_check_service_a7_neu", "wuxo_plugin_get_daten_service_a7_neu",
                            "wuxo_plugin_get_xpath_mapping_service_a7_neu"));
}

TEST_F(Service, ALabelThatIsNoTextStaysEmpty) {
    struct Meta : IMetaDatenartVZApp {
        const boost::any& getWert(const std::string& schluessel) const override {
            return werte.at(schluessel);
        }
        boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
            return {};
        }
        MOCK_METHOD(const std::set<std::string>*, getSchluesselMenge, (), (const));
        MOCK_METHOD(const std::string&, getName, (), (const));
        MOCK_METHOD(const std::vector<const IMetaVordruck*>&, getVordrucke, (), (const));
        MOCK_METHOD(const IMetaFeld*, getMetaFeld, (const std::string&), (const));
        MOCK_METHOD(const IMetaRegel*, getMetaRegel, (const std::string&), (const));

        std::map<std::string, boost::any> werte = {{"Version", 7}, {"BranchUrsprung", std::string("main")}};
    } meta;
    EXPECT_CALL(validator, getMeta).WillOnce(Return(&meta));
    const HostProtokoll protokoll;
    wuxo::wuxoplugin::WuxoPluginV1 plugin;
    addLabelInformationen(validator, plugin, unterfallart, zeitraum);

    EXPECT_THAT(plugin.getLabelInformationen(), ElementsAre(FieldsAre(unterfallart, zeitraum, "", "main")));
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("INFO wuxo.check.QRXUtils: [QRXUtils] Das QRX-Label konnte nicht "
                            "ausgelesen werden, nehme leeren String"));
}

} // namespace
