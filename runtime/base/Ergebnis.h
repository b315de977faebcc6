#pragma once

#include "runtime/base/FeldSchluessel.h"
#include "runtime/base/Identifier.h"

#include <string>

// Where findings go. `regelId` names the rule ("formalePruefung", "Kafu_600253"); `fehlerId` is a
// FormalFehlerCode or the rule's number.

namespace orvaskrules_18_0 {

enum class FehlerTyp { AUSLASSUNGS_FEHLER, WERT_FEHLER };

/// The caller's sink. It receives the findings after the run, in the order in which they arose.
/// The arguments are valid only during the call.
class IPruefErgebnis {
public:
    virtual ~IPruefErgebnis() = default;
    virtual void addHinweis(const std::string& regelId, const std::string& fehlerId,
                            const FeldSchluessel& feld, const FeldSchluessel& zweitesFeld,
                            const std::string& text, bool istWertFehler) = 0;
    virtual void addFehler(const std::string& regelId, const std::string& fehlerId,
                           const FeldSchluessel& feld, const FeldSchluessel& zweitesFeld,
                           const std::string& text, bool istWertFehler) = 0;
    virtual int getAnzahlFehler(FehlerTyp typ) const = 0;
};

/// The findings of a run as they arise. The receiver takes over both identifiers; neither is null.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;
    virtual void addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                            IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) = 0;
    virtual void addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                           IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) = 0;
    /// Errors and hints alike.
    virtual int getAnzahlFehler(FehlerTyp typ) const = 0;
};

} // namespace orvaskrules_18_0
