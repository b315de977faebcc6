#pragma once

#include "runtime/base/Ergebnis.h"

#include <string>
#include <vector>

// Sinks that pass every finding on unchanged and keep a copy for the test-case trace, also when the target
// throws.

namespace orvaskrules_18_0 {

struct ProtokollEintrag {
    std::string regelId;
    std::string fehlerId;
    IdentifierImplForLogging feld;
    std::string text;
    bool istWertFehler;
    bool istFehler;
};

class PruefErgebnisWrapper : public IPruefErgebnis {
public:
    PruefErgebnisWrapper(IPruefErgebnis* ziel, const IMetaDataValidierung* metaDaten)
        : ziel_(ziel), metaDaten_(metaDaten) {}

    void addHinweis(const std::string& regelId, const std::string& fehlerId, const FeldSchluessel& feld,
                    const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) override;
    void addFehler(const std::string& regelId, const std::string& fehlerId, const FeldSchluessel& feld,
                   const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) override;
    int getAnzahlFehler(FehlerTyp typ) const override { return ziel_->getAnzahlFehler(typ); }

    const std::vector<ProtokollEintrag>& getEintraege() const { return eintraege_; }

private:
    IPruefErgebnis* ziel_;
    const IMetaDataValidierung* metaDaten_;
    std::vector<ProtokollEintrag> eintraege_;
};

class ErgebnisWrapper : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis* ziel) : ziel_(ziel) {}

    void addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override;
    void addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override;
    int getAnzahlFehler(FehlerTyp typ) const override { return ziel_->getAnzahlFehler(typ); }

    const std::vector<ProtokollEintrag>& getEintraege() const { return eintraege_; }

private:
    void leiteWeiter(bool istFehler, const std::string& regelId, const std::string& fehlerId,
                     IIdentifier* feld, IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ);

    IErgebnis* ziel_;
    std::vector<ProtokollEintrag> eintraege_;
};

} // namespace orvaskrules_18_0
