/*
 * Supplies a single rule, 600035, which reports on field 6000016 when that mandatory entry is
 * missing, with Geltung::jederFall as its scope.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The name of the business.

namespace wuxo_77_2011 {

Regelzeilen regelnAllgemeineAngaben() {
    return {
        {"600035", "6000016", PflichtangabeFehlt{"6000016"},
         "Auf der Anlage KAFU muss eine Angabe im Feld 'Name/Gesellschaft/Gemeinschaft/Körperschaft' "
         "getätigt werden.",
         Geltung::jederFall},
    };
}

} // namespace wuxo_77_2011
