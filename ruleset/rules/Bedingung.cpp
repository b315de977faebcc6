/*
 * Turns the expressions of the rules into closures that can be asked again for each case. A
 * factory parses its references, constants, sets and patterns while the expression is built and
 * captures them by value; the RegelBasis and the row come in only when gilt or berechne is called.
 * Zahl closures nest into a calculation, a comparison makes a Bedingung of two of them, and && and
 * || join conditions. The shared state lies in the basis: reading a field raises flags there which
 * the next comparison consumes, so reading and comparing belong in the same closure.
 */
#include "ruleset/rules/Bedingung.h"

#include "runtime/rules/RegelBasis.h"

#include <string>

namespace wuxo_77_2011 {

using namespace orvaskrules_18_0;

namespace {

// The row part of a reference: "1-99" for all rows, "z" for the row under evaluation, "1" for the
// first.
std::string zeilenText(Feld::Zeilen zeilen) {
    if (zeilen == Feld::Zeilen::alle)
        return "1-" + std::to_string(MAX_ZEILEN);
    return zeilen == Feld::Zeilen::aktuelle ? "z" : "1";
}

/// The form has no sub-sheets and one copy.
Referenz referenzAuf(Feld feld) {
    // Field 6000023 in its first row becomes "6000023@-2@1@1", and with alle it becomes
    // "6000023@-2@1@1-99".
    return Referenz(std::string(feld.nummer) + "@-2@1@" + zeilenText(feld.zeilen));
}

// Keeps the order of the fields, and any field that is named twice.
ReferenzListe referenzenAuf(const Felder& felder) {
    ReferenzListe liste;
    for (const Feld feld : felder)
        liste.push_back(referenzAuf(feld));
    return liste;
}

// Copies the values, so the span has to live only until the condition has been built.
Zahlenmenge alsMenge(std::span<const int> werte) {
    Zahlenmenge menge;
    for (const int wert : werte)
        menge.emplace(wert);
    return menge;
}

// Reads nothing from the basis, so a constant raises no flags and has the same value in each row.
Zahl konstante(const RationalNumber& wert) {
    return Zahl([wert](RegelBasis&, const Tupel&) { return wert; });
}

// The year, month and day share this reading and differ only in the function passed as teil. The
// format is copied into a string because Datum holds no more than a pointer to it.
Zahl datumsteil(Datum datum, RationalNumber (*teil)(const boost::gregorian::date&)) {
    return Zahl([referenz = referenzAuf(datum.feld), format = std::string(datum.format),
                 teil](RegelBasis& basis, const Tupel& tupel) {
        return teil(basis.getWertAlsDatum(tupel, referenz, format));
    });
}

// The operation changes its first argument in place, and whatever it returns is dropped. For 5 -
// 3, ergebnis starts as 5 and rechne leaves 2 in it. The separate statements also fix the order: a
// is computed before b.
template <class Rechnung>
Zahl verknuepfung(Zahl a, Zahl b, Rechnung rechne) {
    return Zahl([a = std::move(a), b = std::move(b), rechne](RegelBasis& basis, const Tupel& tupel) {
        RationalNumber ergebnis = a.berechne(basis, tupel);
        rechne(ergebnis, b.berechne(basis, tupel));
        return ergebnis;
    });
}

// Both operands are computed anew at each evaluation, directly before the basis compares them, so
// that the flags of both readings count for this comparison and for no other.
Bedingung vergleich(Zahl a, Vergleichsoperator op, Zahl b) {
    return Bedingung([a = std::move(a), op, b = std::move(b)](RegelBasis& basis, const Tupel& tupel) {
        return gilt(basis.vergleiche(op, a.berechne(basis, tupel), b.berechne(basis, tupel)));
    });
}

} // namespace

// Works on a copy, so the list it is called on can be used further without the added field.
Felder Felder::mit(Feld feld) const {
    Felder alle = *this;
    alle.felder_.push_back(feld);
    return alle;
}

// Overrides the row choice of every field, also of one that was marked with alle; the numbers and
// their order stay.
Felder Felder::inDieserZeile() const {
    Felder zeile = *this;
    for (Feld& feld : zeile.felder_)
        feld = dieseZeile(feld);
    return zeile;
}

// This implicit conversion is what lets a rule write `a != b` with two fields: Feld has no
// comparison of its own, so both sides become a Zahl first.
Zahl::Zahl(Feld feld)
    : berechnung_([referenz = referenzAuf(feld)](RegelBasis& basis, const Tupel& tupel) {
          return basis.getWertAlsZahl(tupel, referenz);
      }) {}

Bedingung vorhanden(const Felder& felder) {
    return Bedingung([liste = referenzenAuf(felder)](RegelBasis& basis, const Tupel& tupel) {
        return gilt(basis.istVorhanden(tupel, liste));
    });
}

Bedingung einesVorhanden(const Felder& felder) {
    return Bedingung([liste = referenzenAuf(felder)](RegelBasis& basis, const Tupel& tupel) {
        return gilt(basis.istEinesVorhanden(tupel, liste));
    });
}

Bedingung nichtVorhanden(const Felder& felder) {
    return Bedingung([liste = referenzenAuf(felder)](RegelBasis& basis, const Tupel& tupel) {
        return gilt(basis.istNichtVorhanden(tupel, liste));
    });
}

Bedingung teilweiseVorhanden(const Felder& felder) {
    return Bedingung([liste = referenzenAuf(felder)](RegelBasis& basis, const Tupel& tupel) {
        return gilt(basis.istTeilweiseVorhanden(tupel, liste));
    });
}

Bedingung inMenge(Feld feld, std::span<const int> werte) {
    return Bedingung(
        [referenz = referenzAuf(feld), menge = alsMenge(werte)](RegelBasis& basis, const Tupel& tupel) {
            return gilt(basis.istWertInMenge(tupel, referenz, menge));
        });
}

// Asks the basis a question of its own instead of negating inMenge. A negation would hold for a
// field without a value, where both conditions have to fail.
Bedingung nichtInMenge(Feld feld, std::span<const int> werte) {
    return Bedingung(
        [referenz = referenzAuf(feld), menge = alsMenge(werte)](RegelBasis& basis, const Tupel& tupel) {
            return gilt(basis.istWertNichtInMenge(tupel, referenz, menge));
        });
}

// The text is copied because the view may not outlive the call, while the condition does.
Bedingung textGleich(Feld feld, std::string_view text) {
    return Bedingung(
        [referenz = referenzAuf(feld), text = std::string(text)](RegelBasis& basis, const Tupel& tupel) {
            return gilt(basis.vergleiche(Vergleichsoperator::GLEICH, basis.getWert(tupel, referenz), text));
        });
}

// The pattern is built once, together with the condition, and not for each case. With "[0-9]{5}" a
// value of "1234" makes the condition hold, and "12345" does not.
Bedingung passtNichtZuMuster(Feld feld, std::string_view muster) {
    return Bedingung([referenz = referenzAuf(feld), muster = Muster(muster)](RegelBasis& basis,
                                                                             const Tupel& tupel) {
        // The pattern test leaves the flags of the reading set; they must not reach a later comparison.
        const bool passtNicht = gilt(RegelBasis::passtNichtZuMuster(basis.getWert(tupel, referenz), muster));
        // The pattern test is called without the basis object and so knows nothing of its flags.
        // This second step lets the basis judge the plain result together with the flags that
        // getWert has raised.
        return gilt(basis.werteAus(passtNicht));
    });
}

// The instance is fixed when the condition is built, with 1 for both indices. Neither the row
// choice of the field nor the current row has an influence on it.
Bedingung applikationsbedingung(std::string_view name, Feld feld) {
    return Bedingung([name = std::string(name), instanz = IdentifierImpl(feld.nummer, 1, 1, KEIN_USB)](
                         RegelBasis& basis, const Tupel&) {
        return gilt(basis.pruefeApplikationsbedingung(name, instanz));
    });
}

// Building the expression constructs both sides; the short cut works only inside the closure. When
// a fails, b is not evaluated, so it reads no fields, raises no flags and cannot throw. The order
// of the operands in a rule therefore matters.
Bedingung operator&&(Bedingung a, Bedingung b) {
    return Bedingung([a = std::move(a), b = std::move(b)](RegelBasis& basis, const Tupel& tupel) {
        return a.gilt(basis, tupel) && b.gilt(basis, tupel);
    });
}

// Once a holds, b is not evaluated, with the same consequences as for &&.
Bedingung operator||(Bedingung a, Bedingung b) {
    return Bedingung([a = std::move(a), b = std::move(b)](RegelBasis& basis, const Tupel& tupel) {
        return a.gilt(basis, tupel) || b.gilt(basis, tupel);
    });
}

// Takes text so that a fraction such as "0.07" stays exact; a double literal would already have
// been rounded.
Zahl zahl(std::string_view dezimal) {
    return konstante(RationalNumber(dezimal));
}

Zahl zahl(int ganz) {
    return konstante(RationalNumber(ganz));
}

// Hands the whole list to the basis in one call. A field marked with alle brings in its rows 1 to
// 99 through a single reference.
Zahl summe(const Felder& felder) {
    return Zahl([liste = referenzenAuf(felder)](RegelBasis& basis, const Tupel& tupel) {
        return basis.summe(tupel, liste);
    });
}

Zahl minimum(Zahl a, Zahl b) {
    // For 7 and 5 the 5 replaces the 7; for 5 and 7 nothing changes. An invalid y is taken over
    // whatever the comparison says, so that the result does not hide it behind a valid x.
    return verknuepfung(std::move(a), std::move(b), [](RationalNumber& x, const RationalNumber& y) {
        if (y < x || y.istUngueltig())
            x = y;
    });
}

Zahl jahr(Datum datum) {
    return datumsteil(datum, getJahr);
}

Zahl monat(Datum datum) {
    return datumsteil(datum, getMonat);
}

Zahl tag(Datum datum) {
    return datumsteil(datum, getTag);
}

// The member function runs on the left operand's result, which is a copy, so the Zahl itself stays
// usable for further evaluations.
Zahl operator+(Zahl a, Zahl b) {
    return verknuepfung(std::move(a), std::move(b), std::mem_fn(&RationalNumber::operator+=));
}

Zahl operator-(Zahl a, Zahl b) {
    return verknuepfung(std::move(a), std::move(b), std::mem_fn(&RationalNumber::operator-=));
}

Zahl operator*(Zahl a, Zahl b) {
    return verknuepfung(std::move(a), std::move(b), std::mem_fn(&RationalNumber::multipliziere));
}

Bedingung operator==(Zahl a, Zahl b) {
    return vergleich(std::move(a), Vergleichsoperator::GLEICH, std::move(b));
}

// Has an operator of its own instead of negating ==, because a rejected value has to make both
// comparisons fail.
Bedingung operator!=(Zahl a, Zahl b) {
    return vergleich(std::move(a), Vergleichsoperator::UNGLEICH, std::move(b));
}

Bedingung operator<(Zahl a, Zahl b) {
    return vergleich(std::move(a), Vergleichsoperator::KLEINER, std::move(b));
}

Bedingung operator<=(Zahl a, Zahl b) {
    return vergleich(std::move(a), Vergleichsoperator::KLEINER_GLEICH, std::move(b));
}

Bedingung operator>(Zahl a, Zahl b) {
    return vergleich(std::move(a), Vergleichsoperator::GROESSER, std::move(b));
}

Bedingung operator>=(Zahl a, Zahl b) {
    return vergleich(std::move(a), Vergleichsoperator::GROESSER_GLEICH, std::move(b));
}

} // namespace wuxo_77_2011
