#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvaskrules_18_0 {

enum class Rundung {
    /// Half away from zero.
    RUNDEN,
    /// Towards plus infinity.
    AUFRUNDEN,
    /// Towards minus infinity.
    ABRUNDEN
};

/// An exact fraction of two 64-bit integers.
///
/// An invalid number makes every result that it enters invalid, and every comparison with a valid number
/// false, `!=` included. Arithmetic throws std::overflow_error when its result leaves 64 bits, and rounding
/// when the rounded value does; comparisons are exact and never throw. Reducing leaves the denominator of
/// zero alone.
class RationalNumber {
public:
    RationalNumber() = default;
    explicit RationalNumber(int wert) : zaehler_(wert) {}
    explicit RationalNumber(std::int64_t wert) : zaehler_(wert) {}
    RationalNumber(int zaehler, int nenner);
    RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool normalisiert, bool ungueltig);

    /// Reads leniently: digits count, a "-" anywhere negates, the first "," or "." starts the decimal places,
    /// and all else is skipped. A number that does not fit is invalid.
    explicit RationalNumber(std::string_view text);

    /// A copy is reduced.
    RationalNumber(const RationalNumber& andere) noexcept {
        *this = andere;
        kuerzen(false);
    }
    RationalNumber& operator=(const RationalNumber&) = default;

    std::int64_t getZaehler() const { return zaehler_; }
    std::int64_t getNenner() const { return nenner_; }
    /// Cut towards zero. Throws std::domain_error for the denominator 0.
    std::int64_t getGanzzahl() const;

    bool istUngueltig() const { return ungueltig_ || nenner_ == 0; }
    bool istEinerUngueltig(const RationalNumber& andere) const {
        return istUngueltig() || andere.istUngueltig();
    }
    void setzeUngueltig(bool ungueltig) { ungueltig_ = ungueltig; }

    RationalNumber& operator+=(const RationalNumber& andere);
    RationalNumber& operator-=(const RationalNumber& andere);
    RationalNumber& multipliziere(RationalNumber andere);
    void negiere();
    void macheBetrag();

    void kuerzen(bool erzwingen) {
        if (erzwingen || !normalisiert_)
            kuerze();
    }

    /// Throws std::runtime_error for negative decimal places.
    RationalNumber& runde(int kommastellen, Rundung art);

    bool istKleinerAls(int wert) const;
    bool istNichtKleinerAls(int wert) const;

    /// Rounded, with a decimal comma. Throws as runde does.
    std::string toString(int kommastellen, Rundung art) const;
    /// As a fraction: "7" or "25/2".
    std::string toString() const;

private:
    void kuerze();
    /// runde where |zaehler| * 10^k leaves 64 bits, although the rounded value may fit.
    RationalNumber& rundeBreit(int kommastellen, Rundung art);
    RationalNumber& addiere(const RationalNumber& andere, int vorzeichen);

    std::int64_t zaehler_ = 0;
    /// Never negative.
    std::int64_t nenner_ = 1;
    bool normalisiert_ = true;
    bool ungueltig_ = false;
};

/// Adds up many numbers as += would, but reduces only at the end: amounts soon share one denominator.
class Summierer {
public:
    void addiere(const RationalNumber& zahl);
    RationalNumber getSumme() const;

private:
    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool ungueltig_ = false;
};

RationalNumber operator+(RationalNumber a, const RationalNumber& b);
RationalNumber operator-(RationalNumber a, const RationalNumber& b);
RationalNumber operator*(RationalNumber a, const RationalNumber& b);
RationalNumber betrag(RationalNumber zahl);

bool operator<(const RationalNumber& a, const RationalNumber& b);
bool operator>(const RationalNumber& a, const RationalNumber& b);
bool operator==(const RationalNumber& a, const RationalNumber& b);
bool operator!=(const RationalNumber& a, const RationalNumber& b);
bool operator<=(const RationalNumber& a, const RationalNumber& b);
bool operator>=(const RationalNumber& a, const RationalNumber& b);

/// 10 to the power of |n|. Throws std::overflow_error beyond 18.
std::int64_t zehnHoch(int n);

/// The greatest common divisor of the magnitudes; 0 when either number is 0.
std::uint64_t ggT(std::int64_t a, std::int64_t b);

} // namespace orvaskrules_18_0
