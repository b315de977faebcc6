/*
 * Calculates with exact fractions whose numerator and denominator are 64-bit integers. Sums and
 * products run through checked helpers that throw on overflow, and the result is then reduced by
 * the greatest common divisor. Rounding and comparing try 64 bits first and move to 256-bit
 * integers when a product does not fit. Invalidity travels as a flag or as the denominator 0 and
 * is tested before each addition or multiplication, which also keeps zero out of the divisions
 * there. Summierer does the same addition with a running common denominator and reduces once, when
 * the sum is fetched.
 */
#include "runtime/base/RationalNumber.h"

#include "runtime/base/Texte.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <limits>
#include <numeric>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

constexpr char UNGUELTIGER_WERT[] = "Ungültiger Wert";

[[noreturn]] void ueberlauf() {
    throw std::overflow_error("Das Ergebnis der Rechnung ist zu groß.");
}

// The builtin reports the overflow itself; checking the sum afterwards would come too late, since
// signed overflow is undefined behaviour.
std::int64_t plus(std::int64_t a, std::int64_t b) {
    std::int64_t summe;
    if (__builtin_add_overflow(a, b, &summe))
        ueberlauf();
    return summe;
}

std::int64_t mal(std::int64_t a, std::int64_t b) {
    std::int64_t produkt;
    if (__builtin_mul_overflow(a, b, &produkt))
        ueberlauf();
    return produkt;
}

// Subtracts in unsigned arithmetic, because the magnitude of the smallest int64, 2^63, has no
// signed counterpart.
std::uint64_t ohneVorzeichen(std::int64_t zahl) {
    return zahl < 0 ? 0 - static_cast<std::uint64_t>(zahl) : static_cast<std::uint64_t>(zahl);
}

/// Writes one more digit behind the number. False when it no longer fits.
bool haengeAn(std::int64_t& zahl, int ziffer) {
    // On failure zahl holds a wrapped value, so the caller has to discard it.
    return !__builtin_mul_overflow(zahl, 10, &zahl) && !__builtin_add_overflow(zahl, ziffer, &zahl);
}

void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen < 0)
        throw std::runtime_error(
            std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
            " darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden.");
}

using Breit = boost::multiprecision::int256_t;

/// Whether 10^k is a multiple of the denominator, so that rounding to k places leaves the value alone.
bool hatHoechstensStellen(std::int64_t nenner, int kommastellen) {
    // Counts how often 2 and 5 divide the denominator; neither may occur more than k times, and
    // nothing else may remain. For 40 = 2*2*2*5 and two places, the third factor 2 finds anzahl ==
    // 2 and the answer is no; three places suffice. The fraction has to be reduced, or 3/6 would
    // fail on its factor 3, and the denominator must not be 0.
    for (const int primfaktor : {2, 5}) {
        for (int anzahl = 0; nenner % primfaktor == 0; ++anzahl) {
            if (anzahl == kommastellen)
                return false;
            nenner /= primfaktor;
        }
    }
    return nenner == 1;
}

std::int64_t alsInt64(const Breit& zahl) {
    if (zahl > std::numeric_limits<std::int64_t>::max() || zahl < std::numeric_limits<std::int64_t>::min())
        ueberlauf();
    return static_cast<std::int64_t>(zahl);
}

/// Appends the digits of rest / nenner behind the comma by long division; exact when the denominator divides
/// 10^k. A denominator of more than 60 bits takes a wider remainder, since ten times it leaves 64 bits.
template <class Zahl>
void schreibeNachkommastellen(std::string& text, Zahl rest, Zahl nenner, int kommastellen) {
    for (int stelle = 0; stelle < kommastellen; ++stelle) {
        // The first remainder drops the integer part, so the caller can pass the whole amount:
        // 25/2 gives 25 % 2 * 10 = 10 and the digit 5, then zeros.
        rest = rest % nenner * 10;
        text += static_cast<char>('0' + static_cast<int>(rest / nenner));
    }
}

