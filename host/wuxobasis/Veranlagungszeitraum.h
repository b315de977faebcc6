#pragma once

#include "host/wuxoutil/WuxoException.h"

#include <string>

namespace wuxo::exception {

class InvalidFormatException : public WuxoException {
public:
    explicit InvalidFormatException(const std::string& text);
};

} // namespace wuxo::exception

namespace wuxo {

/// An assessment period. Its format has one character for each position: "Y" for a digit of the year, "M" or
/// "Z" for one of the month code, "T" for one of the day, and the separators "-", "/" and "\".
class Veranlagungszeitraum {
public:
    enum class Art {
        UNGUELTIG = -1,
        /// Month code 0 or 19.
        JAHR = 0,
        TAG = 1,
        MONAT = 2,
        /// Month codes 41 to 44.
        QUARTAL = 3,
        NICHT_GESETZT = 5,
        /// Month codes 51 to 54.
        SONDERQUARTAL = 6
    };

    static constexpr int OHNE_QUARTAL = -1;

    Veranlagungszeitraum() = default;
    /// Fills the number with leading zeros to the length of the format. A mismatch shows in hatFehler().
    Veranlagungszeitraum(int zahl, const char* format);

    Veranlagungszeitraum(const Veranlagungszeitraum&) = default;
    Veranlagungszeitraum& operator=(const Veranlagungszeitraum&) = default;
    virtual ~Veranlagungszeitraum() = default;

    /// Appends the digits to the year, month code and day as they stand, so it is meant for a new period.
    /// Throws exception::InvalidFormatException, and keeps what it had read until then.
    void parse(const std::string& wert, const char* format);

    Art getArt() const { return art_; }
    int getJahr() const { return jahr_; }
    /// A month, or the code of a longer period; 0 when there is none.
    int getMonatsCode() const { return monatsCode_; }
    /// 0 when there is none.
    int getTag() const { return tag_; }
    /// 41 to 44 for the quarters. The month code is not checked, so month 13 lies in quarter 45.
    int getQuartalsCode() const { return quartalsCode_; }
    /// The number that the constructor was given, without leading zeros.
    const std::string& getText() const { return text_; }
    bool hatFehler() const { return fehler_; }

    bool operator==(const Veranlagungszeitraum&) const = default;

private:
    int& bestandteil(char formatZeichen, const char* format);
    void bestimmeArt();

    Art art_ = Art::NICHT_GESETZT;
    int jahr_ = 0;
    int monatsCode_ = 0;
    int tag_ = 0;
    int quartalsCode_ = OHNE_QUARTAL;
    std::string text_;
    bool fehler_ = false;
};

} // namespace wuxo
