#pragma once

#include "runtime/base/IFormatDefinition.h"
#include "runtime/formats/FormatBeschreibungen.h"

#include <memory>

namespace orvaskrules_18_0 {

/// The definition that a row of a format table describes; null for the end marker.
/// Throws what the definition's constructor throws for an inconsistent record.
std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatEintrag& eintrag);

} // namespace orvaskrules_18_0
