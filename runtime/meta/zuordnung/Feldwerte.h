#pragma once

#include "runtime/base/Daten.h"
#include "runtime/base/IMeta.h"
#include "runtime/base/Identifier.h"

#include <map>
#include <set>
#include <string>

// The values that a caller hands to an assignment request: their working copy and their checks.
// A failed check throws std::runtime_error.

namespace orvaskrules_18_0 {

/// As the caller passes them; the identifiers stay the caller's.
using AufruferWerte = std::map<PIIdentifier, std::string>;

using Feldwerte = std::map<IdentifierImpl, std::string>;

/// Requires that no identifier is null. Of two equal identifiers the first counts.
Feldwerte konvertiereWerte(const AufruferWerte& werte);

/// The copy has no USB numbers; of the values that thereby coincide the first counts.
Feldwerte kopiereDelegateWerte(const IDaten& daten);

/// Compares the instances, not the pointers.
bool enthaeltIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier& feld);

/// Null when the meta data have no such field.
const IMetaFeld* findeMetaFeldZuIdentifier(const IIdentifier& feld, const IMetaDatenartVZApp& metaDaten);
/// Throws when the meta data have no such field.
const IMetaFeld& getMetaFeldZuIdentifier(const IIdentifier& feld, const IMetaDatenartVZApp& metaDaten);

/// Without `genauZwei` the name is a path, and needs one index for each of its parts.
void pruefeAnzahlIndizes(const IIdentifier& feld, bool genauZwei);

/// The field must exist, the identifier must have its number of indices, and the value must fit its format.
void pruefeFeldwert(const IIdentifier& feld, const IMetaDatenartVZApp& metaDaten, const std::string& wert);

/// As pruefeFeldwert for each value, and none may be blank.
void pruefeQuellwerte(const Feldwerte& werte, const IMetaDatenartVZApp& metaDaten);
/// As pruefeQuellwerte, and none may be "null".
void pruefeZielwerte(const Feldwerte& werte, const IMetaDatenartVZApp& metaDaten);

} // namespace orvaskrules_18_0
