#include "runtime/formats/DatumBereich.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"
#include "runtime/formats/FormatDefinitionDatum.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvaskrules_18_0 {

using boost::gregorian::date;

std::string letzterTagDesMonats(const FormatiertesDatum& datum) {
    return intToString(erzeugeDatum(datum).end_of_month().day());
}

void ergaenzeFuerBereichsGrenze(FormatiertesDatum& datum, BereichsGrenze grenze) {
    const std::string trenner(ermittleTrenner(datum.format));
    if (!DatumTeil::MONAT.istEnthaltenIn(datum.format))
        datum = {grenze.getMonatText() + trenner + datum.wert, "MM" + trenner + datum.format};
    if (!DatumTeil::TAG.istEnthaltenIn(datum.format)) {
        datum = {"01" + trenner + datum.wert, "dd" + trenner + datum.format};
        if (grenze != BereichsGrenze::ANFANG)
            setzeTeil(datum, DatumTeil::TAG, letzterTagDesMonats(datum));
    }
}

void ergaenzeTeilbekanntesDatum(FormatiertesDatum& datum, BereichsGrenze grenze) {
    ersetzeUnbekanntenTeil(datum, DatumTeil::MONAT, grenze.getMonatText());
    if (ersetzeUnbekanntenTeil(datum, DatumTeil::TAG, "01") && grenze == BereichsGrenze::ENDE)
        setzeTeil(datum, DatumTeil::TAG, letzterTagDesMonats(datum));
}

date parseDatumBereichsGrenze(FormatiertesDatum datum, BereichsGrenze grenze, int jahr) {
    // The year comes first: the last day of February depends on it.
    ergaenzeJahr(datum, jahr);
    ergaenzeFuerBereichsGrenze(datum, grenze);
    return parseDatum(std::move(datum), jahr);
}

std::string createDatumBereichFormat(const IMetaDataValidierung& metaDaten, const std::string& feldName) {
    const auto* bereich =
        dynamic_cast<const FormatDefinitionDatumBereich*>(findeFormatDefinition(feldName, &metaDaten));
    if (!bereich)
        throw std::runtime_error(
            "Methode createDatumBereichFormat darf nur mit einer IFormatDefinition vom Typ "
            "DatumBereich aufgerufen werden.");
    return bereich->getFormat() + bereich->getBereichTrenner() + bereich->getFormat();
}

DatumBereich::DatumBereich(const date& von, const date& bis, const ValidationLogger&) : von_(von), bis_(bis) {
    if (von.is_not_a_date() || bis.is_not_a_date())
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
    return std::max(von_, anderer.von_) <= std::min(bis_, anderer.bis_);
}

bool DatumBereich::ueberschneidetEinen(std::span<const DatumBereich> andere) const {
    return std::ranges::any_of(andere,
                               [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

} // namespace orvaskrules_18_0
