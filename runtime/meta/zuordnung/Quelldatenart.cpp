/*
 * Keeps the process-wide register of source data kinds and enters providers under the name that
 * their first interface reports.
 */
#include "runtime/meta/zuordnung/Quelldatenart.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

Quelldatenartregister& getQuelldatenartregister() {
    // Built on the first call, so registrations during static initialisation find it ready.
    static Quelldatenartregister quelldatenarten;
    return quelldatenarten;
}

void registriere(IQuelldatenartZuordnungen* zuordnungen, IQuelldatenartRegelwerk* regelwerk) {
    if (!zuordnungen || !regelwerk)
        throw std::runtime_error("Eine Quelldatenart muss mit Zuordnungen und Regelwerk registriert werden.");
    getQuelldatenartregister().try_emplace(zuordnungen->getName(), zuordnungen, regelwerk);
}

} // namespace orvaskrules_18_0
