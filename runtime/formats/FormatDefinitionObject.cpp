#include "runtime/formats/FormatDefinitionObject.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/SteuernummerVerifier.h"
#include "runtime/fieldtypes/Verifier.h"
#include "runtime/formats/DarstellungsInformationIntern.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

using Befund = FormatDefinition::Befund;
using Umgebung = FormatDefinition::Umgebung;

std::optional<Befund> deute(const FeldtypVerifier& verifier, int code) {
    if (verifier.istGueltig(code))
        return std::nullopt;
    return Befund{verifier.getFehlercode(code), verifier.getMeldung(code)};
}

template <class Verifier>
std::optional<Befund> pruefeMit(const std::string& wert, const Umgebung& umgebung) {
    const Verifier& verifier = Verifier::getInstanz();
    if constexpr (requires { verifier.pruefe(wert); })
        return deute(verifier, verifier.pruefe(wert));
    else
        return deute(verifier, verifier.pruefe(wert, umgebung.defdatenSteuernummer));
}

std::optional<Befund> pruefeSteuernummer(const std::string& wert, const Umgebung& umgebung) {
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstanz();
    try {
        if (!umgebung.darstellung.isKonvertiereSteuernummer())
            return pruefeMit<SteuernummerVerifier>(wert, umgebung);
        const auto [nummer, meldung] = verifier.convertFromDarstellung(wert, umgebung.defdatenSteuernummer);
        if (!isNull(meldung))
            return Befund{FormalFehlerCode::ungueltigeSteuernummer, meldung};
        return pruefeMit<SteuernummerVerifier>(nummer, umgebung);
    } catch (const std::runtime_error&) {
        // Asking for a conversion without the data for it is the caller's fault, not the filer's.
        if (!umgebung.defdatenSteuernummer)
            throw;
        // The number names a state or a tax office that does not exist, or its display form names none.
        return deute(verifier, SteuernummerVerifier::AUFBAU_FALSCH);
    }
}

std::optional<Befund> pruefeIDNr(const std::string& wert, const Umgebung& umgebung) {
    auto befund = pruefeMit<IDNrVerifier>(wert, umgebung);
    if (befund || !wert.starts_with('0'))
        return befund;
    return Befund{FormalFehlerCode::testIDNummer,
                  "Feld '$%1$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.",
                  FormatErgebnis::GUELTIG_MIT_BEFUND};
}

struct Pruefung {
    std::string_view feldtyp;
    std::optional<Befund> (*pruefe)(const std::string&, const Umgebung&);
};

constexpr Pruefung PRUEFUNGEN[] = {
    {Feldtyp::Steuernummer, pruefeSteuernummer},
    {Feldtyp::Bundessteuernummer, pruefeMit<BundessteuernummerVerifier>},
    {Feldtyp::Laenderkuerzel, pruefeMit<LaenderkuerzelVerifier>},
    {Feldtyp::UStIdNr, pruefeMit<UStIdNrVerifier>},
    {Feldtyp::Bundesfinanzamtsnummer, pruefeMit<BundesfinanzamtsnummerVerifier>},
    {Feldtyp::EMail, pruefeMit<EMailVerifier>},
    {Feldtyp::IDNr, pruefeIDNr},
    {Feldtyp::IBAN, pruefeMit<IBANVerifier>},
    {Feldtyp::BIC, pruefeMit<BICVerifier>},
    {Feldtyp::DATUM_MMJJ, pruefeMit<DatumMMJJVerifier>},
    {Feldtyp::DATUM_TTMMJJ, pruefeMit<DatumTTMMJJVerifier>},
};

std::optional<Befund> pruefeAls(std::string_view feldtyp, const std::string& wert, const Umgebung& umgebung) {
    for (const Pruefung& pruefung : PRUEFUNGEN)
        if (pruefung.feldtyp == feldtyp)
            return pruefung.pruefe(wert, umgebung);
    return std::nullopt;
}

} // namespace

FormatDefinitionObject::FormatDefinitionObject(const FormatBeschreibungObject* beschreibung)
    : feldtyp_(beschreibung->feldtyp),
      minLaenge_(beschreibung->minLaenge),
      maxLaenge_(beschreibung->maxLaenge) {
    setzeTypUndLaengen(feldtyp_, minLaenge_, maxLaenge_);
}

std::optional<Befund> FormatDefinitionObject::pruefe(const std::string& wert,
                                                     const Umgebung& umgebung) const {
    auto befund = pruefeAls(feldtyp_, wert, umgebung);
    // Every other type fixes its lengths itself.
    if (!befund && feldtyp_ == Feldtyp::EMail)
        befund = pruefeTextLaenge(wert, minLaenge_, maxLaenge_);
    if (befund && befund->ergebnis == FormatErgebnis::UNGUELTIG)
        protokolliereScheitern(umgebung.logger, "FeldObject");
    return befund;
}

std::string FormatDefinitionObject::convert(const std::string& wert,
                                            const DarstellungsInformationIntern& darstellung,
                                            bool zurDarstellung,
                                            const IDefdatenSteuernummer* defdatenSteuernummer) const {
    if (wert.empty() || feldtyp_ != Feldtyp::Steuernummer || !darstellung.isKonvertiereSteuernummer())
        return wert;
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstanz();
    return zurDarstellung ? verifier.convertToDarstellung(wert, defdatenSteuernummer).first
                          : verifier.convertFromDarstellung(wert, defdatenSteuernummer).first;
}

} // namespace orvaskrules_18_0
