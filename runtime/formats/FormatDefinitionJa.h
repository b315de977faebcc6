#pragma once

#include "runtime/formats/FormatBeschreibungen.h"
#include "runtime/formats/FormatDefinition.h"

#include <string>

// Check boxes. Where the display settings give texts for yes and no, values arrive and leave in those, while
// the rules see the format's own.

namespace orvaskrules_18_0 {

/// A box that is marked or left empty.
class FormatDefinitionJa final : public FormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatBeschreibungJa* beschreibung);

    FormatTyp getTyp() const override { return FormatTyp::JA; }
    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

private:
    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;

    std::string wertWahr_;
};

class FormatDefinitionJaNein final : public FormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatBeschreibungJaNein* beschreibung);

    FormatTyp getTyp() const override { return FormatTyp::JA_NEIN; }
    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

private:
    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;

    std::string wertWahr_;
    std::string wertFalsch_;
};

} // namespace orvaskrules_18_0
