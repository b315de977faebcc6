/*
 * Builds the exceptions with which the rules report trouble; the constructors put the German
 * message together and hand it to std::runtime_error. So what() yields the bare message, while
 * getText() adds the rule set kept in three private strings. The exceptions for the error limit
 * and for an unknown key stand outside OrvaskRulesException, so a handler for that class does not
 * catch them.
 */
#include "runtime/base/Exceptions.h"

namespace orvaskrules_18_0 {

OrvaskRulesException::OrvaskRulesException(const std::string& applikation,
                                           const std::string& veranlagungsjahr, const std::string& datenart,
                                           const std::string& meldung)
    : std::runtime_error(meldung),
      applikation_(applikation),
      veranlagungsjahr_(veranlagungsjahr),
      datenart_(datenart) {}

std::string OrvaskRulesException::getText() const {
    return "Fehler für Applikation <" + applikation_ + "> Datenart <" + datenart_ + "> Veranlagungsjahr <" +
           veranlagungsjahr_ + ">: " + what();
}

FeldInRegelMengeNichtDefiniertException::FeldInRegelMengeNichtDefiniertException(
    const std::string& feld, const std::string& applikation, const std::string& veranlagungsjahr,
    const std::string& datenart)
    : ValidatorException(applikation, veranlagungsjahr, datenart,
                         "Feld <" + feld + "> in Regelmenge nicht definiert"),
      feld_(feld) {}

MaximaleAnzahlFehlerErreichtException::MaximaleAnzahlFehlerErreichtException()
    : std::runtime_error("OrvaskRules: maximale Anzahl Fehler erreicht.") {}

// Only the key enters the message. The element is stored as a bare pointer, neither read nor owned
// here.
SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const MetaEntity* element)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(schluessel),
      element_(element) {}

} // namespace orvaskrules_18_0
