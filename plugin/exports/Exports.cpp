// What the host finds by name.

#include "host/wuxoutil/Einstellungen.h"
#include "plugin/HostLogger.h"
#include "plugin/Registrierung.h"
#include "plugin/daten/QRXDatenService.h"
#include "plugin/validierung/QRXValidierungsServiceKafu.h"
#include "ruleset/frame/Validator_wuxo_77_2011.h"

#include <cstring>
#include <list>
#include <memory>

using namespace checkKafu2011;

namespace {

constexpr char UNTERFALLART[] = "77";
constexpr int JAHR = 2011;
constexpr int PLUGIN_TYP = 1;

HostLogger::Spur betrete(const char* name) {
    return HostLogger("wuxo.check.Kafu_2011_Plugin").methode(name);
}

/// All services share it, from its first use until the library is unloaded.
orvaskrules_18_0::IValidator& getValidator() {
    static wuxo_77_2011::Validator_wuxo_77_2011 validator;
    return validator;
}

std::unique_ptr<QRXValidierungsServiceKafu> erzeugeCheckService() {
    return std::make_unique<QRXValidierungsServiceKafu>(getValidator());
}

std::unique_ptr<QRXDatenService> erzeugeDatenService() {
    return std::make_unique<QRXDatenService>(&getValidator());
}

} // namespace

extern "C" {

/// A validator of the caller's own, for ReleaseValidierungsObject to destroy.
orvaskrules_18_0::IValidator* ErzeugeValidierungsObject() {
    return new wuxo_77_2011::Validator_wuxo_77_2011;
}

/// Does nothing for a null pointer.
void ReleaseValidierungsObject(orvaskrules_18_0::IValidator* validator) {
    delete validator;
}

bool wuxo_plugin_initialize(wuxo::wuxoplugin::WuxoPluginV1* plugin) {
    const auto spur = betrete("Kafu_2011_plugin::wuxo_plugin_initialize");
    registrierePluginFuerUnterfallart(*plugin, JAHR, UNTERFALLART, {.mitVorbedingung = true});
    if (wuxo::wuxoutil::Einstellungen().testSystemcheckMitLabelInformationen())
        addLabelInformationen(getValidator(), *plugin, Unterfallart(UNTERFALLART),
                              Veranlagungszeitraum(JAHR, "YYYY"));
    spur.ende();
    return true;
}

/// The host owns the service.
wuxo::wuxoplugin::iface::IValidierungsService* wuxo_plugin_get_check_service() {
    const auto spur = betrete("Kafu_2011_plugin::wuxo_plugin_get_check_service");
    auto service = erzeugeCheckService();
    spur.ende();
    return service.release();
}

/// The host owns the service.
wuxo::wuxoplugin::iface::IFeldInfoDatenService* wuxo_plugin_get_daten_service() {
    const auto spur = betrete("Kafu_2011_plugin::wuxo_plugin_get_daten_service");
    auto service = erzeugeDatenService();
    spur.ende();
    return service.release();
}

void wuxo_plugin_get_types(std::list<int>& typen) {
    const auto spur = betrete("Kafu_2011_plugin::wuxo_plugin_get_types");
    typen.push_back(PLUGIN_TYP);
    spur.ende();
}

/// The buffer holds at least 16 bytes.
char* getWuxoSharedLibFileversion(char* puffer) {
    return std::strcpy(puffer, DATEI_VERSION);
}

/// The buffer holds at least 12 bytes.
char* getWuxoSharedLibProductversion(char* puffer) {
    return std::strcpy(puffer, PRODUKT_VERSION);
}
}
