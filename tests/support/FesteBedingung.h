#pragma once

#include "runtime/base/IValidator.h"

namespace testhilfen {

/// An application condition that always gives the same answer.
class FesteBedingung : public orvaskrules_18_0::IApplikationsBedingung {
    using FeldSchluessel = orvaskrules_18_0::FeldSchluessel;

public:
    explicit FesteBedingung(bool antwort) : antwort_(antwort) {}

    bool pruefe(orvaskrules_18_0::ISteuerfalldaten*, const FeldSchluessel&, const std::set<FeldSchluessel>&,
                const std::set<FeldSchluessel>&, orvaskrules_18_0::ILogger*) override {
        return antwort_;
    }

private:
    bool antwort_;
};

} // namespace testhilfen
