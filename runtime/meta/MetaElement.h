#pragma once

#include "runtime/base/MetaEntity.h"
#include "runtime/base/MetaSchluessel.h"

#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// Answers the IMetaEntity part of `Schnittstelle` from an attribute store. Elements point to each other, so
/// none is copied or moved.
template <class Schnittstelle>
class MetaElement : public Schnittstelle {
public:
    MetaElement(const MetaElement&) = delete;
    MetaElement& operator=(const MetaElement&) = delete;

    const std::set<std::string>* getSchluesselMenge() const override {
        return attribute_.getSchluesselMenge();
    }
    const std::string& getName() const override { return wertAls<std::string>(attribute_, KEY_Name); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return attribute_.getWert(schluessel);
    }

protected:
    explicit MetaElement(const std::set<std::string>* schluesselMenge) : attribute_(schluesselMenge) {}

    MetaEntity attribute_;
};

} // namespace orvaskrules_18_0
