#pragma once

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/Ergebnis.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace orvaskrules_18_0 {

class IDefdatenSteuernummer;

/// How deep a validation goes. Any other value acts as gesamtPruefung.
enum class Pruefungsart {
    nurFormalOhnePflichtFeldPruefung,
    gesamtPruefungMitAbbruchBeiFormalenFehlern,
    gesamtPruefung
};

/// Which rules run. Under HINWEIS formal findings are not reported either.
enum class Regelart { FEHLER, HINWEIS, ALLE };

/// The options of one validation.
class ValidierungsModus {
public:
    ValidierungsModus() = default;
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    long getMaxAnzahlFehler(FehlerTyp typ) const {
        return typ == FehlerTyp::AUSLASSUNGS_FEHLER ? maxAnzahlAuslassungsFehler : maxAnzahlWerteFehler;
    }
    /// Reached or passed: the formal check does not stop at the maximum.
    bool istMaximumErreicht(FehlerTyp typ, int anzahl) const {
        return getMaxAnzahlFehler(typ) > 0 && anzahl >= getMaxAnzahlFehler(typ);
    }
    Pruefungsart getPruefungsart() const { return pruefungsart; }
    const DarstellungsInformation& getDarstellungsInformation() const { return darstellungsInformation; }
    const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdatenSteuernummer; }
    void setDefdatenSteuernummer(const IDefdatenSteuernummer* daten) { defdatenSteuernummer = daten; }

    /// Not owned. Without it every check of a tax number or a tax office passes.
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    DarstellungsInformation darstellungsInformation;
    Pruefungsart pruefungsart = Pruefungsart::gesamtPruefung;
    Regelart regelart = Regelart::ALLE;
    /// 0 means no maximum.
    long maxAnzahlWerteFehler = 0;
    long maxAnzahlAuslassungsFehler = 0;
    boost::gregorian::date aktuellesDatumFuerTest = boost::gregorian::day_clock::local_day();
};

} // namespace orvaskrules_18_0
