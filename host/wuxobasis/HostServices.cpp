#include "host/wuxobasis/HostServices.h"

namespace wuxo::service {
namespace {

template <class Service>
ServiceFabrik<Service>& gesetzteFabrik() {
    static ServiceFabrik<Service> fabrik;
    return fabrik;
}

template <class Service>
Service* erzeugeService(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum) {
    const ServiceFabrik<Service>& fabrik = gesetzteFabrik<Service>();
    return fabrik ? fabrik(unterfallart, zeitraum).release() : new Service;
}

} // namespace

bool WuxoUfaVzDatenService::getKennzahlMetaInformation(const FeldSchluessel& schluessel,
                                                       data::KennzahlMetaInformation& information) {
    if (const auto feld = felder_.find(schluessel.getName()); feld != felder_.end())
        information = feld->second;
    return true;
}

bool WuxoXPathMappingService::getFeldSchluessel(const std::string& xpath, FeldSchluessel& schluessel) {
    return mapper_.getFeldSchluessel(xpath, schluessel);
}

std::string WuxoXPathMappingService::getXPath(const FeldSchluessel& schluessel) {
    return mapper_.getXPath(schluessel);
}

WuxoUfaVzDatenService* getUfaVzDatenService(const Unterfallart& unterfallart,
                                            const Veranlagungszeitraum& zeitraum) {
    return erzeugeService<WuxoUfaVzDatenService>(unterfallart, zeitraum);
}

WuxoXPathMappingService* getXPathMappingService(const Unterfallart& unterfallart,
                                                const Veranlagungszeitraum& zeitraum) {
    return erzeugeService<WuxoXPathMappingService>(unterfallart, zeitraum);
}

void setUfaVzDatenServiceFabrik(ServiceFabrik<WuxoUfaVzDatenService> fabrik) {
    gesetzteFabrik<WuxoUfaVzDatenService>() = std::move(fabrik);
}

void setXPathMappingServiceFabrik(ServiceFabrik<WuxoXPathMappingService> fabrik) {
    gesetzteFabrik<WuxoXPathMappingService>() = std::move(fabrik);
}

} // namespace wuxo::service
