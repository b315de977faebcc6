#pragma once

#include "runtime/base/Identifier.h"
#include "runtime/base/IndexIterator.h"
#include "runtime/rules/Tupel.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How a rule names field instances: `name@usb@copy@line`, one part for each level. A part is a number, a
// range ("1-99"), "e" for the current tuple's entry at that level, or "z" for its line. The USB part is "-2"
// where there is none. Commas join references to a list.

namespace orvaskrules_18_0 {

class ValidierungsKontext;

/// A reference without "e" and "z": the instances of a field between two tuples.
class FeldReferenz {
public:
    /// Throws boost::bad_lexical_cast for a part that is no number or range, std::invalid_argument without
    /// parts.
    explicit FeldReferenz(std::string_view referenz);

    const std::string& getName() const { return name_; }
    std::span<const int> getUntereIndizes() const { return untere_; }
    std::span<const int> getObereIndizes() const { return obere_; }
    IdentifierImpl getUntererIdentifier() const;
    IndexIterator getIterator() const;

    int getUntereUsb() const { return untere_[0]; }
    int getObereUsb() const { return obere_[0]; }
    void setObereUsb(int usb) { obere_[0] = usb; }
    bool istUsbBereich() const { return getObereUsb() > getUntereUsb(); }

    /// The levels after the USB level, the line included. They count from 0; any other throws
    /// std::out_of_range.
    std::size_t getAnzahlEbenen() const { return untere_.size() - 1; }
    int getObererIndex(std::size_t ebene) const { return obere_[position(ebene)]; }
    void setObererIndex(std::size_t ebene, int wert) { obere_[position(ebene)] = wert; }

    int getUntereZeile() const { return untere_[zeilenPosition()]; }
    int getObereZeile() const { return obere_[zeilenPosition()]; }
    void setZeile(int zeile) { untere_[zeilenPosition()] = obere_[zeilenPosition()] = zeile; }

    /// Each cuts a range down to the highest number that the run's data hold on that level; true if it did.
    bool begrenzeUsb(const ValidierungsKontext& kontext);
    bool begrenzeEbene(const ValidierungsKontext& kontext, std::size_t ebene);
    void begrenzeZeile(const ValidierungsKontext& kontext);

private:
    friend class Referenz;

    FeldReferenz() = default;
    void fuegeEbeneAn(std::string_view teil);
    std::size_t zeilenPosition() const { return untere_.size() - 1; }
    std::size_t position(std::size_t ebene) const;

    std::string name_;
    KurzesTupel untere_;
    KurzesTupel obere_;
};

/// A reference as a rule writes it, parsed once, with its "e" and "z" still open.
class Referenz {
public:
    /// Throws as FeldReferenz does.
    explicit Referenz(std::string_view referenz);

    const std::string& getName() const { return feste_.getName(); }

    /// Throws std::out_of_range when the tuple lacks an entry that the reference asks for.
    FeldReferenz loeseAuf(const Tupel& tupel) const;

private:
    struct Platzhalter {
        std::size_t position;
        bool istZeile;
    };

    FeldReferenz feste_;
    std::vector<Platzhalter> platzhalter_;
};

using ReferenzListe = std::vector<Referenz>;

/// Throws as FeldReferenz does, also for the empty text.
ReferenzListe parseReferenzListe(std::string_view liste);

/// `index` plus the number behind the first "+" of the expression, or minus that behind its first "-", but
/// not below 0. An expression with neither sign comes back as it is.
std::string berechneIndexAusdruck(const std::string& ausdruck, int index);

} // namespace orvaskrules_18_0