/// Unordered when only one of the two is invalid.
std::partial_ordering ordnung(const RationalNumber& a, const RationalNumber& b) {
    // Two invalid numbers get past this test and are compared by their stored fields.
    if (a.istUngueltig() != b.istUngueltig())
        return std::partial_ordering::unordered;
    std::int64_t links, rechts;
    // Cross-multiplying keeps the order because denominators are never negative: 1/3 against 2/5
    // compares 1*5 with 2*3.
    if (!__builtin_mul_overflow(a.getZaehler(), b.getNenner(), &links) &&
        !__builtin_mul_overflow(b.getZaehler(), a.getNenner(), &rechts))
        return links <=> rechts;
    return Breit(Breit(a.getZaehler()) * b.getNenner()).compare(Breit(b.getZaehler()) * a.getNenner()) <=> 0;
}

} // namespace

// Widening to 64 bits first lets even the smallest int change its sign. 3/-6 becomes -3/6 and then
// -1/2; a denominator of 0 does not throw but makes the number invalid.
RationalNumber::RationalNumber(int zaehler, int nenner) : RationalNumber(zaehler, nenner, false, false) {
    kuerze();
}

// Moves the sign into the numerator. Both initializers test the parameter, not the member, so
// neither depends on the other having run. The smallest int64 cannot be negated and throws.
RationalNumber::RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool normalisiert, bool ungueltig)
    : zaehler_(nenner < 0 ? mal(zaehler, -1) : zaehler),
      nenner_(nenner < 0 ? mal(nenner, -1) : nenner),
      normalisiert_(normalisiert),
      ungueltig_(ungueltig) {}

// Collects all digits in the numerator and multiplies the denominator by ten for each digit behind
// the comma: "-12,50" gives 1250/100 and, reduced and negated, -25/2. Text without digits gives 0.
RationalNumber::RationalNumber(std::string_view text) {
    std::int64_t zaehler = 0;
    std::int64_t nenner = 1;
    bool negativ = false;
    bool nachKomma = false;
    for (const char zeichen : text) {
        if (istZiffer(zeichen)) {
            // The 19th decimal place takes the denominator beyond 64 bits, so the number becomes
            // invalid even if that digit is a zero. The members keep their defaults 0/1 then.
            if (!haengeAn(zaehler, ziffernWert(zeichen)) || (nachKomma && !haengeAn(nenner, 0))) {
                ungueltig_ = true;
                return;
            }
        } else if (zeichen == '-') {
            negativ = true;
        } else if (zeichen == ',' || zeichen == '.') {
            nachKomma = true;
        }
    }
    zaehler_ = negativ ? -zaehler : zaehler;
    nenner_ = nenner;
    kuerze();
}

std::int64_t RationalNumber::getGanzzahl() const {
    if (nenner_ == 0)
        throw std::domain_error(UNGUELTIGER_WERT);
    return zaehler_ / nenner_;
}

void RationalNumber::kuerze() {
    // ggT gives 0 if either part is 0, which skips the division and leaves such a fraction as it
    // is. Otherwise the divisor is no larger than nenner_, so the cast keeps its value.
    if (const auto teiler = static_cast<std::int64_t>(ggT(zaehler_, nenner_)); teiler > 1) {
        zaehler_ /= teiler;
        nenner_ /= teiler;
    }
    normalisiert_ = true;
}

// Extends both fractions to the least common denominator. For 1/6 + 1/4 the divisor is 2, faktor
// is 4/2 = 2, the denominator 12 and the numerator 1*2 + 1*3 = 5.
RationalNumber& RationalNumber::addiere(const RationalNumber& andere, int vorzeichen) {
    if (istEinerUngueltig(andere)) {
        ungueltig_ = true;
        return *this;
    }
    const auto teiler = static_cast<std::int64_t>(ggT(nenner_, andere.nenner_));
    const std::int64_t faktor = andere.nenner_ / teiler;
    // Held in a local because the next line still needs the old nenner_, and because an overflow
    // in either line then leaves the number unchanged.
    const std::int64_t nenner = mal(nenner_, faktor);
    zaehler_ = plus(mal(zaehler_, faktor), mal(andere.zaehler_, vorzeichen * (nenner_ / teiler)));
    nenner_ = nenner;
    kuerze();
    return *this;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& andere) {
    return addiere(andere, 1);
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& andere) {
    return addiere(andere, -1);
}

