#pragma once

#include "runtime/formats/FormatBeschreibungen.h"

#include <string>
#include <string_view>

namespace orvaskrules_18_0 {

/// The most digits that a number may have when its format sets no maximum length.
inline constexpr int MAX_STELLIGKEIT = 15;

/// The message for one of the number format's error codes. It describes `format` with the decimal separator
/// `trenner`, and leaves "$%1$" for the field.
std::string erzeugeZahlMeldung(std::string_view fehlercode, const FormatBeschreibungZahl& format,
                               char trenner);

} // namespace orvaskrules_18_0
