#pragma once

#include <stdexcept>
#include <string>

namespace orvaskrules_18_0 {

class MetaEntity;

/// A failure that knows the rule set in which it happened.
class OrvaskRulesException : public std::runtime_error {
public:
    OrvaskRulesException(const std::string& applikation, const std::string& veranlagungsjahr,
                         const std::string& datenart, const std::string& meldung);

    /// what(), preceded by the application, the data kind and the year.
    virtual std::string getText() const;

private:
    std::string applikation_;
    std::string veranlagungsjahr_;
    std::string datenart_;
};

class ValidatorException : public OrvaskRulesException {
public:
    using OrvaskRulesException::OrvaskRulesException;
};

class FeldInRegelMengeNichtDefiniertException : public ValidatorException {
public:
    FeldInRegelMengeNichtDefiniertException(const std::string& feld, const std::string& applikation,
                                            const std::string& veranlagungsjahr, const std::string& datenart);

    const std::string& getFeld() const { return feld_; }

private:
    std::string feld_;
};

/// The orderly early end of the rules. Every rule lets it pass, and the driver keeps the findings so far.
class MaximaleAnzahlFehlerErreichtException : public std::runtime_error {
public:
    MaximaleAnzahlFehlerErreichtException();
};

class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* element);

    const std::string& getSchluessel() const { return schluessel_; }
    /// Valid only while that attribute store lives.
    const MetaEntity* getElement() const { return element_; }

private:
    std::string schluessel_;
    const MetaEntity* element_;
};

} // namespace orvaskrules_18_0