// Takes its operand by value so that it can reduce it, and so that a number can be multiplied by
// itself. Reducing both factors first keeps the products small and avoids needless overflows.
RationalNumber& RationalNumber::multipliziere(RationalNumber andere) {
    if (istEinerUngueltig(andere)) {
        ungueltig_ = true;
        return *this;
    }
    kuerzen(false);
    andere.kuerzen(false);
    const std::int64_t nenner = mal(nenner_, andere.nenner_);
    zaehler_ = mal(zaehler_, andere.zaehler_);
    nenner_ = nenner;
    kuerze();
    return *this;
}

void RationalNumber::negiere() {
    zaehler_ = mal(zaehler_, -1);
}

void RationalNumber::macheBetrag() {
    if (zaehler_ < 0)
        negiere();
}

// Scales by 10^k, divides and corrects by one where the remainder demands it. 1/8 to two places:
// 100 / 8 = 12, remainder 4; RUNDEN sees 2*4 >= 8 and gives 13/100, ABRUNDEN stays at 12/100.
RationalNumber& RationalNumber::runde(int kommastellen, Rundung art) {
    pruefeKommastellen(kommastellen, "runde");
    if (nenner_ == 0)
        return *this;
    // rundeBreit relies on a reduced fraction when it looks at the prime factors of the
    // denominator.
    kuerzen(false);

    // 10^18 is the largest power of ten in 64 bits.
    if (kommastellen > 18)
        return rundeBreit(kommastellen, art);
    const std::int64_t nenner = zehnHoch(kommastellen);
    std::int64_t skaliert;
    if (__builtin_mul_overflow(zaehler_, nenner, &skaliert))
        return rundeBreit(kommastellen, art);
    const std::int64_t rest = skaliert % nenner_;
    // Division truncates towards zero and the remainder carries the sign of the number. So
    // AUFRUNDEN only corrects positive values and ABRUNDEN only negative ones. Doubling is done
    // unsigned, where it cannot overflow.
    const bool vonNullWeg = art == Rundung::AUFRUNDEN  ? rest > 0
                            : art == Rundung::ABRUNDEN ? rest < 0
                                                       : 2 * ohneVorzeichen(rest) >= ohneVorzeichen(nenner_);
    zaehler_ = skaliert / nenner_;
    if (vonNullWeg)
        zaehler_ += rest < 0 ? -1 : 1;
    nenner_ = nenner;
    kuerze();
    return *this;
}

RationalNumber& RationalNumber::rundeBreit(int kommastellen, Rundung art) {
    // Zero, and a fraction of at most k places, are rounded already.
    if (zaehler_ == 0 || hatHoechstensStellen(nenner_, kommastellen))
        return *this;
    // The rounded value is a fraction q/d other than this one, n/m. So |n/m - q/d| >= 1/(m*d), and it is
    // less than 1/10^k: m*d > 10^k. Beyond 37 places d cannot fit 64 bits.
    constexpr int GROESSTE_STELLEN = 37;
    // Both denominators are below 2^63, so their product stays below 8.6*10^37, short of 10^38.
    if (kommastellen > GROESSTE_STELLEN)
        ueberlauf();

    const Breit nenner = boost::multiprecision::pow(Breit(10), kommastellen);
    const Breit skaliert = Breit(zaehler_) * nenner;
    Breit gerundet = skaliert / nenner_;
    const Breit rest = skaliert % nenner_;
    const bool vonNullWeg = art == Rundung::AUFRUNDEN  ? rest > 0
                            : art == Rundung::ABRUNDEN ? rest < 0
                                                       : 2 * abs(rest) >= nenner_;
    if (vonNullWeg)
        gerundet += rest < 0 ? -1 : 1;
    // Reducing before narrowing is what lets a result fit although 10^k itself does not. A value
    // rounded to zero becomes 0/1 here.
    const Breit teiler = gcd(gerundet, nenner);
    zaehler_ = alsInt64(gerundet / teiler);
    nenner_ = alsInt64(nenner / teiler);
    normalisiert_ = true;
    return *this;
}

bool RationalNumber::istKleinerAls(int wert) const {
    return *this < RationalNumber(wert);
}

// Not the negation of istKleinerAls: an invalid number gets false from both.
bool RationalNumber::istNichtKleinerAls(int wert) const {
    return *this >= RationalNumber(wert);
}

