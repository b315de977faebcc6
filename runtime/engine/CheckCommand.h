#pragma once

#include "runtime/base/IValidator.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/formats/DarstellungsInformationIntern.h"
#include "runtime/rules/ValidierungsKontext.h"

#include <map>
#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// Drives one validation: the formal check, the decision whether the rules run, the rules. It serves one call
/// of one entry. Reaching an error maximum ends the rules quietly; every other exception leaves the entry.
class CheckCommand {
public:
    /// Copies the mode; all else outlives the command.
    /// Throws UngueltigeDarstellungsInformationException for the mode's display information.
    CheckCommand(IValidatorIntern* regelwerk, const ValidierungsModus& modus,
                 const IMetaDataValidierung* metaDaten, ILogger* logger);

    /// The sink receives the findings when the run is over, and none if it ends with an exception.
    void validiereAlteSchnittstelle(ISteuerfalldaten* steuerfall, const ApplikationsBedingungen& bedingungen,
                                    IPruefErgebnis* ergebnis);
    void teilvalidiereAlteSchnittstelle(ISteuerfalldaten* steuerfall,
                                        const std::set<FeldSchluessel>& relevanteFelder,
                                        const ApplikationsBedingungen& bedingungen, IPruefErgebnis* ergebnis);

    /// The sink receives each finding as it arises, with rules and their fields named by their paths.
    void validiereNeueSchnittstelle(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                    IErgebnis* ergebnis);
    void teilvalidiereNeueSchnittstelle(IDaten* daten, const std::set<const IIdentifier*>& relevante,
                                        const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis);

private:
    template <class Pruefung>
    void pruefeSteuerfall(ISteuerfalldaten* steuerfall, const ApplikationsBedingungen& bedingungen,
                          IPruefErgebnis* ergebnis, Pruefung pruefung);
    void setzeDaten(IDaten* daten, const ApplikationsBedingungen& bedingungen);

    void fuehrePruefungDurch(IErgebnis* ergebnis);
    void fuehreTeilpruefungDurch(const std::set<const IIdentifier*>& relevante, IErgebnis* ergebnis);
    template <class Schritte>
    void fuehreAus(Schritte schritte) const;
    bool istPlausibilitaetspruefungNoetig(const IErgebnis& ergebnis, int anzahlFormatHinweise) const;

    std::set<IdentifierImpl> ermittleRelevanteIdentifier(const std::set<const IIdentifier*>& relevante);
    void pruefeInstanzenEingeschraenkt(const std::set<IdentifierImpl>& relevante, long hoechsterMaxUsb);
    std::map<std::string, IdentifierImpl> bildeRelevanteFelder(const std::set<IdentifierImpl>& relevante);

    ValidierungsKontext kontext_;
    DarstellungsInformationIntern darstellung_;
    IValidatorIntern* regelwerk_;
    ValidierungsModus modus_;
    const IMetaDataValidierung* metaDaten_;
    ValidationLogger logger_;
};

} // namespace orvaskrules_18_0
