/*
 * Turns field list text into identifiers, from the whole list through its items down to the
 * indices of one item. An item that does not parse ends the call with an exception.
 */
#include "runtime/meta/zuordnung/Feldliste.h"

#include "runtime/base/Texte.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

[[noreturn]] void wirfUngueltig(std::string_view item) {
    throw std::runtime_error("Ungültiger Eintrag '" + std::string(item) + "' in einer Feldliste.");
}

} // namespace

IdentifierImpl parseIdentifier(std::string_view item) {
    const std::size_t klammer = item.find('[');
    // A '[' that is found and a ']' at the end make the item at least klammer + 2 long, so the
    // length below cannot wrap. For `6000601[1,2]` klammer is 7 and the size 12, which cuts out 3
    // characters, `1,2`.
    if (klammer == 0 || klammer == std::string_view::npos || !item.ends_with(']'))
        wirfUngueltig(item);

    std::vector<int> indices;
    for (const std::string& text : split(item.substr(klammer + 1, item.size() - klammer - 2), ',')) {
        const std::optional<int> index = alsInt(text);
        if (!index || *index < 0)
            wirfUngueltig(item);
        indices.push_back(*index);
    }
    return {std::string(item.substr(0, klammer)), std::move(indices), KEIN_USB};
}

void parseFeldListe(std::string_view text, std::vector<IdentifierImpl>& felder) {
    if (text.empty())
        return;
    // Items collect here first, so that a throw halfway leaves felder untouched.
    std::vector<IdentifierImpl> gelesen;
    for (const std::string& item : split(text, ';'))
        gelesen.push_back(parseIdentifier(item));
    felder.insert(felder.end(), gelesen.begin(), gelesen.end());
}

void parseIdentifierListe(std::string_view text, std::vector<const IIdentifier*>& liste) {
    std::vector<IdentifierImpl> felder;
    parseFeldListe(text, felder);
    // With the room reserved, push_back cannot fail and lose a fresh clone.
    liste.reserve(liste.size() + felder.size());
    for (const IdentifierImpl& feld : felder)
        liste.push_back(feld.clone());
}

} // namespace orvaskrules_18_0
