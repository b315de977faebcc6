#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The withdrawals.

namespace wuxo_77_2011 {
namespace {

/// The withdrawals matter only where the debt interest exceeds what is deductible in any case.
Bedingung entnahmenUnterPrivatnutzung() {
    const Felder privatnutzung = {"6000901", "6001001"}; // Kz 20.106, Kz 20.108
    const Feld entnahmen = "6006601";                    // Kz 29.122
    const Feld schuldzinsen = "6004303";                 // Kz 25.234
    return einesVorhanden(privatnutzung) &&
           (nichtVorhanden(entnahmen) || (vorhanden(entnahmen) && summe(privatnutzung) > entnahmen)) &&
           vorhanden(schuldzinsen) && schuldzinsen > zahl("2050.00");
}

} // namespace

Regelzeilen regelnSachbereich29() {
    return {
        {"600901", "6006601", entnahmenUnterPrivatnutzung(),
         "Der bei Entnahmen einschl. Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert "
         "(Kz 29.122) darf nicht kleiner sein als die Summe der Werte Private Kfz-Nutzung (Kz 20.106) und "
         "Sonstige Sach-, Nutzungs- und Leistungsentnahmen (Kz 20.108)."},
    };
}

} // namespace wuxo_77_2011
