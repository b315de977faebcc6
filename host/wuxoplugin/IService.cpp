/*
 * Defines the service destructors; the shared base ends its validity there.
 */
#include "host/wuxoplugin/IService.h"

namespace wuxo {

wuxoplugin::iface::IService::~IService() = default;

pluginbasis::intern::Service::~Service() {
    gueltig_ = false;
}

} // namespace wuxo
