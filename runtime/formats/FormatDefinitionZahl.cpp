#include "runtime/formats/FormatDefinitionZahl.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/formats/DarstellungsInformationIntern.h"
#include "runtime/formats/ZahlMeldungen.h"

#include <algorithm>
#include <compare>
#include <tuple>
#include <utility>

namespace orvaskrules_18_0 {

namespace {

using namespace FormalFehlerCode;

/// A decimal number as it is written. Points into the text.
struct Ziffern {
    bool plus = false;
    bool minus = false;
    std::string_view vorkomma;
    /// Empty when there is no decimal separator.
    std::string_view nachkomma;
    bool istNull = true;
    /// The text is an optional sign, digits, and optionally the separator with more digits.
    bool wohlgeformt = false;
};

Ziffern lies(std::string_view text, char trenner) {
    Ziffern zahl;
    const auto ueberliest = [&text](char zeichen) {
        const bool gefunden = text.starts_with(zeichen);
        text.remove_prefix(gefunden ? 1 : 0);
        return gefunden;
    };
    const auto liesZiffern = [&] {
        std::size_t anzahl = 0;
        for (; anzahl < text.size() && istZiffer(text[anzahl]); ++anzahl)
            zahl.istNull &= text[anzahl] == '0';
        return std::exchange(text, text.substr(anzahl)).substr(0, anzahl);
    };

    zahl.plus = ueberliest('+');
    zahl.minus = !zahl.plus && ueberliest('-');
    zahl.vorkomma = liesZiffern();
    const bool mitTrenner = ueberliest(trenner);
    zahl.nachkomma = liesZiffern();
    zahl.wohlgeformt = text.empty() && !zahl.vorkomma.empty() && !(mitTrenner && zahl.nachkomma.empty());
    return zahl;
}

/// Orders magnitudes: without the zeros that do not count, digits compare as texts do.
auto betrag(const Ziffern& zahl) {
    const std::string_view ganze =
        zahl.vorkomma.substr(std::min(zahl.vorkomma.find_first_not_of('0'), zahl.vorkomma.size()));
    return std::tuple(ganze.size(), ganze,
                      zahl.nachkomma.substr(0, zahl.nachkomma.find_last_not_of('0') + 1));
}

/// A limit may be written with either separator.
std::strong_ordering vergleiche(const Ziffern& zahl, std::string_view grenzwert) {
    const Ziffern grenze = lies(grenzwert, enthaelt(grenzwert, ".") ? '.' : ',');
    const auto istNegativ = [](const Ziffern& z) { return z.minus && !z.istNull; };
    if (istNegativ(zahl) != istNegativ(grenze))
        return istNegativ(zahl) ? std::strong_ordering::less : std::strong_ordering::greater;
    return istNegativ(zahl) ? betrag(grenze) <=> betrag(zahl) : betrag(zahl) <=> betrag(grenze);
}

bool passtAnzahlNachkommastellen(std::size_t anzahl, const FormatBeschreibungZahl& format) {
    if (format.maxNachkommastellen > 0)
        return std::cmp_greater_equal(anzahl, format.nachkommastellen) &&
               std::cmp_less_equal(anzahl, format.maxNachkommastellen);
    if (format.nachkommastellen > 0 && format.maxNachkommastellen == KEINE_VORGABE)
        return std::cmp_equal(anzahl, format.nachkommastellen);
    return true;
}

/// The code of the first rule that the value breaks, or null. Callers see the order of the rules.
const char* findeFehler(std::string_view wert, const FormatBeschreibungZahl& format, char trenner) {
    const Ziffern zahl = lies(wert, trenner);
    if (!zahl.wohlgeformt)
        return zahlHatUngueltigeZeichen;
    if (zahl.plus)
        return zahlMitPlus;
    if (format.pruefMaxLaenge == KEINE_VORGABE &&
        std::cmp_greater(zahl.vorkomma.size() + zahl.nachkomma.size(), MAX_STELLIGKEIT))
        return stelligkeitZuLang;

    const bool verboteneNull = zahl.istNull && !format.nullErlaubt;
    if (zahl.minus && format.vorzeichen && zahl.istNull && format.nullErlaubt)
        return zahlNullEnthaeltVorzeichen;
    if (zahl.minus && !format.vorzeichen)
        return verboteneNull && format.geldBetrag ? zahlIstNull : zahlMitVorzeichen;

    if (format.nachkommastellen == 0 && format.maxNachkommastellen <= 0 && !zahl.nachkomma.empty())
        return zahlHatDezimalTrenner;
    if (format.nachkommastellen > 0 && zahl.nachkomma.empty())
        return zahlOhneDezimalTrenner;
    if (!passtAnzahlNachkommastellen(zahl.nachkomma.size(), format))
        return zahlFalscheAnzahlNachkommastellen;
    if (format.vorkommastellen >= 0 && std::cmp_greater(zahl.vorkomma.size(), format.vorkommastellen))
        return zahlZuvieleVorkommastellen;

    if (verboteneNull)
        return zahlIstNull;
    if (!format.fuehrendeNullen && zahl.vorkomma.size() > 1 && zahl.vorkomma[0] == '0')
        return zahlHatFuehrendeNullen;

    if (std::cmp_less(wert.size(), format.pruefMinLaenge))
        return zahlZuKurz;
    if (format.pruefMaxLaenge != KEINE_VORGABE && std::cmp_greater(wert.size(), format.pruefMaxLaenge))
        return zahlZuLang;
    if (!format.minWert.empty() && std::is_lt(vergleiche(zahl, format.minWert)))
        return zahlZuKlein;
    if (!format.maxWert.empty() && std::is_gt(vergleiche(zahl, format.maxWert)))
        return zahlZuGross;
    return nullptr;
}

const char* feldtyp(const FormatBeschreibungZahl& beschreibung) {
    if (!beschreibung.geldBetrag)
        return "Zahl";
    return beschreibung.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

} // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatBeschreibungZahl* beschreibung)
    : minWert_(beschreibung->minWert), maxWert_(beschreibung->maxWert), format_(*beschreibung) {
    format_.minWert = minWert_;
    format_.maxWert = maxWert_;

    const int nachkommastellen = format_.nachkommastellen == KEINE_VORGABE ? 0 : format_.nachkommastellen;
    if (format_.maxNachkommastellen > 0)
        format_.nachkommastellen = nachkommastellen;

    setzeTypUndLaengen(feldtyp(*beschreibung), format_.minLaenge, format_.maxLaenge);
    if (format_.vorkommastellen != KEINE_VORGABE)
        setzeParameter(KEY_Vorkommastellen, format_.vorkommastellen);
    setzeParameter(KEY_Nachkommastellen, nachkommastellen);
    setzeParameter(KEY_MaxNachkommastellen, format_.maxNachkommastellen == KEINE_VORGABE
                                                ? nachkommastellen
                                                : format_.maxNachkommastellen);
    setzeParameter(KEY_NullErlaubt, format_.nullErlaubt);
    setzeParameter(KEY_FuehrendeNullen, format_.fuehrendeNullen);
    setzeParameter(KEY_Vorzeichen, format_.vorzeichen);
}

std::optional<FormatDefinition::Befund> FormatDefinitionZahl::pruefe(const std::string& wert,
                                                                     const Umgebung& umgebung) const {
    protokolliereBeginn(umgebung.logger, "Zahl", wert);
    const char trenner = umgebung.darstellung.getDezimalTrenner();
    if (const char* fehlercode = findeFehler(wert, format_, trenner))
        return Befund{fehlercode, erzeugeZahlMeldung(fehlercode, format_, trenner)};
    return std::nullopt;
}

std::string FormatDefinitionZahl::getNullwert(const IMetaDataValidierung& metaDaten,
                                              const DarstellungsInformation& darstellung) const {
    std::string nullwert = "0";
    if (format_.nachkommastellen > 0) {
        const DarstellungsInformationIntern intern(metaDaten.getDezimaltrenner(), darstellung,
                                                   metaDaten.getVZFuerDatumsErgaenzung());
        nullwert += intern.getDezimalTrenner();
        nullwert.append(static_cast<std::size_t>(format_.nachkommastellen), '0');
    }
    return nullwert;
}

std::string FormatDefinitionZahl::convert(const std::string& wert,
                                          const DarstellungsInformationIntern& darstellung,
                                          bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (!darstellung.isDezimalTrennerGesetzt())
        return wert;
    const char intern = darstellung.getStandardDezimalTrenner();
    const char angezeigt = darstellung.getDezimalTrenner();
    return zurDarstellung ? replaceChar(wert, intern, angezeigt) : replaceChar(wert, angezeigt, intern);
}

} // namespace orvaskrules_18_0
