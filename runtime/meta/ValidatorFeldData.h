#pragma once

#include "runtime/base/IFormatDefinition.h"
#include "runtime/formats/FormatBeschreibungen.h"
#include "runtime/meta/Tabellen.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvaskrules_18_0 {

/// Owns one format definition for each row of a rule set's format table, and knows each field's.
class ValidatorFeldData {
public:
    using DefinitionenNachBeschreibung = std::map<const void*, std::unique_ptr<IFormatDefinition>>;

    /// Throws std::runtime_error for a field name that occurs twice, and for a field whose format is no row.
    ValidatorFeldData(std::span<const FormatEintrag> formatTabelle, std::span<const FeldEintrag> feldTabelle);
    virtual ~ValidatorFeldData() = default;

    /// By field name.
    virtual const std::map<std::string, IFormatDefinition*>& getFormatDefinitionen() const {
        return nachName_;
    }
    /// By the address of the description record.
    const DefinitionenNachBeschreibung& getFormatDefinitionenNachBeschreibung() const {
        return definitionen_;
    }
    /// Throws std::runtime_error when the record's format is no row of the format table.
    IFormatDefinition* getFormatDefinition(const FeldEintrag& feld) const;

    /// In table order.
    const std::vector<std::string>& getFeldnamen() const { return feldnamen_; }

    /// The display text of a numbered value in the list `name`. Replaces an earlier one.
    void addWertText(const std::string& name, int nummer, const std::string& text);
    const std::map<std::pair<std::string, int>, std::string>& getWertTexte() const { return wertTexte_; }

private:
    void erzeugeFormatDefinitionen(std::span<const FormatEintrag> formatTabelle);

    std::vector<std::string> feldnamen_;
    DefinitionenNachBeschreibung definitionen_;
    std::map<std::pair<std::string, int>, std::string> wertTexte_;
    std::map<std::string, IFormatDefinition*> nachName_;
};

} // namespace orvaskrules_18_0
