#pragma once

#include "runtime/meta/zuordnung/Quelldatenart.h"

#include <boost/any.hpp>

#include <set>
#include <string>
#include <vector>

// The data kind's keyed requests about filling fields from other data. They throw std::runtime_error for
// faulty parameters and for a source data kind that is not registered; what a provider throws passes through.

namespace orvaskrules_18_0 {

/// One list for each definition that applies. The caller owns the assignments.
using Einfuelldaten = std::vector<std::vector<const IMetaZuordnung*>>;

/// Assigns each value, unexamined, to its own field. Parameter: the AufruferWerte.
Einfuelldaten ermittleIdentischeZuordnungen(const std::vector<boost::any>& parameter);

/// Parameters: the AufruferWerte of the source, and those that the target already has.
Einfuelldaten ermittleEinfuelldaten(const Quelldatenartregister& quelldatenarten, const std::string& datenart,
                                    const std::vector<boost::any>& parameter);

/// Runs the source data kind's rules and, unless the sink then holds a value error, adds the fields that the
/// values may fill; these stay the source data kind's. False when no definition concerns the values.
/// Parameters: an IDaten* or the AufruferWerte, an IErgebnis*, and optionally an ILogger* (null: no logging).
bool fuehreNarpAus(const Quelldatenartregister& quelldatenarten, const std::string& datenart,
                   const std::vector<boost::any>& parameter, std::set<const IIdentifier*>& zielfelder);

/// Tests the number of fuehreNarpAus's parameters and that the first two are not empty, but not their types.
void pruefeZuordnungsParameter(const std::vector<boost::any>& parameter);

/// Also true for any piece of such a key.
bool istZuordnungsSchluessel(const std::string& schluessel);

} // namespace orvaskrules_18_0
