#pragma once

#include "runtime/base/RationalNumber.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <string>

// The comparisons of the rules. An operand that is invalid, empty or not_a_date_time makes each of them
// false. An operator that the operands do not allow is a fault of the rule and throws std::runtime_error.

namespace orvaskrules_18_0 {

enum class Vergleichsoperator {
    GROESSER,
    UNGLEICH,
    KLEINER,
    GLEICH,
    GROESSER_GLEICH,
    KLEINER_GLEICH,
    // These hold when two numbers differ by more than the tolerance.
    TOLERANZ_10 = 8,
    TOLERANZ_5,
    TOLERANZ_2,
    TOLERANZ_1
};

bool vergleicheZahlen(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b);
/// Only GLEICH and UNGLEICH.
bool vergleicheTexte(Vergleichsoperator op, const std::string& a, const std::string& b);
/// No tolerances. `regel` goes into the text of the exception.
bool vergleicheDatum(const std::string& regel, Vergleichsoperator op, const boost::gregorian::date& a,
                     const boost::gregorian::date& b);

/// Whole days, months and years from a to b; 0 when either is not_a_date_time.
RationalNumber tageDifferenz(const boost::gregorian::date& a, const boost::gregorian::date& b);
RationalNumber monatsDifferenz(const boost::gregorian::date& a, const boost::gregorian::date& b);
RationalNumber jahresDifferenz(const boost::gregorian::date& a, const boost::gregorian::date& b);

} // namespace orvaskrules_18_0
