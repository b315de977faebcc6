#pragma once

#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/base/Identifier.h"

#include <map>
#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// Gives the USB copies (numbered sub-sheets) of a run internal numbers, from 1 in the order of their first
/// appearance, and translates them back for findings.
///
/// Copies that stand for the same value share a number. That value is the content of the copy's USB index
/// field if the data kind has such fields, and else the delivered USB number. Fields go by their unique
/// names.
class UsbVerwaltung {
public:
    explicit UsbVerwaltung(const IMetaDataValidierung* metaDaten);

    /// Announces an accepted value on a form with USB.
    /// Throws boost::bad_lexical_cast for an index field that holds no int.
    void registriereUsbWert(const IIdentifier& feld, const std::string& intern);

    /// The internal number for the instance's delivered one; a copy not met so far gets a new one.
    long ermittleUsb(const IIdentifier& feld);

    /// Adds the instances of `ein` to `aus` under their internal numbers.
    void ordneUsbZu(const std::set<IdentifierImpl>& ein, std::set<IdentifierImpl>& aus);

    /// The instance under its path name and its delivered USB number; 1 for an unknown internal number.
    IdentifierImpl erzeugeMeldungsIdentifier(const IIdentifier& feld,
                                             const IMetaDataValidierung* metaDaten) const;

    bool istUsbIndexFeld(const std::string& name) const;
    bool hatUsbIndexFelder() const { return hatUsbIndexFelder_; }
    long getAnzahlWerte() const { return static_cast<long>(werte_.interne.size()); }

private:
    /// Internal numbers and what they stand for, in both directions.
    struct Nummern {
        std::map<long, long> interne;
        std::map<long, long> aeussere;

        void verbinde(long aussen, long intern) {
            interne[aussen] = intern;
            aeussere[intern] = aussen;
        }
    };

    long nummerFuerWert(long wert);
    long ermittleInterneUsb(const std::string& schluessel, long geliefert);
    long ermittleGelieferteUsb(const std::string& schluessel, long intern) const;

    const IMetaDataValidierung* metaDaten_;
    bool hatUsbIndexFelder_;
    Nummern werte_;
    /// Only with index fields: the delivered numbers on each copy of each form.
    std::map<std::string, Nummern> gelieferte_;
    long zaehler_ = 0;
};

} // namespace orvaskrules_18_0
