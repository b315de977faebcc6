#include "runtime/formats/FormatDefinition.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/base/ValidationLogger.h"

#include <utility>

namespace orvaskrules_18_0 {

FormatErgebnis
FormatDefinition::validiere(const std::string& wert, const IIdentifier&, std::string& fehlercode,
                            const DarstellungsInformationIntern& darstellung, std::string& meldung,
                            const IDefdatenSteuernummer* defdatenSteuernummer, const ValidationLogger& logger,
                            bool hostBasiert, int vzFuerDatumsErgaenzung) const {
    auto befund =
        pruefe(wert, {darstellung, defdatenSteuernummer, logger, hostBasiert, vzFuerDatumsErgaenzung});
    if (!befund)
        return FormatErgebnis::GUELTIG;
    fehlercode = befund->fehlercode;
    meldung = std::move(befund->meldung);
    return befund->ergebnis;
}

const boost::any& FormatDefinition::getWert(const std::string& schluessel) const {
    const auto parameter = parameter_.find(schluessel);
    return parameter != parameter_.end() ? parameter->second : leer_;
}

std::string FormatDefinition::getNullwert(const IMetaDataValidierung&, const DarstellungsInformation&) const {
    return {};
}

void FormatDefinition::setzeParameter(std::string_view schluessel, boost::any wert) {
    parameter_[schluessel] = std::move(wert);
}

void FormatDefinition::setzeTypUndLaengen(std::string_view feldtyp, int minLaenge, int maxLaenge) {
    setzeParameter(KEY_Feldtyp, std::string(feldtyp));
    setzeParameter(KEY_MinLaenge, minLaenge);
    setzeParameter(KEY_MaxLaenge, maxLaenge);
}

std::optional<FormatDefinition::Befund> FormatDefinition::pruefeTextLaenge(std::string_view wert,
                                                                           int minLaenge, int maxLaenge) {
    if (std::cmp_less(wert.size(), minLaenge))
        return Befund{FormalFehlerCode::stringZuKurz,
                      replaceAll("Das Feld '$%1$' muss mindestens %6 Zeichen enthalten.", "%6",
                                 intToString(minLaenge))};
    if (maxLaenge >= 1 && std::cmp_greater(wert.size(), maxLaenge))
        return Befund{
            FormalFehlerCode::stringZuLang,
            replaceAll("Das Feld '$%1$' darf maximal %7 Zeichen enthalten.", "%7", intToString(maxLaenge))};
    return std::nullopt;
}

void FormatDefinition::protokolliereBeginn(const ValidationLogger& logger, const char* art,
                                           const std::string& wert) {
    if (logger.isDebugEnabled())
        logger.debug(std::string("Validiere ") + art + " <" + ohneSteuerzeichen(wert) + "> .");
}

void FormatDefinition::protokolliereScheitern(const ValidationLogger& logger, const char* art) {
    if (logger.isDebugEnabled())
        logger.debug(std::string("Formatpruefung fuer ") + art + " scheiterte.");
}

} // namespace orvaskrules_18_0
