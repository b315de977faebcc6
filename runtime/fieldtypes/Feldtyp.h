#pragma once

#include <string>
#include <utility>

namespace orvaskrules_18_0 {

class IDefdatenSteuernummer;

/// The predefined field types, as the meta data name them.
namespace Feldtyp {
inline constexpr char EMail[] = "EMail";
inline constexpr char IDNr[] = "IDNr";
inline constexpr char IBAN[] = "IBAN";
inline constexpr char BIC[] = "BIC";
inline constexpr char Bundesfinanzamtsnummer[] = "Bundesfinanzamtsnummer";
inline constexpr char Laenderkuerzel[] = "Laenderkuerzel";
inline constexpr char UStIdNr[] = "UStIdNr";
inline constexpr char Steuernummer[] = "Steuernummer";
inline constexpr char Bundessteuernummer[] = "Bundessteuernummer";
inline constexpr char DATUM_TTMMJJ[] = "DATUM_TTMMJJ";
inline constexpr char DATUM_MMJJ[] = "DATUM_MMJJ";
} // namespace Feldtyp

/// A predefined type whose display form differs from its internal form.
class IFeldtypVordefiniert {
public:
    /// The converted value and an empty message, or the unchanged value and the reason.
    using Konvertierung = std::pair<std::string, std::string>;

    virtual ~IFeldtypVordefiniert() = default;
    virtual Konvertierung convertFromDarstellung(const std::string& wert,
                                                 const IDefdatenSteuernummer* defdaten) const = 0;
    virtual Konvertierung convertToDarstellung(const std::string& wert,
                                               const IDefdatenSteuernummer* defdaten) const = 0;
};

/// Explains the result codes of one type's `pruefe`. Every type numbers its codes in its own way, even the
/// one for a valid value.
class FeldtypVerifier {
public:
    virtual ~FeldtypVerifier() = default;

    virtual bool istGueltig(int code) const = 0;
    /// Leaves "$%1$" for the field. Null for a valid value.
    virtual const char* getMeldung(int code) const = 0;
    /// A FormalFehlerCode. Null for a valid value.
    virtual const char* getFehlercode(int code) const = 0;
};

/// What the verifiers have in common. `Typ` names its code for a valid value GUELTIG.
template <class Typ, const char* fehlercode>
class VerifierBasis : public FeldtypVerifier {
public:
    static const Typ& getInstanz() {
        static const Typ instanz{};
        return instanz;
    }

    bool istGueltig(int code) const final { return code == Typ::GUELTIG; }
    const char* getFehlercode(int code) const final { return istGueltig(code) ? nullptr : fehlercode; }
};

} // namespace orvaskrules_18_0
