#pragma once

#include "runtime/base/Ergebnis.h"

#include <map>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

enum class Meldungsart { FEHLER, HINWEIS };

struct ErgebnisEintrag {
    std::string fehlerId;
    Meldungsart art;
    std::string regelId;
    std::string text;
    IdentifierImpl feld;
    IdentifierImpl zweitesFeld;
    FehlerTyp typ;
};

/// Keeps the findings of a run in the order in which they arise.
class ErgebnisFacade : public IErgebnis {
public:
    void addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override;
    void addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override;
    int getAnzahlFehler(FehlerTyp typ) const override { return getAnzahlFehler("", typ); }
    /// The key has no effect.
    virtual int getAnzahlFehler(const std::string& schluessel, FehlerTyp typ) const;

    const std::vector<ErgebnisEintrag>& getErgebnisse() const { return ergebnisse_; }

private:
    void speichere(Meldungsart art, const std::string& regelId, const std::string& fehlerId,
                   IIdentifier* feld, IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ);

    std::vector<ErgebnisEintrag> ergebnisse_;
    std::map<FehlerTyp, int> anzahlJeTyp_;
};

/// Hands the findings to the caller's sink, up to the first exception.
void uebergibErgebnisse(const ErgebnisFacade& ergebnis, IPruefErgebnis& ziel,
                        const IMetaDataValidierung* metaDaten);

} // namespace orvaskrules_18_0
