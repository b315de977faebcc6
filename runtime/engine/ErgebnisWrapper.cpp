#include "runtime/engine/ErgebnisWrapper.h"

#include <memory>

namespace orvaskrules_18_0 {

void PruefErgebnisWrapper::addHinweis(const std::string& regelId, const std::string& fehlerId,
                                      const FeldSchluessel& feld, const FeldSchluessel& zweitesFeld,
                                      const std::string& text, bool istWertFehler) {
    eintraege_.push_back({regelId, fehlerId, {feld, metaDaten_}, text, istWertFehler, false});
    ziel_->addHinweis(regelId, fehlerId, feld, zweitesFeld, text, istWertFehler);
}

void PruefErgebnisWrapper::addFehler(const std::string& regelId, const std::string& fehlerId,
                                     const FeldSchluessel& feld, const FeldSchluessel& zweitesFeld,
                                     const std::string& text, bool istWertFehler) {
    eintraege_.push_back({regelId, fehlerId, {feld, metaDaten_}, text, istWertFehler, true});
    ziel_->addFehler(regelId, fehlerId, feld, zweitesFeld, text, istWertFehler);
}

void ErgebnisWrapper::addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                                 IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) {
    leiteWeiter(false, regelId, fehlerId, feld, zweitesFeld, text, typ);
}

void ErgebnisWrapper::addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                                IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) {
    leiteWeiter(true, regelId, fehlerId, feld, zweitesFeld, text, typ);
}

void ErgebnisWrapper::leiteWeiter(bool istFehler, const std::string& regelId, const std::string& fehlerId,
                                  IIdentifier* feld, IIdentifier* zweitesFeld, const std::string& text,
                                  FehlerTyp typ) {
    std::unique_ptr<IIdentifier> erstes(feld);
    std::unique_ptr<IIdentifier> zweites(zweitesFeld);
    const IdentifierImplForLogging kopie(feld->getName(), feld->getIndices(), feld->getUsb());
    eintraege_.push_back({regelId, fehlerId, kopie, text, typ == FehlerTyp::WERT_FEHLER, istFehler});
    const auto add = istFehler ? &IErgebnis::addFehler : &IErgebnis::addHinweis;
    (ziel_->*add)(regelId, fehlerId, erstes.release(), zweites.release(), text, typ);
}

} // namespace orvaskrules_18_0
