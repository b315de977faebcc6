#include "host/wuxobasis/KennzahlMetaInformation.h"

namespace wuxo::print {

unsigned long KennzahlHelper::getKorrigierteLfNrVordruck(const Unterfallart&, const Veranlagungszeitraum&,
                                                         const std::string&, unsigned long lfdNr,
                                                         const std::string&) {
    return lfdNr;
}

void KennzahlHelper::korrigiereKennzahlenZuordnung(const Unterfallart&, const Veranlagungszeitraum&,
                                                   const std::string&, unsigned long, unsigned long,
                                                   const std::string&, data::KennzahlMetaInformation&) {}

} // namespace wuxo::print
