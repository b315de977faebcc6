#pragma once

#include <string>
#include <utility>
#include <vector>

// What the checks need to know about the tax numbers of the federal states. `bufaNr` is the four-digit number
// of a tax office; `praefix`, its first two digits, names the state.

namespace orvaskrules_18_0 {

/// How a state displays a tax number: prefix, tax office, first separator, district, second separator,
/// distinguishing number, suffix, check digit. The lengths count digits.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;
    virtual int getLaengeBezirk() const = 0;
    virtual int getLaengeFinanzamt() const = 0;
    virtual int getLaengePruefziffer() const = 0;
    virtual int getLaengeUnterscheidungsnummer() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getSuffix() const = 0;
};

/// The check-digit procedures that the runtime knows.
namespace Pruefziffernverfahren {
inline constexpr char elfer[] = "11er-Verfahren";
inline constexpr char elferNrw[] = "11er-Verfahren-NRW";
inline constexpr char elferModifiziert[] = "modifiziertes 11er-Verfahren";
inline constexpr char zweier[] = "2er-Verfahren";
} // namespace Pruefziffernverfahren

class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;
    /// One of Pruefziffernverfahren; under any other name no check digit is right.
    virtual const std::string& getName() const = 0;
    /// One for each of the twelve digits before the check digit.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// Twelve for Pruefziffernverfahren::zweier; the others need none.
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;
    virtual const std::string& getAdressteil1() const = 0;
    virtual const std::string& getAdressteil2() const = 0;
    virtual const std::string& getAdressteil3() const = 0;
    virtual const std::string& getAdressteil4() const = 0;
};

/// A regular expression for numbers that a state never issues, and the reason.
using Negativmuster = std::pair<std::string, std::string>;

/// A reference that an operation returns keeps its content until the next call of the same operation.
/// A state or a tax office without data is a std::runtime_error.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;
    virtual const IFormatierung& getFormatierung(int praefix) const = 0;
    /// True when the tax office exists.
    virtual bool pruefeBufaNr(int bufaNr) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int praefix, int bufaNr,
                                                                             int bezirk) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int bufaNr) const = 0;
    /// Empty for an unknown prefix.
    virtual std::string getBundeslandKuerzel(int praefix) const = 0;
    /// Empty for an unknown prefix.
    virtual const std::vector<Negativmuster>& getNegativmuster(int praefix) const = 0;
    virtual bool istBundeslandKuerzel(const std::string& kuerzel) const = 0;
};

} // namespace orvaskrules_18_0