std::string RationalNumber::toString(int kommastellen, Rundung art) const {
    pruefeKommastellen(kommastellen, "toString");
    if (istUngueltig())
        return UNGUELTIGER_WERT;

    RationalNumber gerundet = *this;
    gerundet.runde(kommastellen, art);
    // After rounding the denominator divides 10^k, so the digits below come out exact. The sign is
    // taken from the rounded number too: -1/1000 with RUNDEN to two places is "0,00", without a
    // minus.
    const std::uint64_t nenner = ohneVorzeichen(gerundet.nenner_);
    const std::uint64_t betrag = ohneVorzeichen(gerundet.zaehler_);
    std::string text = (gerundet.zaehler_ < 0 ? "-" : "") + std::to_string(betrag / nenner);
    if (kommastellen > 0)
        text += ',';
    if (nenner <= std::numeric_limits<std::uint64_t>::max() / 10)
        schreibeNachkommastellen(text, betrag, nenner, kommastellen);
    else
        schreibeNachkommastellen<Breit>(text, betrag, nenner, kommastellen);
    return text;
}

std::string RationalNumber::toString() const {
    if (istUngueltig())
        return UNGUELTIGER_WERT;
    return std::to_string(zaehler_) + (nenner_ == 1 ? "" : "/" + std::to_string(nenner_));
}

// Once one invalid number has been added, the sum stays invalid and further numbers are ignored.
void Summierer::addiere(const RationalNumber& zahl) {
    ungueltig_ |= zahl.istUngueltig();
    if (ungueltig_)
        return;
    // Extends the running denominator only if the new one does not divide it. Adding 1/6 to 3/4
    // gives faktor 6/2 = 3, so 9/12, and then 1*2 on top: 11/12.
    if (nenner_ % zahl.getNenner() != 0) {
        const std::int64_t faktor =
            zahl.getNenner() / static_cast<std::int64_t>(ggT(nenner_, zahl.getNenner()));
        zaehler_ = mal(zaehler_, faktor);
        nenner_ = mal(nenner_, faktor);
    }
    zaehler_ = plus(zaehler_, mal(zahl.getZaehler(), nenner_ / zahl.getNenner()));
}

RationalNumber Summierer::getSumme() const {
    // Works on a separate number, so more can be added after a sum has been fetched.
    RationalNumber summe(zaehler_, nenner_, false, ungueltig_);
    summe.kuerzen(true);
    return summe;
}

RationalNumber operator+(RationalNumber a, const RationalNumber& b) {
    return a += b;
}

RationalNumber operator-(RationalNumber a, const RationalNumber& b) {
    return a -= b;
}

RationalNumber operator*(RationalNumber a, const RationalNumber& b) {
    return a.multipliziere(b);
}

RationalNumber betrag(RationalNumber zahl) {
    zahl.macheBetrag();
    return zahl;
}

bool operator<(const RationalNumber& a, const RationalNumber& b) {
    return std::is_lt(ordnung(a, b));
}

bool operator>(const RationalNumber& a, const RationalNumber& b) {
    return b < a;
}

bool operator==(const RationalNumber& a, const RationalNumber& b) {
    return std::is_eq(ordnung(a, b));
}

bool operator!=(const RationalNumber& a, const RationalNumber& b) {
    // Written with two comparisons because negating == would make an invalid and a valid number
    // count as different.
    return a < b || b < a;
}

bool operator<=(const RationalNumber& a, const RationalNumber& b) {
    return std::is_lteq(ordnung(a, b));
}

bool operator>=(const RationalNumber& a, const RationalNumber& b) {
    return b <= a;
}

std::int64_t zehnHoch(int n) {
    std::int64_t potenz = 1;
    // A negative n counts like its magnitude, so -2 gives 100; 0 skips the loop and gives 1.
    for (std::uint64_t i = ohneVorzeichen(n); i > 0; --i)
        potenz = mal(potenz, 10);
    return potenz;
}

std::uint64_t ggT(std::int64_t a, std::int64_t b) {
    // Also keeps the modulo below from dividing by zero. For 1250 and 100 it leaves 50, and
    // gcd(50, 100) is 50.
    if (a == 0 || b == 0)
        return 0;
    // An amount is large and its denominator small: one division spares most of the halving steps.
    return std::gcd(ohneVorzeichen(a) % ohneVorzeichen(b), ohneVorzeichen(b));
}

} // namespace orvaskrules_18_0
