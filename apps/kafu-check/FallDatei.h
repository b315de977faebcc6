#pragma once

#include "host/wuxobasis/ErklSteuerFall.h"

#include <string>

namespace kafu_check {

/// Reads a case file, UTF-8 JSON of this shape:
///
///     {"vorsatz": {"neuaufnahmeKennung": "O", "bufaNr": 2893, "datenLieferant": {"name": "Anna Müller"}},
///      "felder": {"6000016": "Müller GmbH", "6007014/1.3": "1200,00"}}
///
/// Nothing is dropped or replaced: whatever does not fit throws a std::runtime_error whose text, in UTF-8,
/// names the place.
wuxo::data::WuxoErklSteuerFall liesFallDatei(const std::string& pfad);

} // namespace kafu_check
