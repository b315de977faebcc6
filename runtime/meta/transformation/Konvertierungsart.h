#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace orvaskrules_18_0 {

/// How a value is converted on its way into another field. Rounding is to a whole number, and comes before a
/// change of sign.
enum class Konvertierungsart {
    RUNDEN,
    AUFRUNDEN,
    ABRUNDEN,
    /// Cuts a text to the target's maximum length.
    TRUNCATE,
    VORZEICHEN_WECHSEL,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL,
    RUNDEN_UND_VORZEICHEN_WECHSEL,
    /// Maps the value through the source field's table for the target.
    WERTE_ZUORDNUNG,
    /// The result is the parameter.
    KONSTANTE_ZUORDNUNG,
    /// Adapts the value only where the target's type requires it.
    NONE
};

/// Ignores case; the empty text is NONE. Throws std::runtime_error for a text that names no kind.
Konvertierungsart parseKonvertierungsart(std::string_view text);

/// Throws std::runtime_error for a value outside the enumeration.
std::string konvertierungsartToString(Konvertierungsart art);

class KonvertierungsInformation {
public:
    explicit KonvertierungsInformation(Konvertierungsart art, std::string parameter = {})
        : art_(art), parameter_(std::move(parameter)) {}
    explicit KonvertierungsInformation(std::string konstante)
        : KonvertierungsInformation(Konvertierungsart::KONSTANTE_ZUORDNUNG, std::move(konstante)) {}

    Konvertierungsart getArt() const { return art_; }
    const std::string& getParameter() const { return parameter_; }

private:
    Konvertierungsart art_;
    std::string parameter_;
};

} // namespace orvaskrules_18_0
