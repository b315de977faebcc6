/*
 * Opens the built library as a host does, through the dynamic loader and its exported symbols, and
 * follows it from loading through registration and service calls to unloading. Tests that need a
 * working check service build a GeladenesPlugin, while those about single exports open a
 * PluginBibliothek and ask getExport for a function of a given type. Lifetimes carry much of the
 * meaning: objects are declared so that whatever uses the library's code goes before the library
 * itself, except where a test wants to see what survives it. HostProtokoll collects the log lines
 * written while it exists.
 */
#include "host/wuxoutil/Einstellungen.h"
#include "runtime/base/Exceptions.h"
#include "runtime/base/IMeta.h"
#include "runtime/base/IValidator.h"
#include "tests/support/Befehl.h"
#include "tests/support/Erklaerung.h"
#include "tests/support/GeladenesPlugin.h"
#include "tests/support/HostFall.h"
#include "tests/support/HostProtokoll.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <list>

// The built library from outside: its exports, its registration, its loading and unloading.

namespace {

using namespace testhilfen;
using namespace testing;
using namespace wuxo::wuxoplugin;
using orvaskrules_18_0::IValidator;

std::string pfad() {
    return PluginBibliothek::pfadZu("checkKafu2011").string();
}

bool istGeladen() {
    // RTLD_NOLOAD makes dlopen hand out a handle only if the library is already resident, so
    // asking does not load it. Such a handle still raises the loader's reference count. Without
    // the dlclose below, the question itself would keep the library in memory and the check after
    // unloading would fail.
    void* const modul = dlopen(pfad().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (modul)
        dlclose(modul);
    return modul != nullptr;
}

TEST(Bibliothek, ExportsEightFunctionsAndNothingElse) {
    // The whole output of nm is compared, so an additional export fails as surely as a lost one.
    // LC_ALL=C fixes the order by byte value, which puts the two names with capitals first.
    EXPECT_EQ(fuehreAus("LC_ALL=C nm --dynamic --defined-only --just-symbols '" + pfad() + "'").ausgabe,
              "ErzeugeValidierungsObject\n"
              "ReleaseValidierungsObject\n"
              "getWuxoSharedLibFileversion\n"
              "getWuxoSharedLibProductversion\n"
              "wuxo_plugin_get_check_service\n"
              "wuxo_plugin_get_daten_service\n"
              "wuxo_plugin_get_types\n"
              "wuxo_plugin_initialize\n");
}

TEST(Bibliothek, UnloadsAfterUseAndLoadsAgain) {
    // The second round loads the library again after it has really gone, so state left over from
    // the first load would show here.
    for (int runde = 0; runde < 2; ++runde) {
        auto fall = alsHostFall(vollstaendigeErklaerung(2));
        fall.vorsatz.neuaufnahmeKennung = "O";
        // The result, the description and the case live outside the inner block, so they are
        // destroyed after the library has been unloaded. A destructor or table that still pointed
        // into the library would crash then.
        wuxo::WuxoPruefErgebnis ergebnis;
        WuxoPluginV1 beschreibung;
        {
            // Declared before the plug-in and therefore destroyed after it: the log capture is
            // still there while the library is released.
            const HostProtokoll protokoll;
            const GeladenesPlugin plugin;
            EXPECT_EQ(plugin.validate(fall, ergebnis), 0);
            plugin.bibliothek.erzeugeFeldInfoDatenService(plugin.unterfallart, plugin.zeitraum);
            // Lets the library fill a description that the host owns, apart from the one kept by
            // plugin.bibliothek, so that it can be examined after unloading.
            plugin.bibliothek.getExport<bool(WuxoPluginV1*)>("wuxo_plugin_initialize")(&beschreibung);
            EXPECT_TRUE(istGeladen());
        }
        // Holds only if each handle was given back; a single leaked reference would leave the
        // library resident.
        EXPECT_FALSE(istGeladen());
        // What the plug-in left in the host's objects is destroyed without it.
        EXPECT_TRUE(fall.getOrdnungsBegriff());
        EXPECT_THAT(beschreibung.getErweiterungen(), SizeIs(2));
    }
}

TEST(Bibliothek, TheLoaderSaysWhatIsMissing) {
    EXPECT_THAT([] { PluginBibliothek("/gibt/es/nicht.so"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nicht.so")));
    // This library exists and can be opened but lacks the entry point, so the message has to name
    // the symbol rather than the file.
    EXPECT_THAT([] { PluginBibliothek(PluginBibliothek::pfadZu("wuxoutil")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("wuxo_plugin_initialize")));
    const GeladenesPlugin plugin;
    EXPECT_THAT(
        [&] {
            plugin.bibliothek.erzeugeValidierungsService(plugin.unterfallart, {2012, "YYYY"});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("2012")));
}

TEST(Bibliothek, RegistersItsTwoServices) {
    const GeladenesPlugin plugin;
    const WuxoPluginV1& beschreibung = plugin.bibliothek.getBeschreibung();
    EXPECT_EQ(beschreibung.getProduktVersion(), "19, 5, 2, 0");
    EXPECT_EQ(beschreibung.getFileVersion(), "2014, 03, 03, 0");
    EXPECT_THAT(beschreibung.getLabelInformationen(), IsEmpty());

    const auto& erweiterungen = beschreibung.getErweiterungen();
    // ASSERT rather than EXPECT, because the next lines index both elements.
    ASSERT_THAT(erweiterungen, SizeIs(2));
    // A cast to a reference throws std::bad_cast for a different type, so these two lines also fix
    // the order: check service first, field information second.
    const auto& pruefung = dynamic_cast<const WuxoValidierungsServiceErweiterung&>(*erweiterungen[0]);
    const auto& feldInfo = dynamic_cast<const WuxoFeldInfoDatenServiceErweiterung&>(*erweiterungen[1]);
    EXPECT_EQ(pruefung.getServiceFactoryName(), "wuxo_plugin_get_check_service");
    EXPECT_EQ(feldInfo.getServiceFactoryName(), "wuxo_plugin_get_daten_service");
    EXPECT_THAT(pruefung.getVorbedingungen(), ElementsAre(Bedingung{1}));
    for (const auto& erweiterung : erweiterungen) {
        EXPECT_EQ(erweiterung->getUnterfallart(), plugin.unterfallart);
        EXPECT_EQ(erweiterung->getVeranlagungszeitraum(), plugin.zeitraum);
        EXPECT_TRUE(erweiterung->istFlagGesetzt(wuxo_erweiterung_flag_t{0}));
    }
}

TEST(Bibliothek, AddsItsLabelWhenTheSettingsAskForIt) {
    // The setting is global and takes effect while the plug-in is being loaded. It must be on
    // before the constructor runs, and it is switched off directly afterwards so that later tests
    // load without the label. The label is still found below, since the description was filled in
    // the meantime.
    wuxo::wuxoutil::Einstellungen::setzeSystemcheckMitLabelInformationen(true);
    const GeladenesPlugin plugin;
    wuxo::wuxoutil::Einstellungen::setzeSystemcheckMitLabelInformationen(false);
    EXPECT_THAT(plugin.bibliothek.getBeschreibung().getLabelInformationen(),
                ElementsAre(FieldsAre(plugin.unterfallart, plugin.zeitraum, "1.5.12.8.13", "")));
}

TEST(Bibliothek, TellsItsTypeAndVersions) {
    const PluginBibliothek bibliothek(pfad());
    const HostProtokoll protokoll;
    // Starts with a foreign entry to show that the export appends its type 1 and leaves what other
    // plug-ins have entered.
    std::list<int> typen = {7};
    bibliothek.getExport<void(std::list<int>&)>("wuxo_plugin_get_types")(typen);
    EXPECT_THAT(typen, ElementsAre(7, 1));

    for (const auto& [name, version] : {std::pair("getWuxoSharedLibProductversion", "19, 5, 2, 0"),
                                        std::pair("getWuxoSharedLibFileversion", "2014, 03, 03, 0")}) {
        // The filler reveals how much is written. "19, 5, 2, 0" takes 11 characters and a
        // terminating zero, so the last 8 of the 20 must still be '#'; the longer file version
        // leaves 4.
        std::string puffer(20, '#');
        EXPECT_EQ(bibliothek.getExport<char*(char*)>(name)(puffer.data()), puffer.data());
        std::string erwartet = std::string(version) + '\0';
        erwartet.resize(puffer.size(), '#');
        EXPECT_EQ(puffer, erwartet);
    }
    // Exact list: the type query logs its entry and exit, the two version queries log no line.
    // Loading is not in it, because the capture began after the library was opened.
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre("DEBUG wuxo.check.Kafu_2011_Plugin: -> Kafu_2011_plugin::wuxo_plugin_get_types",
                            "DEBUG wuxo.check.Kafu_2011_Plugin: <- Kafu_2011_plugin::wuxo_plugin_get_types"));
}

TEST(Bibliothek, AServiceOutlivesItsSibling) {
    const GeladenesPlugin plugin;
    auto zweiter = plugin.bibliothek.erzeugeValidierungsService(plugin.unterfallart, plugin.zeitraum);
    EXPECT_NE(zweiter, plugin.service);
    // Takes the service out of its own pointer and destroys it through the IService base, which
    // works only with a virtual destructor. The first service must not notice.
    std::unique_ptr<iface::IService>(zweiter.release()).reset();

    auto fall = alsHostFall(vollstaendigeErklaerung(1));
    wuxo::WuxoPruefErgebnis ergebnis;
    EXPECT_EQ(plugin.validate(fall, ergebnis), 0);
}

TEST(Bibliothek, AnswersQuestionsAboutTheForm) {
    const GeladenesPlugin plugin;
    // The names bind by position, so they depend on the order in which GeladenesPlugin declares
    // its members.
    const auto& [unterfallart, zeitraum, bibliothek, pruefung] = plugin;
    const auto service = bibliothek.erzeugeFeldInfoDatenService(unterfallart, zeitraum);
    EXPECT_TRUE(service->istGueltig());
    EXPECT_EQ(service->getVersion(unterfallart, zeitraum), "1.5.12.8.13");
    EXPECT_FALSE(service->istFeldUnterstuetzt(unterfallart, zeitraum, "9999999"));

    wuxo::common::Formular formular;
    EXPECT_TRUE(service->getFormularZuFeldkennung(unterfallart, zeitraum, "6000601", formular));
    EXPECT_EQ(formular.getVordruckName(), "KAFU");

    wuxo::data::KennzahlMetaInformation information;
    ASSERT_TRUE(service->getFeldInformation(unterfallart, zeitraum, {"6000601", 0, 0}, information));
    EXPECT_EQ(information.getSachbereich() + "." + information.getKennzahl(), "20.140");
    // The pointer form of the cast yields null for another format type, so a mismatch is reported
    // as a failed expectation instead of an exception.
    EXPECT_TRUE(dynamic_cast<const wuxo::wuxobasis::FeldFormatGeldMitCent*>(information.getFormat().get()));
}

TEST(Bibliothek, ValuesAndExceptionsKeepTheirTypesAcrossTheBoundary) {
    const PluginBibliothek bibliothek(pfad());
    // The deleter is the library's own release function, so the object is destroyed by the side
    // that created it. The library is declared first and is thus still loaded when this runs.
    const std::unique_ptr<IValidator, void (*)(IValidator*)> validator(
        bibliothek.getExport<IValidator*()>("ErzeugeValidierungsObject")(),
        bibliothek.getExport<void(IValidator*)>("ReleaseValidierungsObject"));

    // unique_ptr does not call its deleter for a null pointer, so the export's handling of null
    // has to be tried by hand.
    validator.get_deleter()(nullptr);

    // any_cast compares type information and wants the exact type. It succeeds only if host and
    // library agree on the identity of that type; the same goes for catching the exception below.
    EXPECT_EQ(boost::any_cast<int>(validator->getMerkmal("VZZahl")), 2011);
    const auto& meta = *validator->getMeta();
    const boost::any feld = meta.getWertParams("MetaFeld", {std::string("6000601")});
    // Equal pointers: both ways lead to the same field object, not to a copy.
    EXPECT_EQ(boost::any_cast<const orvaskrules_18_0::IMetaFeld*>(feld), meta.getMetaFeld("6000601"));
    EXPECT_THROW(meta.getWert("GibtEsNicht"), orvaskrules_18_0::SchluesselNichtDefiniertException);
}

} // namespace
