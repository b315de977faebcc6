#include "runtime/formats/DarstellungsInformationIntern.h"

#include <algorithm>
#include <string_view>

namespace orvaskrules_18_0 {

namespace {

using namespace DarstellungsSchluessel;

constexpr std::string_view ERLAUBTE_SCHLUESSEL[] = {DezimalTrenner,
                                                    WertWahr,
                                                    WertFalsch,
                                                    DatumTrenner,
                                                    DatumBereichTrenner,
                                                    DatumNullenOptional,
                                                    DatumReihenfolge,
                                                    KonvertiereEnumerationen,
                                                    KonvertiereSteuernummer};

void pruefeSchluessel(const DarstellungsInformation& darstellung) {
    for (const auto& eintrag : darstellung) {
        const std::string& schluessel = eintrag.first.first;
        if (std::ranges::count(ERLAUBTE_SCHLUESSEL, schluessel) == 0)
            throw UngueltigeDarstellungsInformationException("Ungueltiger Schluessel '" + schluessel +
                                                             "' in Darstellungsinformation verwendet.");
    }
}

} // namespace

DarstellungsInformationIntern::DarstellungsInformationIntern(char standardDezimalTrenner,
                                                             const DarstellungsInformation& darstellung,
                                                             int vzFuerDatumsErgaenzung)
    : datum_(darstellung, vzFuerDatumsErgaenzung),
      ohneEinstellungen_(darstellung.empty()),
      konvertiereSteuernummer_(leseEinstellung(darstellung, KonvertiereSteuernummer) == "j"),
      konvertiereEnumerationen_(leseEinstellung(darstellung, KonvertiereEnumerationen) == "j"),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner),
      wertWahr_(leseEinstellung(darstellung, WertWahr).value_or(NICHT_ANGEGEBEN)),
      wertFalsch_(leseEinstellung(darstellung, WertFalsch).value_or(NICHT_ANGEGEBEN)) {
    pruefeSchluessel(darstellung);
    if (const auto trenner = leseEinstellung(darstellung, DezimalTrenner)) {
        if (trenner != "." && trenner != ",")
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + *trenner +
                                                             "' in Darstellungsinformation.");
        dezimalTrenner_ = trenner->front();
        dezimalTrennerGesetzt_ = true;
    }
}

std::string DarstellungsInformationIntern::getDarstellungsFormat(const std::string& format) const {
    return datum_.getDarstellungsFormat(format);
}

std::string DarstellungsInformationIntern::getDatumBereichTrenner(const std::string& feldTrenner) const {
    return datum_.getBereichTrenner(feldTrenner);
}

bool DarstellungsInformationIntern::hatAbschliessendenPunkt(const std::string& format) const {
    return datum_.hatAbschliessendenPunkt(format);
}

std::string DarstellungsInformationIntern::konvertiereDatumZurDarstellung(const std::string& wert,
                                                                          const std::string& format,
                                                                          bool teilbekannt) const {
    return ohneEinstellungen_ ? wert : datum_.konvertiereZurDarstellung(wert, format, teilbekannt);
}

std::string DarstellungsInformationIntern::konvertiereDatumVonDarstellung(const std::string& wert,
                                                                          const std::string& format,
                                                                          bool teilbekannt) const {
    return ohneEinstellungen_ ? wert : datum_.konvertiereVonDarstellung(wert, format, teilbekannt);
}

std::string DarstellungsInformationIntern::konvertiereDatumBereichZurDarstellung(
    const std::string& wert, const std::string& format, const std::string& feldTrenner) const {
    return ohneEinstellungen_ ? wert : datum_.konvertiereBereichZurDarstellung(wert, format, feldTrenner);
}

std::string DarstellungsInformationIntern::konvertiereDatumBereichVonDarstellung(
    const std::string& wert, const std::string& format, const std::string& feldTrenner) const {
    return ohneEinstellungen_ ? wert : datum_.konvertiereBereichVonDarstellung(wert, format, feldTrenner);
}

int DarstellungsInformationIntern::getMinLaengeDatum(const std::string& format) const {
    return datum_.getMinLaenge(format);
}

int DarstellungsInformationIntern::getMaxLaengeDatum(const std::string& format) const {
    return datum_.getMaxLaenge(format);
}

int DarstellungsInformationIntern::getMinLaengeDatumBereich(const std::string& format,
                                                            const std::string& feldTrenner) const {
    return datum_.getMinLaengeBereich(format, feldTrenner);
}

int DarstellungsInformationIntern::getMaxLaengeDatumBereich(const std::string& format,
                                                            const std::string& feldTrenner) const {
    return datum_.getMaxLaengeBereich(format, feldTrenner);
}

} // namespace orvaskrules_18_0
