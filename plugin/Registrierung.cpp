#include "plugin/Registrierung.h"

#include "host/wuxoutil/Texte.h"
#include "plugin/HostLogger.h"
#include "runtime/base/IMeta.h"
#include "runtime/base/MetaSchluessel.h"

namespace checkKafu2011 {
namespace {

using namespace wuxo::wuxoplugin;

constexpr Bedingung VORBEDINGUNG{1};

std::string factorySuffix(const wuxo::Unterfallart& unterfallart, const RegistrierungsOptionen& optionen) {
    std::string suffix;
    if (optionen.suffixAusUnterfallart)
        suffix += "_" + unterfallart.getText();
    if (optionen.suffixText)
        suffix += "_" + *optionen.suffixText;
    return wuxo::wuxoutil::tolower(suffix);
}

/// Empty for a property that is missing or no text; the latter is worth a mark.
std::string liesText(const boost::any& wert, const char* markeWennKeinText) {
    if (const auto* const text = boost::any_cast<std::string>(&wert))
        return *text;
    if (!wert.empty())
        HostLogger("wuxo.check.QRXUtils").mark("QRXUtils", markeWennKeinText);
    return {};
}

} // namespace

void registrierePlugin(WuxoPluginV1& plugin, int jahr, const wuxo::Unterfallart& unterfallart,
                       const RegistrierungsOptionen& optionen) {
    plugin.setProduktVersion(PRODUKT_VERSION);
    plugin.setFileVersion(DATEI_VERSION);

    const auto zeitraum = jahr != 0 ? wuxo::Veranlagungszeitraum(jahr, "YYYY") : wuxo::Veranlagungszeitraum();
    const auto biete = [&](WuxoServiceErweiterung&& erweiterung, const char* factory) {
        erweiterung.setzeFlag(wuxo_erweiterung_flag_t::AKTIV, true);
        erweiterung.setServiceFactoryName(factory + factorySuffix(unterfallart, optionen));
        plugin.addErweiterung(erweiterung);
    };

    WuxoValidierungsServiceErweiterung pruefung(unterfallart, zeitraum);
    if (optionen.mitVorbedingung)
        pruefung.addVorbedingung(VORBEDINGUNG);
    biete(std::move(pruefung), "wuxo_plugin_get_check_service");
    biete(WuxoFeldInfoDatenServiceErweiterung(unterfallart, zeitraum), "wuxo_plugin_get_daten_service");
    if (optionen.mitXPathMapping)
        biete(WuxoXPathMappingServiceErweiterung(unterfallart, zeitraum),
              "wuxo_plugin_get_xpath_mapping_service");
}

void registrierePluginFuerUnterfallart(WuxoPluginV1& plugin, int jahr, const char* unterfallart,
                                       const RegistrierungsOptionen& optionen) {
    registrierePlugin(plugin, jahr, wuxo::Unterfallart(unterfallart), optionen);
}

void addLabelInformationen(orvaskrules_18_0::IValidator& validator, WuxoPluginV1& plugin,
                           const wuxo::Unterfallart& unterfallart,
                           const wuxo::Veranlagungszeitraum& zeitraum) {
    const orvaskrules_18_0::IMetaDatenartVZApp& meta = *validator.getMeta();
    plugin.addLabelInformation({
        .unterfallart = unterfallart,
        .zeitraum = zeitraum,
        .label = liesText(meta.getWert(orvaskrules_18_0::KEY_Version),
                          "Das QRX-Label konnte nicht ausgelesen werden, nehme leeren String"),
        .branch = liesText(meta.getWert(orvaskrules_18_0::KEY_BranchUrsprung),
                           "Der QRX-Branch konnte nicht ausgelesen werden, nehme leeren String"),
    });
}

} // namespace checkKafu2011
