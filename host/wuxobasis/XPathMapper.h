#pragma once

#include "host/wuxobasis/FeldSchluessel.h"

#include <string>
#include <vector>

namespace wuxo::common {

/// Pairs field instances with their XPaths in the host's data. Of two pairs that share a side, the first
/// counts.
class XPathMapper {
public:
    void addMapping(const FeldSchluessel& schluessel, const std::string& xpath);

    /// False for an unknown XPath; the key is then left alone.
    bool getFeldSchluessel(const std::string& xpath, FeldSchluessel& schluessel) const;
    /// Empty for an unknown key.
    std::string getXPath(const FeldSchluessel& schluessel) const;

private:
    struct Paar {
        FeldSchluessel schluessel;
        std::string xpath;
    };

    std::vector<Paar> paare_;
};

} // namespace wuxo::common
