// Reading values as dates and as ranges of dates.

#include "runtime/base/MetaHilfen.h"
#include "runtime/formats/DatumBereich.h"
#include "runtime/formats/FormatDefinitionDatum.h"
#include "runtime/rules/Vorkommen.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

using boost::gregorian::date;

bool erlaubtTeilbekannte(const IFormatDefinition& format) {
    // The type test must come first, because dynamic_cast to a reference throws std::bad_cast for
    // a format of another class.
    return format.getTyp() == FormatTyp::DATUM &&
           dynamic_cast<const IDatumFormat&>(format).getTeilBekanntArt() != TeilBekanntArt::BEKANNT;
}

std::string haelfte(const std::string& text, const std::string& trenner, BereichsGrenze grenze) {
    std::vector<std::string> haelften;
    teileDatumBereich(text, trenner, haelften);
    // The numeric value of grenze is the position in the list; at() throws std::out_of_range when
    // the text gave too few parts.
    return haelften.at(static_cast<std::size_t>(grenze.getWert()));
}

/// Too large a number must not wrap round to one that the calendar accepts.
unsigned short alsDatumsteil(const RationalNumber& zahl) {
    // Cut to 16 bits, 67560 would become the year 2024; clamped it is 65535, which the calendar
    // rejects. Negative numbers become 0, which is no valid year, month or day either.
    return static_cast<unsigned short>(
        std::clamp<std::int64_t>(zahl.getGanzzahl(), 0, std::numeric_limits<unsigned short>::max()));
}

} // namespace

// An empty text gives the default date, not_a_date_time, and is not parsed. The returned reference
// is the caller's own ergebnis.
date& RegelBasis::getDatum(date& ergebnis, const std::string& text, const std::string& muster) const {
    return ergebnis =
               text.empty() ? date() : parseDatum({text, muster}, metaDaten_->getVZFuerDatumsErgaenzung());
}

date RegelBasis::liesDatum(const Vorkommen& vorkommen, const std::string& name, const std::string& muster) {
    FormatiertesDatum datum{lies(vorkommen), muster};
    if (datum.wert.empty())
        return {};
    // Partly known dates are completed with the ANFANG limit before parsing; values of fields
    // whose format does not allow them go to parseDatum unchanged.
    if (erlaubtTeilbekannte(*findeFormatDefinition(name, metaDaten_)))
        ergaenzeTeilbekanntesDatum(datum, BereichsGrenze::ANFANG);
    return parseDatum(std::move(datum), metaDaten_->getVZFuerDatumsErgaenzung());
}

date RegelBasis::getWertAlsDatum(const Tupel& tupel, const Referenz& referenz, const std::string& muster) {
    return liesDatum(untersucheErstes(referenz.loeseAuf(tupel)), referenz.getName(), muster);
}

date& RegelBasis::getWertAlsDatum(date& ergebnis, const IIdentifier& feld, const std::string& muster) {
    return ergebnis = liesDatum(untersuche(feld), feld.getName(), muster);
}

// Unlike liesDatum, this completes the date without asking the field's format, and the caller
// picks the side through anfang. The unnamed int has no effect.
date& RegelBasis::getWertAlsDatumMitGrenze(date& ergebnis, const IIdentifier& feld, bool anfang, int,
                                           const char* muster) {
    FormatiertesDatum datum{getWert(feld), muster};
    if (datum.wert.empty())
        return ergebnis = date();
    ergaenzeTeilbekanntesDatum(datum, BereichsGrenze(anfang));
    return ergebnis = erzeugeDatum(datum);
}

date RegelBasis::liesBereichsGrenze(const Vorkommen& vorkommen, const std::string& name,
                                    const std::string& muster, BereichsGrenze grenze) {
    const std::string& wert = lies(vorkommen);
    // The empty value returns before the format is looked up, so a field of the wrong type is
    // noticed only once it has a value.
    if (wert.empty())
        return {};
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(findeFormatDefinition(name, metaDaten_));
    if (!format)
        throw std::runtime_error("Das Feld '" + name + "' ist kein Datumsbereich.");
    const std::string& trenner = format->getBereichTrenner();
    // Value and pattern are split at the same separator and the same side is taken from both: with
    // "-", value a-b and pattern x-y, either a is read with x or b with y.
    return parseDatumBereichsGrenze({haelfte(wert, trenner, grenze), haelfte(muster, trenner, grenze)},
                                    grenze, metaDaten_->getVZFuerDatumsErgaenzung());
}

date& RegelBasis::getDatumsbereichAnfang(date& ergebnis, const IIdentifier& feld, const std::string& muster) {
    return ergebnis = liesBereichsGrenze(untersuche(feld), feld.getName(), muster, BereichsGrenze::ANFANG);
}

date& RegelBasis::getDatumsbereichEnde(date& ergebnis, const IIdentifier& feld, const std::string& muster) {
    return ergebnis = liesBereichsGrenze(untersuche(feld), feld.getName(), muster, BereichsGrenze::ENDE);
}

Wahrheitswert RegelBasis::ueberschneidenSichDatumsbereiche(const Tupel& tupel, const ReferenzListe& liste) {
    // The list spans all references, so ranges of different fields are compared as well as those
    // of one field.
    std::vector<DatumBereich> gesehen;
    return wahrWenn(std::ranges::any_of(liste, [&](const Referenz& offene) {
        FeldReferenz referenz = offene.loeseAuf(tupel);
        begrenzeAufDaten(referenz, false);
        const std::string& name = referenz.getName();
        const std::string muster = createDatumBereichFormat(*metaDaten_, name);
        return gibtEs(referenz, [&](const Vorkommen& vorkommen) {
            if (!vorkommen.istVorhanden())
                return false;
            const DatumBereich bereich(liesBereichsGrenze(vorkommen, name, muster, BereichsGrenze::ANFANG),
                                       liesBereichsGrenze(vorkommen, name, muster, BereichsGrenze::ENDE),
                                       logger_);
            // Comparing before adding keeps a range from meeting itself, and each pair is compared
            // once: the third range is checked against the first and the second.
            const bool ueberschneidet = bereich.ueberschneidetEinen(gesehen);
            gesehen.push_back(bereich);
            return ueberschneidet;
        });
    }));
}

date RegelBasis::erzeugeDatumAusZahlen(const RationalNumber& jahr, const RationalNumber& monat,
                                       const RationalNumber& tag) {
    // A combination that the calendar lacks, such as 30 February, makes the date constructor
    // throw.
    return {alsDatumsteil(jahr), alsDatumsteil(monat), alsDatumsteil(tag)};
}

date RegelBasis::erzeugeDatumAusTeilen(const RationalNumber& jahr, const RationalNumber& monat,
                                       const RationalNumber& a, const RationalNumber& b) {
    return erzeugeDatumAusZahlen(
        jahr, monat, RationalNumber(100) * RationalNumber(a.getGanzzahl()) + RationalNumber(b.getGanzzahl()));
}

} // namespace orvaskrules_18_0
