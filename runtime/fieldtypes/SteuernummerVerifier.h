#pragma once

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/Muster.h"
#include "runtime/fieldtypes/Feldtyp.h"

#include <map>
#include <string>

namespace orvaskrules_18_0 {

/// A German tax number. Its internal form has 13 digits: the tax office (four, of which the first two name
/// the state), a zero, the district, the distinguishing number and the check digit. Its display form has the
/// state's separators and ends in "@" and the state's two digits: "9181/815/08155@91".
///
/// The checks pass every value when `defdaten` is null. They throw std::runtime_error when the data lack the
/// number's state or tax office, or are faulty themselves.
class SteuernummerVerifier final
    : public IFeldtypVordefiniert,
      public VerifierBasis<SteuernummerVerifier, FormalFehlerCode::ungueltigeSteuernummer> {
public:
    enum Code {
        AUFBAU_FALSCH = 0,
        FINANZAMT_UNBEKANNT = 1,
        GESPERRT = 3,
        PRUEFZIFFER_FALSCH = 4,
        BEZIRK_NULL = 5,
        GUELTIG = 6
    };

    /// Checks the internal form.
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    /// As pruefe, for a kind of number with a shape of its own. Groups 1 and 2 of `muster`, if it has them,
    /// spell the tax office.
    int pruefePruefziffer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                          const Muster& muster, bool bufaNrAkzeptiert) const;
    const char* getMeldung(int code) const override;

    /// Does not check the number. Throws std::runtime_error without `defdaten`, and for a text without "@".
    Konvertierung convertFromDarstellung(const std::string& wert,
                                         const IDefdatenSteuernummer* defdaten) const override;
    /// Converts only a valid number. Throws std::runtime_error without `defdaten`, and as pruefe does.
    Konvertierung convertToDarstellung(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const override;

private:
    bool istGesperrt(const std::string& wert, int praefix, const IDefdatenSteuernummer& defdaten) const;
    const Muster& kompiliert(const std::string& ausdruck) const;

    /// The data hand out their patterns as texts; each is compiled once. The host calls from one thread at a
    /// time, so there is no lock.
    mutable std::map<std::string, Muster> muster_;
};

} // namespace orvaskrules_18_0
