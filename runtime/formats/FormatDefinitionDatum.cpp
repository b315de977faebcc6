#include "runtime/formats/FormatDefinitionDatum.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/formats/DarstellungsInformationIntern.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace orvaskrules_18_0 {

namespace {

using boost::gregorian::date;
using Befund = FormatDefinition::Befund;
using namespace FormalFehlerCode;

constexpr int ERSTES_JAHR = 1900;
constexpr int ERSTES_WIRTSCHAFTSJAHR = 1960;

constexpr char DATUM_UNGUELTIG[] = "Das Datum im Feld '$%1$' ist nicht gültig. (Erforderliches Format: %7).";
constexpr char DATUM_ZU_FRUEH[] =
    "Das Datum im Feld '$%1$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: %7).";
constexpr char BEREICH_UNGUELTIG[] =
    "Der Datumsbereich im Feld '$%1$' ist nicht gültig. (Erforderliches Format: %7).";
constexpr char BEREICH_ZU_FRUEH[] =
    "Datumsangaben für das Feld '$%1$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: %7).";
constexpr char BEREICH_VERKEHRT[] =
    "Der Datumsbereich im Feld '$%1$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: %7).";

/// In the order of TeilBekanntArt.
constexpr std::array TEILBEKANNT_NAMEN{"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};

std::optional<date> lies(const FormatiertesDatum& datum) {
    try {
        return parseDatumStreng(datum);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Befund> pruefeDatum(FormatiertesDatum datum, TeilBekanntArt art, bool mitWertpruefung) {
    if (art != TeilBekanntArt::BEKANNT) {
        if (!istParsebar(datum))
            return Befund{datumFormatFalsch, DATUM_UNGUELTIG};
        if (std::string meldung; !pruefeTeilbekanntesDatum(datum, art, meldung))
            return Befund{datumFalsch, meldung};
        std::vector<DatumTeil> ersetzt;
        ersetzeUnbekannteTeile(datum, ersetzt);
    }
    const std::optional<date> tag = lies(datum);
    if (!tag)
        return Befund{datumFormatFalsch, DATUM_UNGUELTIG};
    if (mitWertpruefung && tag->year() < ERSTES_JAHR)
        return Befund{datumFalsch, DATUM_ZU_FRUEH};
    return std::nullopt;
}

std::optional<Befund> pruefeWirtschaftsjahr(int anfang, int ende, int vz) {
    if (anfang < ERSTES_WIRTSCHAFTSJAHR)
        return Befund{datumBereichAnfangVor1960,
                      "Die Untergrenze für den Beginn des Wirtschaftsjahres ist das Jahr 1960."};
    if (vz != 0 && ende - 1 > vz)
        return Befund{
            datumBereichEndeNachVZPlusEins,
            "Die Obergrenze für das Ende des Wirtschaftsjahres ist das Ende des aktuellen Erhebungszeitraums (aktueller Veranlagungszeitraum + 1)."};
    if (ende - anfang > 1)
        return Befund{datumBereichUmfasstMehrAlsEinJahr,
                      "Das Wirtschaftsjahr kann maximal ein Jahr umfassen."};
    if (ende < anfang)
        return Befund{
            datumBereichEndeVorAnfang,
            "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das Wirtschaftsjahr beginnt."};
    return std::nullopt;
}

std::optional<Befund> pruefeZeitraum(const date& anfang, const date& ende) {
    if (anfang.year() < ERSTES_JAHR || ende.year() < ERSTES_JAHR)
        return Befund{datumBereichDatumFalsch, BEREICH_ZU_FRUEH};
    if (ende < anfang)
        return Befund{datumBereichNichtGueltig, BEREICH_VERKEHRT};
    return std::nullopt;
}

} // namespace

std::string erforderlichesFormat(std::string format) {
    static constexpr std::pair<std::string_view, std::string_view> SCHRITTE[] = {
        {"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"y", "J"}, {"M", "MM"}};
    for (const auto& [alt, neu] : SCHRITTE)
        format = replaceAll(std::move(format), alt, neu);
    return format;
}

// A date

FormatDefinitionDatum::FormatDefinitionDatum(const FormatBeschreibungDatum* beschreibung)
    : FormatDefinitionDatum(beschreibung->format, beschreibung->mitWertpruefung,
                            beschreibung->teilBekanntArt) {}

FormatDefinitionDatum::FormatDefinitionDatum(std::string_view format, bool mitWertpruefung,
                                             TeilBekanntArt teilBekanntArt)
    : format_(format), mitWertpruefung_(mitWertpruefung), teilBekanntArt_(teilBekanntArt) {
    setzeFormatParameter("Datum", format_);
    if (const auto index = static_cast<std::size_t>(teilBekanntArt); index < TEILBEKANNT_NAMEN.size())
        setzeParameter(KEY_TeilBekanntArt, std::string(TEILBEKANNT_NAMEN[index]));
}

void FormatDefinitionDatum::setzeFormatParameter(std::string_view feldtyp, const std::string& format) {
    const int laenge = static_cast<int>(format.size());
    setzeTypUndLaengen(feldtyp, laenge, laenge);
    setzeParameter(KEY_Format, replaceChar(replaceChar(format, 'd', 'T'), 'y', 'J'));
}

std::string FormatDefinitionDatum::ersetzeFormatPlatzhalter(const char* text,
                                                            const std::string& format) const {
    return replaceAll(text, "%7", format);
}

FormatiertesDatum FormatDefinitionDatum::vervollstaendige(const std::string& wert,
                                                          const Umgebung& umgebung) const {
    FormatiertesDatum datum{wert, umgebung.darstellung.getDarstellungsFormat(format_)};
    if (umgebung.darstellung.hatAbschliessendenPunkt(format_))
        gleicheTrennerAn(datum);
    if (hatTagUndMonatOhneJahr(format_))
        ergaenzeJahr(datum, umgebung.vzFuerDatumsErgaenzung);
    return datum;
}

std::optional<Befund> FormatDefinitionDatum::pruefe(const std::string& wert, const Umgebung& umgebung) const {
    protokolliereBeginn(umgebung.logger, "Datum", wert);
    auto befund = pruefeDatum(vervollstaendige(wert, umgebung), teilBekanntArt_, mitWertpruefung_);
    if (befund) {
        const std::string format = umgebung.darstellung.getDarstellungsFormat(format_);
        befund->meldung = ersetzeFormatPlatzhalter(befund->meldung.c_str(), erforderlichesFormat(format));
        protokolliereScheitern(umgebung.logger, "Datum");
    }
    return befund;
}

std::string FormatDefinitionDatum::convert(const std::string& wert,
                                           const DarstellungsInformationIntern& darstellung,
                                           bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return wert;
    return zurDarstellung ? darstellung.konvertiereDatumZurDarstellung(wert, format_, istTeilBekannt())
                          : darstellung.konvertiereDatumVonDarstellung(wert, format_, istTeilBekannt());
}

// A range of dates

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatBeschreibungDatumBereich* beschreibung)
    : FormatDefinitionDatum(beschreibung->format, beschreibung->mitWertpruefung, TeilBekanntArt::BEKANNT),
      bereichTrenner_(beschreibung->bereichTrenner) {
    setzeFormatParameter("DatumBereich", getFormat() + bereichTrenner_ + getFormat());
    setzeParameter(KEY_TeilBekanntArt, {});
}

std::optional<Befund> FormatDefinitionDatumBereich::pruefe(const std::string& wert,
                                                           const Umgebung& umgebung) const {
    protokolliereBeginn(umgebung.logger, "DatumBereich", wert);
    const std::string trenner = umgebung.darstellung.getDatumBereichTrenner(bereichTrenner_);
    const bool hatTrenner = enthaelt(wert, trenner);
    auto befund = hatTrenner ? pruefeDaten(wert, trenner, umgebung)
                             : Befund{datumBereichTrennerFehlt, BEREICH_UNGUELTIG};
    if (befund) {
        const std::string format = umgebung.darstellung.getDarstellungsFormat(getFormat());
        befund->meldung = ersetzeFormatPlatzhalter(befund->meldung.c_str(),
                                                   erforderlichesFormat(format + trenner + format));
        if (hatTrenner)
            protokolliereScheitern(umgebung.logger, "DatumsBereich");
    }
    return befund;
}

std::optional<Befund> FormatDefinitionDatumBereich::pruefeDaten(const std::string& wert,
                                                                const std::string& trenner,
                                                                const Umgebung& umgebung) const {
    std::vector<std::string> haelften;
    teileDatumBereich(wert, trenner, haelften);
    const std::optional<date> anfang = lies(vervollstaendige(haelften[0], umgebung));
    const std::optional<date> ende = lies(vervollstaendige(haelften[1], umgebung));
    if (!anfang || !ende)
        return Befund{datumBereichFormatFalsch, BEREICH_UNGUELTIG};
    if (!mitWertpruefung())
        return std::nullopt;
    if (umgebung.hostBasiert && getFormat() == "yyyy")
        return pruefeWirtschaftsjahr(anfang->year(), ende->year(), umgebung.vzFuerDatumsErgaenzung);
    return pruefeZeitraum(*anfang, *ende);
}

std::string FormatDefinitionDatumBereich::convert(const std::string& wert,
                                                  const DarstellungsInformationIntern& darstellung,
                                                  bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return wert;
    return zurDarstellung
               ? darstellung.konvertiereDatumBereichZurDarstellung(wert, getFormat(), bereichTrenner_)
               : darstellung.konvertiereDatumBereichVonDarstellung(wert, getFormat(), bereichTrenner_);
}

} // namespace orvaskrules_18_0
