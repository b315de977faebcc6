#include "plugin/daten/QRXXPathMappingService.h"

#include "plugin/daten/QRXUtils.h"

namespace checkKafu2011 {

QRXXPathMappingService::QRXXPathMappingService(const orvaskrules_18_0::IValidator* validator) {
    const auto spur = logger_.konstruktor("QRXXPathMappingService()");
    QRXUtils::logMerkmale(logger_, *validator);
    spur.ende();
}

QRXXPathMappingService::~QRXXPathMappingService() {
    logger_.destruktor("QRXXPathMappingService()");
}

bool QRXXPathMappingService::getFeldSchluessel(const std::string& xpath, wuxo::FeldSchluessel& schluessel) {
    return mapper_.getFeldSchluessel(xpath, schluessel);
}

std::string QRXXPathMappingService::getXPath(const wuxo::FeldSchluessel& schluessel) {
    return mapper_.getXPath(schluessel);
}

} // namespace checkKafu2011
