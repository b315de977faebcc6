#pragma once

#include "runtime/base/IValidator.h"
#include "runtime/engine/DatenImpl.h"
#include "runtime/engine/ErgebnisWrapper.h"

#include <functional>
#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// Writes one call of a validator to the debug log as a test case: a header and one line of XML with the
/// mode, every value and every finding. It writes when it is destroyed, so also when the call ends with an
/// exception, and no exception of its own leaves it. Everything handed in outlives it.
class TestfallProtokoll {
public:
    TestfallProtokoll(ISteuerfalldaten* steuerfall, const std::set<FeldSchluessel>* relevanteFelder,
                      const ApplikationsBedingungen* bedingungen, const PruefErgebnisWrapper* ergebnis,
                      const ValidierungsModus* modus, ILogger* logger, const IMetaDataValidierung* metaDaten,
                      bool vollstaendig);
    /// For a run over an IDaten.
    TestfallProtokoll(const DatenWrapper* daten, const std::set<const IIdentifier*>* relevanteFelder,
                      const ApplikationsBedingungen* bedingungen, const ErgebnisWrapper* ergebnis,
                      const ValidierungsModus* modus, ILogger* logger, const IMetaDataValidierung* metaDaten,
                      bool vollstaendig);
    TestfallProtokoll(const TestfallProtokoll&) = delete;
    TestfallProtokoll& operator=(const TestfallProtokoll&) = delete;
    ~TestfallProtokoll() { protokolliereTestfall(); }

    /// Does nothing unless the debug level is on.
    void protokolliereTestfall() const noexcept;
    /// The XML, with the apostrophe that closes the header's.
    std::string schreibeTestfall() const;

private:
    std::string schreibeDarstellungsInfo() const;
    std::string schreibeModus() const;
    std::string schreibeErgebnis() const;

    // Where the two kinds of run differ
    std::function<std::string()> schreibeRelevanteFelder_;
    std::function<std::string()> schreibeWerte_;
    std::function<std::string(const std::string&)> schreibeMeldung_;

    const ApplikationsBedingungen* bedingungen_;
    const std::vector<ProtokollEintrag>* eintraege_;
    const ValidierungsModus* modus_;
    ILogger* logger_;
    const IMetaDataValidierung* metaDaten_;
    bool vollstaendig_;
};

std::string erzeugeTestfallKopf(const IMetaDataValidierung* metaDaten);

/// Replaces the field keys between dollar signs by path texts. Throws std::runtime_error for what is no key.
std::string erzeugeMeldungsText(const std::string& text, const IMetaDataValidierung* metaDaten);

} // namespace orvaskrules_18_0
