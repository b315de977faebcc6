#pragma once

#include "host/wuxobasis/XPathMapper.h"
#include "host/wuxoplugin/IXPathMappingService.h"
#include "plugin/HostLogger.h"
#include "runtime/base/IValidator.h"

#include <string>

namespace checkKafu2011 {

/// The plug-in's own XPath mapping. The Kafu form defines no XPaths, so its mapper stays empty and the
/// plug-in does not register this service.
class QRXXPathMappingService final : public wuxo::pluginbasis::intern::XPathMappingService {
public:
    explicit QRXXPathMappingService(const orvaskrules_18_0::IValidator* validator);
    ~QRXXPathMappingService() override;

    bool getFeldSchluessel(const std::string& xpath, wuxo::FeldSchluessel& schluessel) override;
    std::string getXPath(const wuxo::FeldSchluessel& schluessel) override;

private:
    HostLogger logger_{"QRXXPathMappingService"};
    wuxo::common::XPathMapper mapper_;
};

} // namespace checkKafu2011
