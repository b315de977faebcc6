/*
 * Raises the errors for contradictory metadata tables under one common opening sentence, so that
 * callers supply only the reason.
 */
#include "runtime/meta/Tabellen.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

void wirfTabellenFehler(const std::string& grund) {
    throw std::runtime_error("Fehler bei der Erzeugung der Metadaten. " + grund);
}

void wirfVerweisFehler(std::string_view eintrag, const std::string& fehlend) {
    wirfTabellenFehler("Zum Eintrag '" + std::string(eintrag) + "' fehlt " + fehlend + ".");
}

} // namespace orvaskrules_18_0
