#pragma once

#include "runtime/meta/zuordnung/ZuordnungsDefinition.h"

#include <memory>
#include <set>
#include <vector>

namespace orvaskrules_18_0 {

using Zuordnungen = std::vector<std::unique_ptr<const IMetaZuordnung>>;

/// A definition, which outlives the instance, bound to one of its variants.
class ZuordnungsInstanz {
public:
    ZuordnungsInstanz(const ZuordnungsDefinition& definition, const ZuordnungsDefinition::Variante& variante)
        : definition_(definition), variante_(variante) {}

    /// Appends the assignments unit by unit; a unit without targets counts for nothing.
    /// Throws std::runtime_error for a faulty definition and for a conversion that must not fail.
    void baueZuordnungen(const Feldwerte& quellwerte, Zuordnungen& zuordnungen) const;

private:
    std::set<int> ermittleWiederholungen(const Feldwerte& quellwerte) const;
    std::set<int> sammleWiederholungen(const Feldwerte& quellwerte, bool nachrangige) const;
    void baueEinheit(std::size_t nummer, const std::set<int>& wiederholungen, const Feldwerte& quellwerte,
                     Zuordnungen& zuordnungen) const;
    std::unique_ptr<const IMetaZuordnung> baueZuordnung(const std::vector<IdentifierImpl>& quellfelder,
                                                        const std::string& quelltext,
                                                        const Zieleinheitsdefinition& ziele) const;

    const ZuordnungsDefinition& definition_;
    const ZuordnungsDefinition::Variante& variante_;
};

} // namespace orvaskrules_18_0
