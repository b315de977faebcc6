#pragma once

#include "plugin/validierung/ApplBedSteuerfallIstNeuaufnahme.h"
#include "plugin/validierung/QRXValidierungsService.h"

#include <string>

namespace checkKafu2011 {

/// The check service of the form KAFU. Before the rule set runs, it checks the header and the signature
/// field. A case that passes receives its header fields, the display form of its tax number and, if it is
/// new, its filing key.
class QRXValidierungsServiceKafu : public QRXValidierungsService {
public:
    explicit QRXValidierungsServiceKafu(orvaskrules_18_0::IValidator& validator);

    /// A case that is no declaration never passes.
    int validate(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                 const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis,
                 void* reserviert1 = nullptr, void* reserviert2 = nullptr) override;
    int validateSignaturfeldVersandart(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                                       const Veranlagungszeitraum& zeitraum,
                                       WuxoPruefErgebnis& ergebnis) override;

private:
    using WuxoErklSteuerFall = wuxo::data::WuxoErklSteuerFall;

    static int checkVorsatz(const WuxoSteuerFallBase& fall, WuxoPruefErgebnis& ergebnis);
    static bool pruefeAdresseRueckuebermittlung(const WuxoErklSteuerFall& fall, WuxoPruefErgebnis& ergebnis);
    static bool pruefeZeichensatz(const std::string& feld, const std::string& wert,
                                  WuxoPruefErgebnis& ergebnis);
    static int pruefeSignaturfeld(const WuxoSteuerFallBase& fall, const std::string& feld,
                                  WuxoPruefErgebnis& ergebnis);
    static void uebernehmeVorsatzWerte(WuxoErklSteuerFall& fall);

    /// Belongs to the base class.
    ApplBedSteuerfallIstNeuaufnahme* bedingungNeuaufnahme_;
};

} // namespace checkKafu2011
