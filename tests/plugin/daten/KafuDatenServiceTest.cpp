#include "host/wuxoplugin/PluginBibliothek.h"
#include "tests/plugin/daten/FormatText.h"

#include <gmock/gmock.h>

namespace wuxo {
namespace {

/// What the host is told about a field: form, lines, format, mark of an inserted field, printed number.
std::string steckbrief(const data::KennzahlMetaInformation& information) {
    return information.getVordruckName() + " " + std::to_string(information.getMaxMZI()) + " " +
           testhilfen::formatText(*information.getFormat()) + " " +
           std::to_string(static_cast<int>(information.getEingefKZ())) + " " + information.getSachbereich() +
           "." + information.getKennzahl();
}

TEST(KafuDatenService, DescribesTheFormThroughTheLoadedLibrary) {
    const Unterfallart ufa(77);
    const Veranlagungszeitraum vz(2011, "YYYY");
    const wuxoplugin::PluginBibliothek bibliothek(wuxoplugin::PluginBibliothek::pfadZu("checkKafu2011"));
    const auto service = bibliothek.erzeugeFeldInfoDatenService(ufa, vz);

    const std::pair<const char*, const char*> felder[] = {
        {"0100076", "ESt1A 1 JaNein(1, 2, Y) 2 ."},
        {"6000013", "KAFU 1 Zahl(1, OhneVorzeichen, 0, 0, -1, Y, N, U) 0 15.105"},
        {"6000021", "KAFU 1 Ja(X, X) 4 ."},
        {"6000024", "KAFU 1 String(5, \\d+, O) 0 ."},
        {"6000026", "KAFU 1 Vordefiniert(13, Steuernummer, A) 3 ."},
        {"6000303", "KAFU 1 Datum(TT.MM.JJJJ, D) 0 15.132"},
        {"6001201", "KAFU 1 GeldMitCent(16, NurMinusVorzeichen, 2, 2, 12, Y, N, P) 0 20.159"},
        {"6007014", "KAFU 99 GeldMitCent(15, OhneVorzeichen, 2, 2, 12, Y, N, %) 0 ."},
    };
    for (const auto& [name, erwartet] : felder) {
        data::KennzahlMetaInformation information;
        ASSERT_TRUE(service->getFeldInformation(ufa, vz, {name, 0, 0}, information)) << name;
        EXPECT_EQ(steckbrief(information), erwartet) << name;
    }

    EXPECT_TRUE(service->istFeldUnterstuetzt(ufa, vz, "6000016"));
    EXPECT_TRUE(service->istFeldUnterstuetzt(ufa, vz, "/KAFU/AnlKAFU801/6000016"));
    EXPECT_FALSE(service->istFeldUnterstuetzt(ufa, vz, "6999999"));

    const common::Formular kafu(vz, ufa, "KAFU", 1, 1, 0);
    EXPECT_THAT(service->getFormulare(ufa, vz),
                testing::ElementsAre(common::Formular(vz, ufa, "ESt1A", 0, 1, 0), kafu));
    common::Formular formular;
    EXPECT_TRUE(service->getFormularZuFeldkennung(ufa, vz, "6007014", formular));
    EXPECT_EQ(formular, kafu);

    // The form has no open enumeration.
    std::list<data::AuswahllistenInformation> listen;
    EXPECT_FALSE(service->getAuswahllistenInformation(ufa, vz, "", listen));
    EXPECT_EQ(service->getVersion(ufa, vz), "1.5.12.8.13");
}

} // namespace
} // namespace wuxo
