#include "runtime/formats/FormatFabrik.h"

#include "runtime/formats/FormatDefinitionDatum.h"
#include "runtime/formats/FormatDefinitionJa.h"
#include "runtime/formats/FormatDefinitionObject.h"
#include "runtime/formats/FormatDefinitionString.h"
#include "runtime/formats/FormatDefinitionZahl.h"

namespace orvaskrules_18_0 {

namespace {

template <class Definition, class Beschreibung>
std::unique_ptr<IFormatDefinition> erzeuge(const FormatEintrag& eintrag) {
    return std::make_unique<Definition>(static_cast<const Beschreibung*>(eintrag.beschreibung));
}

} // namespace

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatEintrag& eintrag) {
    switch (eintrag.istEnde() ? FormatArt::ENDE : eintrag.art) {
    case FormatArt::ZAHL:
        return erzeuge<FormatDefinitionZahl, FormatBeschreibungZahl>(eintrag);
    case FormatArt::STRING:
        return erzeuge<FormatDefinitionString, FormatBeschreibungString>(eintrag);
    case FormatArt::DATUM:
        return erzeuge<FormatDefinitionDatum, FormatBeschreibungDatum>(eintrag);
    case FormatArt::DATUM_BEREICH:
        return erzeuge<FormatDefinitionDatumBereich, FormatBeschreibungDatumBereich>(eintrag);
    case FormatArt::JA:
        return erzeuge<FormatDefinitionJa, FormatBeschreibungJa>(eintrag);
    case FormatArt::JA_NEIN:
        return erzeuge<FormatDefinitionJaNein, FormatBeschreibungJaNein>(eintrag);
    case FormatArt::OBJECT:
        return erzeuge<FormatDefinitionObject, FormatBeschreibungObject>(eintrag);
    case FormatArt::ENUMERATION:
        return erzeuge<FormatDefinitionString, FormatBeschreibungEnumeration>(eintrag);
    case FormatArt::NICHT_ABGESCHLOSSENE_ENUMERATION:
        return erzeuge<FormatDefinitionString, FormatBeschreibungNichtAbgeschlosseneEnumeration>(eintrag);
    case FormatArt::ENDE:
        break;
    }
    return nullptr;
}

} // namespace orvaskrules_18_0
