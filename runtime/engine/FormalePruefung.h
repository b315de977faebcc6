#pragma once

#include "runtime/base/IFormatDefinition.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/rules/ValidierungsKontext.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// The first stage of a run: looks at each value on its own and reports the first test that it fails.
///
/// A value that passes goes into the context. One that fails a test of its text is marked as faulty there.
/// One that fails a test of its indices is neither: for the rules it does not exist.
class FormalePruefung {
public:
    /// Everything handed in outlives the check.
    FormalePruefung(ValidierungsKontext& kontext, IErgebnis& ergebnis, const ValidierungsModus& modus,
                    const DarstellungsInformationIntern& darstellung, const IMetaDataValidierung& metaDaten,
                    const ValidationLogger& logger);

    /// Checks the context's IDaten. With `relevante`, only the indices of the other values are checked.
    /// Throws FeldInRegelMengeNichtDefiniertException for an unknown field, unless the rule set ignores
    /// those.
    void pruefeFormal(const std::set<IdentifierImpl>* relevante);

    /// The number of values that were accepted with a finding.
    int getAnzahlFormatHinweise() const { return anzahlFormatHinweise_; }
    /// The highest USB limit among the fields met; -1 when none has one.
    long getHoechsterMaxUsb() const { return hoechsterMaxUsb_; }

private:
    const FeldInfo* findeFeldInfo(const std::string& name) const;
    void pruefeWert(const IIdentifier& feld, const FeldInfo& info, std::string wert);

    // Each test reports its own failure.
    bool pruefeAnzahlIndices(const IIdentifier& feld, std::size_t erwartet);
    bool pruefeIndices(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen);
    bool pruefeIndicesGroesserNull(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen);
    bool pruefeMaximaleIndices(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen);
    bool pruefeUsb(const IIdentifier& feld, long maxUsb);
    FormatErgebnis pruefeFeldwert(const std::string& wert, const IIdentifier& feld,
                                  const IFormatDefinition& format);
    bool pruefeZeichensatz(const std::string& wert) const;

    void addFormalenFehler(const IIdentifier& feld, const std::string& fehlerId, const std::string& meldung);
    void addIndexFehler(const IIdentifier& feld, const std::string& fehlerId, const std::string& meldung);
    void melde(const IIdentifier& feld, const std::string& fehlerId, const std::string& meldung,
               const std::string& feldText);

    void merkeWert(const IIdentifier& feld, const FeldInfo& info, Feldwert&& wert);
    void uebernehmeWerte();

    ValidierungsKontext& kontext_;
    IErgebnis& ergebnis_;
    const ValidierungsModus& modus_;
    const DarstellungsInformationIntern& darstellung_;
    const IMetaDataValidierung& metaDaten_;
    const ValidationLogger& logger_;

    const bool formaleFehlerMelden_;
    const bool hostBasiert_;
    const int vzFuerDatumsErgaenzung_;
    std::array<bool, 256> zeichensatz_{};

    /// Values on forms with USB wait here: their internal numbers are known only when all have been seen.
    std::map<IdentifierImpl, Feldwert> usbWerte_;
    int anzahlFormatHinweise_ = 0;
    long hoechsterMaxUsb_ = -1;
};

} // namespace orvaskrules_18_0
