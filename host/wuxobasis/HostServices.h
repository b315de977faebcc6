#pragma once

#include "host/wuxobasis/FeldSchluessel.h"
#include "host/wuxobasis/KennzahlMetaInformation.h"
#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"
#include "host/wuxobasis/XPathMapper.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

// The services that the host offers to a plug-in for one sub-case and period.

namespace wuxo::service {

/// The host's master data.
class WuxoUfaVzDatenService {
public:
    /// Field name to record.
    using Felder = std::map<std::string, data::KennzahlMetaInformation>;

    /// Knows every field. Of those that `felder` does not name it has nothing to say: their state stays 0.
    explicit WuxoUfaVzDatenService(Felder felder = {}) : felder_(std::move(felder)) {}
    virtual ~WuxoUfaVzDatenService() = default;

    /// Fills an empty record. False when the host does not know the field.
    virtual bool getKennzahlMetaInformation(const FeldSchluessel& schluessel,
                                            data::KennzahlMetaInformation& information);

private:
    Felder felder_;
};

/// Where the fields stand in the host's data.
class WuxoXPathMappingService {
public:
    explicit WuxoXPathMappingService(common::XPathMapper mapper = {}) : mapper_(std::move(mapper)) {}
    virtual ~WuxoXPathMappingService() = default;

    /// False for an unknown XPath.
    virtual bool getFeldSchluessel(const std::string& xpath, FeldSchluessel& schluessel);
    /// Empty for an unknown key.
    virtual std::string getXPath(const FeldSchluessel& schluessel);

private:
    common::XPathMapper mapper_;
};

/// A new service, which the caller owns, or null when the host has none for the sub-case and period.
WuxoUfaVzDatenService* getUfaVzDatenService(const Unterfallart& unterfallart,
                                            const Veranlagungszeitraum& zeitraum);
/// As getUfaVzDatenService.
WuxoXPathMappingService* getXPathMappingService(const Unterfallart& unterfallart,
                                                const Veranlagungszeitraum& zeitraum);

template <class Service>
using ServiceFabrik =
    std::function<std::unique_ptr<Service>(const Unterfallart&, const Veranlagungszeitraum&)>;

/// Says where the services come from. Without a factory, every sub-case and period gets a service that holds
/// no entries.
void setUfaVzDatenServiceFabrik(ServiceFabrik<WuxoUfaVzDatenService> fabrik);
void setXPathMappingServiceFabrik(ServiceFabrik<WuxoXPathMappingService> fabrik);

} // namespace wuxo::service
