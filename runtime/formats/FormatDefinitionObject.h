#pragma once

#include "runtime/formats/FormatBeschreibungen.h"
#include "runtime/formats/FormatDefinition.h"

#include <string>

namespace orvaskrules_18_0 {

/// One of the predefined field types: tax number, IBAN, e-mail address and their kin.
/// A name that is none of them accepts every value.
class FormatDefinitionObject final : public FormatDefinition {
public:
    explicit FormatDefinitionObject(const FormatBeschreibungObject* beschreibung);

    FormatTyp getTyp() const override { return FormatTyp::OBJECT; }
    const std::string& getFeldtyp() const { return feldtyp_; }

    /// Only a tax number has a display form. The exceptions of its conversion pass.
    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

private:
    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;

    std::string feldtyp_;
    int minLaenge_;
    int maxLaenge_;
};

} // namespace orvaskrules_18_0
