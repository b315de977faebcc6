#pragma once

#include "runtime/base/Identifier.h"

#include <string_view>
#include <vector>

// The field lists of the generated tables: `6000601[1,2];6000701[1,1]`. Their identifiers have no USB number.
// A malformed item, an empty one included, throws std::runtime_error, and nothing is appended.

namespace orvaskrules_18_0 {

IdentifierImpl parseIdentifier(std::string_view item);

/// The empty text is the empty list.
void parseFeldListe(std::string_view text, std::vector<IdentifierImpl>& felder);

/// As parseFeldListe; the caller owns the identifiers appended.
void parseIdentifierListe(std::string_view text, std::vector<const IIdentifier*>& liste);

} // namespace orvaskrules_18_0
