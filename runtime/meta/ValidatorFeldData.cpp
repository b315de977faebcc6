/*
 * Builds the format definitions of a rule set from its format table and then links each field name
 * to one of them. The definitions belong to the map keyed by description address; the map keyed by
 * name only points into it.
 */
#include "runtime/meta/ValidatorFeldData.h"

#include "runtime/formats/FormatFabrik.h"

namespace orvaskrules_18_0 {

ValidatorFeldData::ValidatorFeldData(std::span<const FormatEintrag> formatTabelle,
                                     std::span<const FeldEintrag> feldTabelle) {
    // Must come first: the loop below looks up each field's format among these definitions.
    erzeugeFormatDefinitionen(formatTabelle);

    feldnamen_.reserve(feldTabelle.size());
    for (const FeldEintrag& feld : feldTabelle) {
        const std::string& name = feldnamen_.emplace_back(feld.name);
        // The format is looked up before the insert, so a missing format is reported ahead of a
        // duplicate name.
        if (!nachName_.try_emplace(name, getFormatDefinition(feld)).second)
            wirfTabellenFehler("Die IFormatDdefintion '" + name +
                               "' wird zweimal mit dem gleichen Namen erzeugt.");
    }
}

void ValidatorFeldData::erzeugeFormatDefinitionen(std::span<const FormatEintrag> formatTabelle) {
    for (const FormatEintrag& eintrag : formatTabelle) {
        // The end row stops the reading even when the span goes on behind it.
        if (eintrag.istEnde())
            break;
        definitionen_[eintrag.beschreibung] = erzeugeFormatDefinition(eintrag);
    }
}

IFormatDefinition* ValidatorFeldData::getFormatDefinition(const FeldEintrag& feld) const {
    const auto definition = definitionen_.find(feld.formatBeschreibung);
    if (definition == definitionen_.end())
        wirfVerweisFehler(feld.pfad, "das Format in der Formattabelle");
    return definition->second.get();
}

void ValidatorFeldData::addWertText(const std::string& name, int nummer, const std::string& text) {
    wertTexte_[{name, nummer}] = text;
}

} // namespace orvaskrules_18_0
