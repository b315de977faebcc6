#pragma once

#include "ruleset/rules/Bedingung.h"

// The items of the operating expenses, Kz 25.199.

namespace wuxo_77_2011 {

/// Kz 25.142, the car costs between home and business: the one item that lowers the expenses.
inline constexpr Feld WEGEKOSTEN = "6002701";

/// In the order of the form. Of a line with a deductible and a non-deductible field, only the first counts.
inline Felder abziehbareBetriebsausgaben() {
    return {"6001401", "6001501", "6001601", "6001701", "6001801", "6001901", "6002001", "6002101", "6002201",
            "6003102", "6002301", "6003302", "6002401", "6003201", "6003703", "6003301", "6003901", "6004003",
            "6004801", "6004202", "6004303", "6005001", "6005101", "6005201", "6004901", "6004002", "6004102",
            "6005002", "6003101", "6004302", "6005303", "6002601", "6003702"};
}

inline Felder betriebsausgaben() {
    return abziehbareBetriebsausgaben().mit(WEGEKOSTEN);
}

} // namespace wuxo_77_2011
