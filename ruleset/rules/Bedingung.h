#pragma once

#include "runtime/base/RationalNumber.h"
#include "runtime/rules/FeldReferenz.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// The words in which the conditions of the rules are written:
//
//     vorhanden(steuer) && vorhanden(einnahmen) && steuer < einnahmen * zahl("0.07")
//
// Such an expression evaluates nothing. It parses its references and constants, once, and yields a Bedingung
// that is then asked for each case.
//
// A value that the formal check rejected, or that lies outside a partial check, is neither present nor
// absent, and makes every comparison that reads it fail. So there is no negation here: nichtVorhanden is not
// the opposite of vorhanden, nor != of ==.

namespace orvaskrules_18_0 {
class RegelBasis;
}

namespace wuxo_77_2011 {

using orvaskrules_18_0::RegelBasis;
using orvaskrules_18_0::Tupel;

/// The rows of a list on the form.
inline constexpr int MAX_ZEILEN = 99;

/// A field of the form, by its number.
struct Feld {
    enum class Zeilen { erste, alle, aktuelle };

    constexpr Feld(const char* nummer, Zeilen zeilen = Zeilen::erste) : nummer(nummer), zeilen(zeilen) {}

    const char* nummer;
    Zeilen zeilen;
};

/// Every row of a column; for einesVorhanden and summe.
constexpr Feld alleZeilen(Feld feld) {
    return {feld.nummer, Feld::Zeilen::alle};
}

/// The field in the row that the rule is looking at.
constexpr Feld dieseZeile(Feld feld) {
    return {feld.nummer, Feld::Zeilen::aktuelle};
}

/// One field or several.
class Felder {
public:
    Felder(const char* nummer) : Felder(Feld(nummer)) {}
    Felder(Feld feld) : felder_{feld} {}
    Felder(std::initializer_list<Feld> felder) : felder_(felder) {}

    /// These fields and one more.
    Felder mit(Feld feld) const;
    /// The same fields in the row that the rule is looking at.
    Felder inDieserZeile() const;

    auto begin() const { return felder_.begin(); }
    auto end() const { return felder_.end(); }

private:
    std::vector<Feld> felder_;
};

struct Datum {
    Feld feld;
    const char* format;
};

class Bedingung {
public:
    using Auswertung = std::function<bool(RegelBasis&, const Tupel&)>;

    explicit Bedingung(Auswertung auswertung) : auswertung_(std::move(auswertung)) {}

    bool gilt(RegelBasis& basis, const Tupel& tupel) const { return auswertung_(basis, tupel); }

private:
    Auswertung auswertung_;
};

/// How to compute an exact number. It is not the number itself: a comparison consumes the flags that reading
/// its operands has raised, so each comparison has to read them anew, also where two share one Zahl.
class Zahl {
public:
    using Berechnung = std::function<orvaskrules_18_0::RationalNumber(RegelBasis&, const Tupel&)>;

    explicit Zahl(Berechnung berechnung) : berechnung_(std::move(berechnung)) {}
    /// The value of a field; 0 when it has none.
    Zahl(Feld feld);

    orvaskrules_18_0::RationalNumber berechne(RegelBasis& basis, const Tupel& tupel) const {
        return berechnung_(basis, tupel);
    }

private:
    Berechnung berechnung_;
};

/// All of them are present.
Bedingung vorhanden(const Felder& felder);
Bedingung einesVorhanden(const Felder& felder);
/// All of them are absent.
Bedingung nichtVorhanden(const Felder& felder);
/// One is present and another is absent.
Bedingung teilweiseVorhanden(const Felder& felder);

// These four fail for a field without a value.
Bedingung inMenge(Feld feld, std::span<const int> werte);
Bedingung nichtInMenge(Feld feld, std::span<const int> werte);
Bedingung textGleich(Feld feld, std::string_view text);
Bedingung passtNichtZuMuster(Feld feld, std::string_view muster);

/// Asks the caller's condition of that name about a single field. Its evaluation throws when there is none.
Bedingung applikationsbedingung(std::string_view name, Feld feld);

// Evaluated from left to right, and no further than the result needs.
Bedingung operator&&(Bedingung a, Bedingung b);
Bedingung operator||(Bedingung a, Bedingung b);

Zahl zahl(std::string_view dezimal);
Zahl zahl(int ganz);
Zahl summe(const Felder& felder);
Zahl minimum(Zahl a, Zahl b);

// 0 for a field without a value.
Zahl jahr(Datum datum);
Zahl monat(Datum datum);
Zahl tag(Datum datum);

Zahl operator+(Zahl a, Zahl b);
Zahl operator-(Zahl a, Zahl b);
Zahl operator*(Zahl a, Zahl b);

Bedingung operator==(Zahl a, Zahl b);
/// The same as `a < b || a > b` at half the cost: both would read the same values and raise the same flags.
Bedingung operator!=(Zahl a, Zahl b);
Bedingung operator<(Zahl a, Zahl b);
Bedingung operator<=(Zahl a, Zahl b);
Bedingung operator>(Zahl a, Zahl b);
Bedingung operator>=(Zahl a, Zahl b);

} // namespace wuxo_77_2011
