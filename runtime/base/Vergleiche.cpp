/*
 * Evaluates the comparisons and date differences that rules are made of. Each comparison first
 * answers false for a missing operand, then tries the six plain operators through
 * vergleicheEinfach, and throws for an operator that is left over. Only numbers go on to the
 * tolerances, and texts accept just equality and inequality. Month and year differences both rest
 * on ganzeMonate.
 */
#include "runtime/base/Vergleiche.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;
using enum Vergleichsoperator;

constexpr char FEHLERHAFTE_CODEERZEUGUNG[] = "Fehlerhafte Codeerzeugung: ";

/// Nothing for an operator that is not one of the six plain ones.
template <class T>
std::optional<bool> vergleicheEinfach(Vergleichsoperator op, const T& a, const T& b) {
    switch (op) {
    case GROESSER:
        return a > b;
    case UNGLEICH:
        return a != b;
    case KLEINER:
        return a < b;
    case GLEICH:
        return a == b;
    case GROESSER_GLEICH:
        return a >= b;
    case KLEINER_GLEICH:
        return a <= b;
    // Tolerances and unknown values end here; the caller decides whether they are allowed.
    default:
        return std::nullopt;
    }
}

std::optional<int> toleranz(Vergleichsoperator op) {
    static constexpr std::pair<Vergleichsoperator, int> toleranzen[] = {
        {TOLERANZ_10, 10}, {TOLERANZ_5, 5}, {TOLERANZ_2, 2}, {TOLERANZ_1, 1}};
    for (const auto& [name, wert] : toleranzen)
        if (name == op)
            return wert;
    return std::nullopt;
}

std::string unbekannterOperator(Vergleichsoperator op) {
    return std::string(FEHLERHAFTE_CODEERZEUGUNG) + "Unbekannter Vergleichsoperator <" +
           std::to_string(static_cast<int>(op)) + ">";
}

/// |a - b| > toleranz, exactly. The difference of two 64-bit fractions need not fit 64 bits, so it is taken
/// wide: the products have at most 127 bits, and ten times the common denominator at most 130.
bool weichtAb(const RationalNumber& a, const RationalNumber& b, int toleranz) {
    using Breit = boost::multiprecision::int256_t;
    // Compares without dividing, which relies on positive denominators. For 3/2 and 1/4 with
    // tolerance 1, the difference is 3*4 - 1*2 = 10 and the limit 1*2*4 = 8, so they deviate.
    // Converting the first factor makes the whole product wide.
    const Breit differenz = Breit(a.getZaehler()) * b.getNenner() - Breit(b.getZaehler()) * a.getNenner();
    return abs(differenz) > Breit(toleranz) * a.getNenner() * b.getNenner();
}

bool fehltEines(const date& a, const date& b) {
    return a.is_not_a_date() || b.is_not_a_date();
}

int ganzeMonate(const date& a, const date& b) {
    // Counting always runs forward, so swapping the dates changes only the sign.
    if (b < a)
        return -ganzeMonate(b, a);
    // Counts calendar months, then takes one off if the last is not complete: 15 January to 10
    // March gives 2, but 15 March lies past the 10th, so 1 remains.
    const int monate = 12 * (b.year() - a.year()) + (b.month() - a.month());
    // Boost's month arithmetic keeps the end of a month at the end of the month.
    return a + boost::gregorian::months(monate) > b ? monate - 1 : monate;
}

} // namespace

bool vergleicheZahlen(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b) {
    // Comes before the operator is looked at, so even UNGLEICH is false for an invalid number, and
    // an unknown operator does not throw.
    if (a.istEinerUngueltig(b))
        return false;
    // Tests whether there is an answer, not what it is: a comparison that came out false also
    // returns here.
    if (const auto ergebnis = vergleicheEinfach(op, a, b))
        return *ergebnis;
    if (const auto erlaubt = toleranz(op))
        return weichtAb(a, b, *erlaubt);
    throw std::runtime_error(unbekannterOperator(op));
}

bool vergleicheTexte(Vergleichsoperator op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return false;
    if (op == GLEICH || op == UNGLEICH)
        return (a == b) == (op == GLEICH);
    // The outcome of the comparison does not matter here; having one shows that the operator is a
    // plain one, which selects the message.
    if (vergleicheEinfach(op, a, b).has_value())
        throw std::runtime_error(std::string(FEHLERHAFTE_CODEERZEUGUNG) +
                                 "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    if (toleranz(op))
        throw std::runtime_error(std::string(FEHLERHAFTE_CODEERZEUGUNG) +
                                 "Aufruf eines ToleranzVergleichs mit Stringparametern");
    throw std::runtime_error(unbekannterOperator(op) + "\n");
}

bool vergleicheDatum(const std::string& regel, Vergleichsoperator op, const date& a, const date& b) {
    if (fehltEines(a, b))
        return false;
    if (const auto ergebnis = vergleicheEinfach(op, a, b))
        return *ergebnis;
    throw std::runtime_error("Fehler in Regel <" + regel + ">: " + FEHLERHAFTE_CODEERZEUGUNG +
                             unbekannterOperator(op) + "\n");
}

RationalNumber tageDifferenz(const date& a, const date& b) {
    return RationalNumber(fehltEines(a, b) ? 0 : static_cast<int>((b - a).days()));
}

RationalNumber monatsDifferenz(const date& a, const date& b) {
    return RationalNumber(fehltEines(a, b) ? 0 : ganzeMonate(a, b));
}

RationalNumber jahresDifferenz(const date& a, const date& b) {
    // Division cuts towards zero: 23 months are 1 year and -23 months are -1.
    return RationalNumber(fehltEines(a, b) ? 0 : ganzeMonate(a, b) / 12);
}

} // namespace orvaskrules_18_0
