/*
 * Provides the defaults of a check service: a set of flags and an additional check that is not
 * supported. A derived class enables a flag by overriding istFlagUnterstuetzt(), which setzeFlag()
 * asks before it changes the set.
 */
#include "host/wuxoplugin/IValidierungsService.h"

wuxo::wuxoplugin::iface::IValidierungsService::~IValidierungsService() = default;

namespace wuxo::pluginbasis::intern {

ValidierungsService::~ValidierungsService() = default;

bool ValidierungsService::istFlagGesetzt(const int& flag) const {
    return gesetzteFlags_.contains(flag);
}

bool ValidierungsService::setzeFlag(const int& flag, bool wert) {
    if (!istFlagUnterstuetzt(flag))
        return false;
    if (wert)
        gesetzteFlags_.insert(flag);
    else
        gesetzteFlags_.erase(flag);
    // Also true when the flag already had this state.
    return true;
}

bool ValidierungsService::istFlagUnterstuetzt(const int& /*flag*/) const {
    return false;
}

int ValidierungsService::pruefeZusatz(data::WuxoSteuerFallBase&, const Unterfallart&,
                                      const Veranlagungszeitraum&, WuxoPruefErgebnis&) {
    // Answers without touching the case or the findings.
    return PruefStatus::NICHT_UNTERSTUETZT;
}

} // namespace wuxo::pluginbasis::intern
