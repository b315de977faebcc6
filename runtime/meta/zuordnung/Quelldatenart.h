#pragma once

#include "runtime/base/IValidator.h"
#include "runtime/meta/zuordnung/Feldwerte.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A source data kind is one whose values fill the fields of another. It takes part through two interfaces.

namespace orvaskrules_18_0 {

class ZuordnungsDefinition;

class IQuelldatenartZuordnungen {
public:
    /// The keys are variant numbers; the runtime does not read the values.
    using Kandidaten = std::map<unsigned long, std::vector<unsigned long>>;

    virtual ~IQuelldatenartZuordnungen() = default;
    /// Enters those variants of the definition `kennung` that fit the values.
    virtual void waehleVarianten(std::uint32_t kennung, const Feldwerte& quellwerte,
                                 const Feldwerte& zielwerte, Kandidaten& kandidaten) = 0;
    /// Appends the definitions, which stay the source data kind's.
    virtual void getZuordnungsDefinitionen(std::vector<ZuordnungsDefinition*>& definitionen) = 0;
    /// As erzeugeDatenartVZName spells it.
    virtual std::string getName() const = 0;
    /// Never null.
    virtual const IMetaDatenartVZApp* getMetaDaten() const = 0;
};

class IQuelldatenartRegelwerk {
public:
    virtual ~IQuelldatenartRegelwerk() = default;
    virtual void pruefe(IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                        const ValidierungsModus& modus, ILogger& logger) = 0;
};

/// The providers by the name of their data kind. They are not owned, and none is null.
using Quelldatenartregister =
    std::map<std::string, std::pair<IQuelldatenartZuordnungen*, IQuelldatenartRegelwerk*>>;

/// The one register of the process.
Quelldatenartregister& getQuelldatenartregister();

/// A name keeps its first providers. Throws std::runtime_error for a null one.
void registriere(IQuelldatenartZuordnungen* zuordnungen, IQuelldatenartRegelwerk* regelwerk);

} // namespace orvaskrules_18_0
