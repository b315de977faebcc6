/*
 * Keeps pairs of field keys and XPaths in a list and searches it from the front in either
 * direction.
 */
#include "host/wuxobasis/XPathMapper.h"

#include <algorithm>

namespace wuxo::common {

void XPathMapper::addMapping(const FeldSchluessel& schluessel, const std::string& xpath) {
    // Duplicates are not rejected; the search stops at the earlier pair, so a later one cannot
    // replace it.
    paare_.push_back({schluessel, xpath});
}

bool XPathMapper::getFeldSchluessel(const std::string& xpath, FeldSchluessel& schluessel) const {
    const auto paar = std::ranges::find(paare_, xpath, &Paar::xpath);
    if (paar == paare_.end())
        return false;
    schluessel = paar->schluessel;
    return true;
}

std::string XPathMapper::getXPath(const FeldSchluessel& schluessel) const {
    const auto paar = std::ranges::find(paare_, schluessel, &Paar::schluessel);
    return paar == paare_.end() ? "" : paar->xpath;
}

} // namespace wuxo::common
