#pragma once

#include "runtime/formats/FormatBeschreibungen.h"
#include "runtime/formats/FormatDefinition.h"

#include <string>

namespace orvaskrules_18_0 {

/// Plain numbers and amounts of money. A value is judged by its digits, so none is too long to be checked.
class FormatDefinitionZahl final : public FormatDefinition {
public:
    enum class Variante { GELDBETRAG, ZAHL };

    explicit FormatDefinitionZahl(const FormatBeschreibungZahl* beschreibung);
    // Its copy of the record points into its own texts.
    FormatDefinitionZahl(const FormatDefinitionZahl&) = delete;
    FormatDefinitionZahl& operator=(const FormatDefinitionZahl&) = delete;

    FormatTyp getTyp() const override { return FormatTyp::ZAHL; }
    Variante getVariante() const { return format_.geldBetrag ? Variante::GELDBETRAG : Variante::ZAHL; }

    /// With decimal places, throws UngueltigeDarstellungsInformationException for faulty display settings.
    std::string getNullwert(const IMetaDataValidierung& metaDaten,
                            const DarstellungsInformation& darstellung) const override;
    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

private:
    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;

    std::string minWert_;
    std::string maxWert_;
    FormatBeschreibungZahl format_;
};

} // namespace orvaskrules_18_0
