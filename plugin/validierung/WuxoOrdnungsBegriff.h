#pragma once

#include "host/wuxobasis/ErklSteuerFall.h"

#include <cstddef>
#include <string>

namespace checkKafu2011 {

/// Gives a new case, which has no tax number yet, the key under which the tax office files it.
class WuxoOrdnungsBegriff {
public:
    virtual ~WuxoOrdnungsBegriff() = default;
    virtual void pruefe(wuxo::data::WuxoErklSteuerFall& fall, const std::string& vorsatzText,
                        const wuxo::Unterfallart& unterfallart,
                        const wuxo::Veranlagungszeitraum& zeitraum) const = 0;
};

/// The key is the tax office, four letters for the name, field 6000013 in two digits, and the header text.
class WuxoOrdnungsBegriffKafu : public WuxoOrdnungsBegriff {
public:
    void pruefe(wuxo::data::WuxoErklSteuerFall& fall, const std::string& vorsatzText,
                const wuxo::Unterfallart& unterfallart,
                const wuxo::Veranlagungszeitraum& zeitraum) const override;

    /// `laenge` letters for a name without the words that many companies share: its consonants, then its
    /// vowels from the end, then "X".
    static std::string normalisiereName(const std::string& name, std::size_t laenge);
};

} // namespace checkKafu2011
