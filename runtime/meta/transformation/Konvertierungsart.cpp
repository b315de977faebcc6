/*
 * Translates between Konvertierungsart values and their names. Both directions scan the same
 * table, NAMEN, so an added kind needs one entry there to be readable and printable. Parsing folds
 * the case of the given text, while printing returns the table's spelling. A kind or a text
 * without an entry ends in std::runtime_error.
 */
#include "runtime/meta/transformation/Konvertierungsart.h"

#include <algorithm>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

struct ArtName {
    Konvertierungsart art;
    std::string_view name;
};

using enum Konvertierungsart;

constexpr ArtName NAMEN[] = {
    {RUNDEN, "RUNDEN"},
    {AUFRUNDEN, "AUFRUNDEN"},
    {ABRUNDEN, "ABRUNDEN"},
    {TRUNCATE, "TRUNCATE"},
    {VORZEICHEN_WECHSEL, "VORZEICHEN_WECHSEL"},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, "ABRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, "RUNDEN_UND_VORZEICHEN_WECHSEL"},
    {WERTE_ZUORDNUNG, "WERTE_ZUORDNUNG"},
    {KONSTANTE_ZUORDNUNG, "KONSTANTE_ZUORDNUNG"},
    {NONE, "NONE"},
};

// Folds ASCII letters alone and does not depend on the locale; umlauts and other bytes pass
// unchanged.
char grossbuchstabe(char zeichen) {
    return zeichen >= 'a' && zeichen <= 'z' ? static_cast<char>(zeichen - 'a' + 'A') : zeichen;
}

} // namespace

Konvertierungsart parseKonvertierungsart(std::string_view text) {
    if (text.empty())
        return NONE;
    // The folding is applied to the text and not to the table's name, so "Runden" matches RUNDEN,
    // but a table entry with lower-case letters could never match.
    for (const auto& [art, name] : NAMEN)
        if (std::ranges::equal(text, name, {}, grossbuchstabe))
            return art;
    throw std::runtime_error("Die Konvertierungsart '" + std::string(text) + "' wird nicht unterstützt.");
}

std::string konvertierungsartToString(Konvertierungsart art) {
    const auto eintrag = std::ranges::find(NAMEN, art, &ArtName::art);
    if (eintrag == std::end(NAMEN))
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    return std::string(eintrag->name);
}

} // namespace orvaskrules_18_0
