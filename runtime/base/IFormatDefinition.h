#pragma once

#include <boost/any.hpp>

#include <string>

namespace orvaskrules_18_0 {

class DarstellungsInformation;
class DarstellungsInformationIntern;
class IDefdatenSteuernummer;
class IIdentifier;
class ValidationLogger;
struct IMetaDataValidierung;

enum class FormatTyp { ZAHL, STRING, DATUM, DATUM_BEREICH, JA, JA_NEIN, OBJECT };

enum class FormatErgebnis : unsigned {
    GUELTIG,
    UNGUELTIG,
    /// The finding is reported, and the rules see the value all the same.
    GUELTIG_MIT_BEFUND
};

/// One display format: checks a value formally and converts it. Immutable once it is built.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Sets `fehlercode` and `meldung` unless the answer is GUELTIG; the message leaves "$%1$" for the field.
    /// No value makes it throw. `defdatenSteuernummer` may be null, unless `darstellung` asks for tax numbers
    /// to be converted: a tax number's format then throws std::runtime_error.
    virtual FormatErgebnis validiere(const std::string& wert, const IIdentifier& identifier,
                                     std::string& fehlercode,
                                     const DarstellungsInformationIntern& darstellung, std::string& meldung,
                                     const IDefdatenSteuernummer* defdatenSteuernummer,
                                     const ValidationLogger& logger, bool hostBasiert,
                                     int vzFuerDatumsErgaenzung) const = 0;

    /// A parameter of the format; empty for a key that it does not know. Valid as long as the definition.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;

    /// The display text of zero; empty for every format but a number.
    virtual std::string getNullwert(const IMetaDataValidierung& metaDaten,
                                    const DarstellungsInformation& darstellung) const = 0;

    virtual FormatTyp getTyp() const = 0;

    /// From the internal form to the display form, or back. Expects a valid value.
    virtual std::string convert(const std::string& wert, const DarstellungsInformationIntern& /*darstellung*/,
                                bool /*zurDarstellung*/,
                                const IDefdatenSteuernummer* /*defdatenSteuernummer*/) const {
        return wert;
    }
};

} // namespace orvaskrules_18_0
