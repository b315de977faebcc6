#pragma once

namespace orvaskrules_18_0 {

/// The answer of a rule operator.
enum class Wahrheitswert {
    WAHR,
    /// Holds, though on a value that is empty.
    WAHR_LEER,
    /// Does not hold, or cannot be decided because a value is faulty or not relevant.
    FALSCH
};

/// Whether a rule takes the answer for a yes.
constexpr bool gilt(Wahrheitswert wert) {
    return wert != Wahrheitswert::FALSCH;
}

constexpr Wahrheitswert wahrWenn(bool bedingung) {
    return bedingung ? Wahrheitswert::WAHR : Wahrheitswert::FALSCH;
}

constexpr Wahrheitswert wahrLeerWenn(bool bedingung) {
    return bedingung ? Wahrheitswert::WAHR_LEER : Wahrheitswert::FALSCH;
}

} // namespace orvaskrules_18_0
