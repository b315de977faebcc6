#pragma once

#include "host/wuxobasis/FeldSchluessel.h"
#include "host/wuxoplugin/IService.h"

#include <string>

namespace wuxo::wuxoplugin::iface {

/// Translates between the key of a field instance and its XPath in the host's data.
class IXPathMappingService : public virtual IService {
public:
    /// False for an unknown XPath.
    virtual bool getFeldSchluessel(const std::string& xpath, FeldSchluessel& schluessel) = 0;
    /// Empty for an unknown key.
    virtual std::string getXPath(const FeldSchluessel& schluessel) = 0;
};

} // namespace wuxo::wuxoplugin::iface

namespace wuxo::pluginbasis::intern {

class XPathMappingService : public Service, public virtual wuxoplugin::iface::IXPathMappingService {};

} // namespace wuxo::pluginbasis::intern
