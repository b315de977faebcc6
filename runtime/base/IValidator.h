#pragma once

#include "runtime/base/Daten.h"
#include "runtime/base/Ergebnis.h"
#include "runtime/base/ILogger.h"

#include <boost/any.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

class IMetaDatenartVZApp;
class RegelBasis;
class ValidierungsModus;

/// A named condition of the caller's that a rule can ask about. It stays the caller's.
class IApplikationsBedingung {
public:
    /// `relevanteFelder` is empty in a full check. `steuerfall` is null when the run came in over an IDaten.
    virtual bool pruefe(ISteuerfalldaten* steuerfall, const FeldSchluessel& feld,
                        const std::set<FeldSchluessel>& relevanteFelder,
                        const std::set<FeldSchluessel>& formalFehlerhafteFelder, ILogger* logger) = 0;
    virtual ~IApplikationsBedingung() = default;
};

using ApplikationsBedingungen = std::map<std::string, IApplikationsBedingung*>;

/// The validator of one rule set, for one thread at a time.
/// When a check ends with an exception, the sink has received none of the findings, unless the sink threw it.
class IValidator {
public:
    virtual ~IValidator() = default;
    virtual void checkAll(ISteuerfalldaten& steuerfall, const ApplikationsBedingungen& bedingungen,
                          IPruefErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) = 0;
    /// Checks only the relevant values, and runs only the rules that report on their fields.
    virtual void check(ISteuerfalldaten& steuerfall, const std::set<FeldSchluessel>& relevanteFelder,
                       const ApplikationsBedingungen& bedingungen, IPruefErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger& logger) = 0;
    /// Never null; not the caller's.
    virtual const IMetaDatenartVZApp* getMeta() = 0;
    virtual const std::string& getFileversion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getUfa() const = 0;
    virtual const std::vector<std::string>& getFeldnamen() const = 0;
    virtual void setFlag(bool wert) = 0;
    /// Throws std::runtime_error for a key that is no property of the rule set.
    virtual boost::any getMerkmal(const std::string& schluessel) const = 0;
};

/// The rules of a rule set, as the driver calls them. MaximaleAnzahlFehlerErreichtException passes through.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;
    virtual void alleRegeln(RegelBasis& regelBasis, const ValidierungsModus& modus) = 0;
    /// `relevante` holds one pattern for each field name.
    virtual void relevanteRegeln(RegelBasis& regelBasis, const ValidierungsModus& modus,
                                 const std::map<std::string, IdentifierImpl>& relevante) = 0;
};

class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;
    /// Runs the rules of the field with the internal number `validierung`.
    virtual void check(RegelBasis& regelBasis, int validierung, const std::vector<int>& indices) = 0;
};

} // namespace orvaskrules_18_0
