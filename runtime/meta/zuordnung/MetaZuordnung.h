#pragma once

#include "runtime/base/Identifier.h"
#include "runtime/meta/MetaElement.h"

#include <string>
#include <utility>
#include <vector>

namespace orvaskrules_18_0 {

/// One assignment of source fields to target fields. It owns the identifiers that its attributes point to.
class MetaZuordnung final : public MetaElement<IMetaZuordnung> {
public:
    /// The type of "Quelleinheit".
    using Quelleinheit = std::vector<const IIdentifier*>;
    /// The type of "Zieleinheit".
    using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

    /// Fields that all receive one value.
    struct Zielgruppe {
        std::vector<IdentifierImpl> felder;
        std::string wert;
    };

    MetaZuordnung(std::vector<IdentifierImpl> quellfelder, std::vector<Zielgruppe> zielgruppen,
                  bool benutzerEntscheidet);

    /// An assignment has no name of its own and answers that of its attribute store.
    const std::string& getName() const override { return attribute_.getName(); }

private:
    const std::vector<IdentifierImpl> quellfelder_;
    const std::vector<Zielgruppe> zielgruppen_;
};

} // namespace orvaskrules_18_0
