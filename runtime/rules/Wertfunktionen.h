#pragma once

#include "runtime/base/RationalNumber.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <set>
#include <string>

// The operators of the rules that need nothing of the run.

namespace orvaskrules_18_0 {

using Zahlenmenge = std::multiset<RationalNumber>;
using Textmenge = std::multiset<std::string>;

/// Each gives 0 for an empty set, and an invalid number when an element is invalid.
RationalNumber summiere(const Zahlenmenge& menge);
RationalNumber maximum(const Zahlenmenge& menge);
RationalNumber minimum(const Zahlenmenge& menge);

/// An invalid number is in no set.
bool istElement(const RationalNumber& zahl, const Zahlenmenge& menge);

/// Each gives 0 for not_a_date_time.
RationalNumber getJahr(const boost::gregorian::date& datum);
RationalNumber getMonat(const boost::gregorian::date& datum);
RationalNumber getTag(const boost::gregorian::date& datum);

inline RationalNumber& getJahr(RationalNumber& ergebnis, const boost::gregorian::date& datum) {
    return ergebnis = getJahr(datum);
}
inline RationalNumber& getMonat(RationalNumber& ergebnis, const boost::gregorian::date& datum) {
    return ergebnis = getMonat(datum);
}
inline RationalNumber& getTag(RationalNumber& ergebnis, const boost::gregorian::date& datum) {
    return ergebnis = getTag(datum);
}

} // namespace orvaskrules_18_0
