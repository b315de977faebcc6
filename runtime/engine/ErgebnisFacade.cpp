#include "runtime/engine/ErgebnisFacade.h"

#include <memory>

namespace orvaskrules_18_0 {

void ErgebnisFacade::addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                                IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) {
    speichere(Meldungsart::HINWEIS, regelId, fehlerId, feld, zweitesFeld, text, typ);
}

void ErgebnisFacade::addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                               IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) {
    speichere(Meldungsart::FEHLER, regelId, fehlerId, feld, zweitesFeld, text, typ);
}

void ErgebnisFacade::speichere(Meldungsart art, const std::string& regelId, const std::string& fehlerId,
                               IIdentifier* feld, IIdentifier* zweitesFeld, const std::string& text,
                               FehlerTyp typ) {
    const std::unique_ptr<IIdentifier> erstes(feld);
    const std::unique_ptr<IIdentifier> zweites(zweitesFeld);
    ergebnisse_.push_back(
        {fehlerId, art, regelId, text, IdentifierImpl(*erstes), IdentifierImpl(*zweites), typ});
    ++anzahlJeTyp_[typ];
}

int ErgebnisFacade::getAnzahlFehler(const std::string&, FehlerTyp typ) const {
    const auto anzahl = anzahlJeTyp_.find(typ);
    return anzahl == anzahlJeTyp_.end() ? 0 : anzahl->second;
}

void uebergibErgebnisse(const ErgebnisFacade& ergebnis, IPruefErgebnis& ziel,
                        const IMetaDataValidierung* metaDaten) {
    for (const ErgebnisEintrag& eintrag : ergebnis.getErgebnisse()) {
        const FeldSchluessel feld = erzeugeFeldSchluessel(eintrag.feld, metaDaten);
        const FeldSchluessel zweitesFeld = erzeugeFeldSchluessel(eintrag.zweitesFeld, metaDaten);
        const bool istWertFehler = eintrag.typ != FehlerTyp::AUSLASSUNGS_FEHLER;
        if (eintrag.art == Meldungsart::HINWEIS)
            ziel.addHinweis(eintrag.regelId, eintrag.fehlerId, feld, zweitesFeld, eintrag.text,
                            istWertFehler);
        else
            ziel.addFehler(eintrag.regelId, eintrag.fehlerId, feld, zweitesFeld, eintrag.text, istWertFehler);
    }
}

} // namespace orvaskrules_18_0
