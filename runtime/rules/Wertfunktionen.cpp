#include "runtime/rules/Wertfunktionen.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace orvaskrules_18_0 {
namespace {

/// Looks at every element: one that is invalid upsets the order of the set.
template <class Besser>
RationalNumber extremwert(const Zahlenmenge& menge, Besser besser) {
    if (menge.empty())
        return {};
    RationalNumber ergebnis = *std::min_element(menge.begin(), menge.end(), besser);
    ergebnis.setzeUngueltig(std::ranges::any_of(menge, &RationalNumber::istUngueltig));
    return ergebnis;
}

} // namespace

RationalNumber summiere(const Zahlenmenge& menge) {
    return std::accumulate(menge.begin(), menge.end(), RationalNumber());
}

RationalNumber maximum(const Zahlenmenge& menge) {
    return extremwert(menge, std::greater());
}

RationalNumber minimum(const Zahlenmenge& menge) {
    return extremwert(menge, std::less());
}

bool istElement(const RationalNumber& zahl, const Zahlenmenge& menge) {
    return !zahl.istUngueltig() && std::find(menge.begin(), menge.end(), zahl) != menge.end();
}

RationalNumber getJahr(const boost::gregorian::date& datum) {
    return RationalNumber(datum.is_special() ? 0 : int{datum.year()});
}

RationalNumber getMonat(const boost::gregorian::date& datum) {
    return RationalNumber(datum.is_special() ? 0 : int{datum.month()});
}

RationalNumber getTag(const boost::gregorian::date& datum) {
    return RationalNumber(datum.is_special() ? 0 : int{datum.day()});
}

} // namespace orvaskrules_18_0
