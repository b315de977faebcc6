#include "runtime/formats/DatumDarstellung.h"

#include "runtime/base/Texte.h"
#include "runtime/formats/DarstellungsSchluessel.h"

#include <algorithm>
#include <utility>

namespace orvaskrules_18_0 {

namespace {

using Ungueltig = UngueltigeDarstellungsInformationException;

std::vector<DatumTeil> leseReihenfolge(const DarstellungsInformation& darstellung) {
    const auto text = leseEinstellung(darstellung, DarstellungsSchluessel::DatumReihenfolge);
    if (!text)
        return {};
    if (!std::ranges::is_permutation(*text, std::string_view("TMJ")))
        throw Ungueltig("Ungueltige Reihenfolge '" + *text + "' fuer Datumsbestandteile.");
    std::vector<DatumTeil> reihenfolge;
    for (const char zeichen : *text)
        reihenfolge.push_back(DatumTeil::ausReihenfolgeZeichen(zeichen));
    return reihenfolge;
}

bool leseNullenOptional(const DarstellungsInformation& darstellung) {
    const std::string text =
        leseEinstellung(darstellung, DarstellungsSchluessel::DatumNullenOptional).value_or("n");
    if (text != "j" && text != "n")
        throw Ungueltig("Schlüssel 'DatumNullenOptional' hat unzulässigen Wert '" + text + "'");
    return text == "j";
}

int laenge(const std::string& text) {
    return static_cast<int>(text.size());
}

} // namespace

DatumDarstellung::DatumDarstellung(const DarstellungsInformation& darstellung, int vzFuerDatumsErgaenzung)
    : trenner_(leseEinstellung(darstellung, DarstellungsSchluessel::DatumTrenner)),
      bereichTrenner_(leseEinstellung(darstellung, DarstellungsSchluessel::DatumBereichTrenner)),
      reihenfolge_(leseReihenfolge(darstellung)),
      nullenOptional_(leseNullenOptional(darstellung)),
      vzFuerDatumsErgaenzung_(vzFuerDatumsErgaenzung) {
    pruefeTrenner();
}

void DatumDarstellung::pruefeTrenner() const {
    if (trenner_ == " ")
        throw Ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
    if (trenner_ && trenner_->size() > 1)
        throw Ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + *trenner_ + "')");
    if (bereichTrenner_ && bereichTrenner_->size() != 1)
        throw Ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    const bool mitReihenfolge = !reihenfolge_.empty();
    if (trenner_.has_value() != mitReihenfolge || bereichTrenner_.has_value() != mitReihenfolge)
        throw Ungueltig(
            "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "
            "ein Wert spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden.");
    if (nullenOptional_ && (!trenner_ || trenner_->empty()))
        throw Ungueltig("DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert.");
    if (trenner_ && trenner_ == bereichTrenner_)
        throw Ungueltig("DatumTrenner und DatumBereichTrenner müssen verschieden sein.");
}

std::string DatumDarstellung::getDarstellungsFormat(const std::string& format) const {
    if (!trenner_)
        return format;
    const std::size_t stellen = nullenOptional_ ? 1 : 2;
    std::vector<std::string> teile;
    for (const DatumTeil& teil : reihenfolge_)
        if (teil.istEnthaltenIn(format))
            teile.emplace_back(teil == DatumTeil::JAHR ? 4 : stellen, teil.kennung);
    return join(teile, *trenner_);
}

std::string DatumDarstellung::getBereichTrenner(const std::string& feldTrenner) const {
    return bereichTrenner_.value_or(feldTrenner);
}

bool DatumDarstellung::hatAbschliessendenPunkt(const std::string& format) const {
    return trenner_ == "." && hatTagUndMonatOhneJahr(format) &&
           (reihenfolge_.front() == DatumTeil::TAG || reihenfolge_.back() == DatumTeil::MONAT);
}

std::string DatumDarstellung::konvertiereDatum(FormatiertesDatum datum, const std::string& zielFormat,
                                               bool teilbekannt) const {
    std::vector<DatumTeil> unbekannt;
    if (teilbekannt)
        ersetzeUnbekannteTeile(datum, unbekannt);
    // Where a digit serves as the separator, the last digit of the value is not a trailing one.
    if (!nurZiffern(ermittleTrenner(datum.format)))
        gleicheTrennerAn(datum);
    if (hatTagUndMonatOhneJahr(datum.format))
        ergaenzeJahr(datum, vzFuerDatumsErgaenzung_);

    FormatiertesDatum ergebnis{formatiereDatum(erzeugeDatum(datum), zielFormat), zielFormat};
    setzeNullwerte(ergebnis, unbekannt);
    return std::move(ergebnis.wert);
}

std::string DatumDarstellung::konvertiereZurDarstellung(const std::string& wert, const std::string& format,
                                                        bool teilbekannt) const {
    return konvertiereDatum({wert, format}, getDarstellungsFormat(format), teilbekannt);
}

std::string DatumDarstellung::konvertiereVonDarstellung(const std::string& wert, const std::string& format,
                                                        bool teilbekannt) const {
    return konvertiereDatum({wert, getDarstellungsFormat(format)}, format, teilbekannt);
}

std::string DatumDarstellung::konvertiereBereichZurDarstellung(const std::string& wert,
                                                               const std::string& format,
                                                               const std::string& feldTrenner) const {
    std::vector<std::string> haelften;
    teileDatumBereich(wert, feldTrenner, haelften);
    for (std::string& haelfte : haelften)
        haelfte = konvertiereZurDarstellung(haelfte, format, false);
    return join(haelften, getBereichTrenner(feldTrenner));
}

std::string DatumDarstellung::konvertiereBereichVonDarstellung(const std::string& wert,
                                                               const std::string& format,
                                                               const std::string& feldTrenner) const {
    std::vector<std::string> haelften;
    teileDatumBereich(wert, getBereichTrenner(feldTrenner), haelften);
    for (std::string& haelfte : haelften)
        haelfte = konvertiereVonDarstellung(haelfte, format, false);
    return join(haelften, feldTrenner);
}

int DatumDarstellung::getMinLaenge(const std::string& format) const {
    return laenge(getDarstellungsFormat(format));
}

int DatumDarstellung::getMaxLaenge(const std::string& format) const {
    std::string laengstes = getDarstellungsFormat(format);
    if (hatAbschliessendenPunkt(laengstes))
        laengstes += '.';
    for (const std::string_view zweistellig : {"dd", "MM"})
        if (!enthaelt(laengstes, zweistellig))
            laengstes = replaceAll(std::move(laengstes), zweistellig.substr(1), zweistellig);
    return laenge(laengstes);
}

int DatumDarstellung::getMinLaengeBereich(const std::string& format, const std::string& feldTrenner) const {
    return laenge(getBereichTrenner(feldTrenner)) + 2 * getMinLaenge(format);
}

int DatumDarstellung::getMaxLaengeBereich(const std::string& format, const std::string& feldTrenner) const {
    return laenge(getBereichTrenner(feldTrenner)) + 2 * getMaxLaenge(format);
}

} // namespace orvaskrules_18_0
