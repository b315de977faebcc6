#pragma once

#include "host/wuxoplugin/PluginBibliothek.h"

#include <memory>

namespace testhilfen {

/// The built library as a host sees it: loaded, registered, and with a check service.
struct GeladenesPlugin {
    int validate(wuxo::data::WuxoSteuerFallBase& fall, wuxo::WuxoPruefErgebnis& ergebnis) const {
        return service->validate(fall, unterfallart, zeitraum, ergebnis);
    }

    const wuxo::Unterfallart unterfallart{77};
    const wuxo::Veranlagungszeitraum zeitraum{2011, "YYYY"};
    const wuxo::wuxoplugin::PluginBibliothek bibliothek{
        wuxo::wuxoplugin::PluginBibliothek::pfadZu("checkKafu2011")};
    const std::unique_ptr<wuxo::wuxoplugin::iface::IValidierungsService> service =
        bibliothek.erzeugeValidierungsService(unterfallart, zeitraum);
};

} // namespace testhilfen
