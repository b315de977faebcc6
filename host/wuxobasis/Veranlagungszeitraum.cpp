/*
 * Reads a period from digits according to a format string and derives its kind and quarter. The
 * constructor pads the number and hands it to parse(), which sends each digit to the year, month
 * code or day, then lets bestimmeArt() classify the result and completes a short year. For
 * example, 2341 with "YYMM" gives the year 2023, month code 41 and the kind QUARTAL.
 */
#include "host/wuxobasis/Veranlagungszeitraum.h"

#include "host/wuxoutil/Texte.h"

#include <cstring>
#include <limits>

namespace wuxo {
namespace {

using exception::InvalidFormatException;

constexpr wuxo_fehlercode UNGUELTIGES_FORMAT = 610001002;
constexpr char NICHT_NUMERISCH[] = "Zeitraum nicht numerisch.";

constexpr int CODE_JAHR = 19;
constexpr int CODE_ERSTES_QUARTAL = 41;
constexpr int CODE_ERSTES_SONDERQUARTAL = 51;

bool istTrennzeichen(char formatZeichen) {
    return formatZeichen == '-' || formatZeichen == '/' || formatZeichen == '\\';
}

void pruefeTrennzeichen(char zeichen, char erwartet, std::size_t position) {
    if (zeichen != erwartet)
        throw InvalidFormatException(
            "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position " +
            wuxoutil::size2String(position) + " wird das Trennzeichen " + erwartet + " erwartet.");
}

int leseZiffer(char zeichen) {
    if (zeichen < '0' || zeichen > '9')
        throw InvalidFormatException(NICHT_NUMERISCH);
    return zeichen - '0';
}

void haengeZifferAn(int& zahl, int ziffer) {
    // Tests before multiplying, because an overflow of int would be undefined. With a 32-bit int,
    // 214748364 still takes a 7 but not an 8.
    if (zahl > (std::numeric_limits<int>::max() - ziffer) / 10)
        throw InvalidFormatException(NICHT_NUMERISCH);
    zahl = zahl * 10 + ziffer;
}

bool istEinesVonVier(int code, int erster) {
    return code >= erster && code < erster + 4;
}

int quartalDesMonats(int monat) {
    // Integer division groups the months by three: months 1 to 3 give 41, and month 12 gives 11 /
    // 3 + 41 = 44.
    return (monat - 1) / 3 + CODE_ERSTES_QUARTAL;
}

int vierstellig(int jahr) {
    if (jahr >= 1000)
        return jahr;
    // 98 and 99 become 1998 and 1999, while other years below 1000 get 2000 added, so 97 becomes
    // 2097.
    return jahr + (jahr == 98 || jahr == 99 ? 1900 : 2000);
}

} // namespace

InvalidFormatException::InvalidFormatException(const std::string& text)
    : WuxoException(UNGUELTIGES_FORMAT, text) {}

Veranlagungszeitraum::Veranlagungszeitraum(int zahl, const char* format) : text_(wuxoutil::int2String(zahl)) {
    try {
        parse(wuxoutil::formatNumeric(text_, std::strlen(format)), format);
    } catch (const InvalidFormatException&) {
        // The exception ends here, so callers of the constructor must ask hatFehler(). A direct
        // call of parse() throws and does not set this flag.
        fehler_ = true;
    }
}

void Veranlagungszeitraum::parse(const std::string& wert, const char* format) {
    // Set first, so that a period whose parsing throws stays marked as invalid.
    art_ = Art::UNGUELTIG;
    if (wert.size() != std::strlen(format))
        throw InvalidFormatException("Ungültige String Länge");

    for (std::size_t position = 0; position < wert.size(); ++position) {
        if (istTrennzeichen(format[position])) {
            pruefeTrennzeichen(wert[position], format[position], position);
        } else {
            const int ziffer = leseZiffer(wert[position]);
            haengeZifferAn(bestandteil(format[position], format), ziffer);
        }
    }
    bestimmeArt();
    // Must wait until all digits are read, since the year grows digit by digit.
    jahr_ = vierstellig(jahr_);
}

// Returns a reference so that the digit is appended to the member itself. "M" and "Z" share one
// number.
int& Veranlagungszeitraum::bestandteil(char formatZeichen, const char* format) {
    switch (formatZeichen) {
    case 'Y':
        return jahr_;
    case 'M':
    case 'Z':
        return monatsCode_;
    case 'T':
        return tag_;
    default:
        throw InvalidFormatException("Ungültige Formatangabe: " + std::string(format) + " Zeichen " +
                                     formatZeichen + " nicht erlaubt in Formatangabe!");
    }
}

void Veranlagungszeitraum::bestimmeArt() {
    // A day decides the kind before the month code is looked at.
    if (tag_ != 0) {
        art_ = Art::TAG;
        quartalsCode_ = quartalDesMonats(monatsCode_);
    } else if (monatsCode_ == 0 || monatsCode_ == CODE_JAHR) {
        // The quarter code is left alone, so a new period keeps OHNE_QUARTAL.
        art_ = Art::JAHR;
    } else if (istEinesVonVier(monatsCode_, CODE_ERSTES_QUARTAL)) {
        art_ = Art::QUARTAL;
        quartalsCode_ = monatsCode_;
    } else if (istEinesVonVier(monatsCode_, CODE_ERSTES_SONDERQUARTAL)) {
        art_ = Art::SONDERQUARTAL;
        // Maps 51 to 54 onto 41 to 44, so that code 52 lies in quarter 42.
        quartalsCode_ = monatsCode_ - CODE_ERSTES_SONDERQUARTAL + CODE_ERSTES_QUARTAL;
    } else {
        art_ = Art::MONAT;
        quartalsCode_ = quartalDesMonats(monatsCode_);
    }
}

} // namespace wuxo
