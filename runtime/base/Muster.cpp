/*
 * Compiles a pattern once into a shared, constant Boost.Xpressive regex and matches whole texts
 * against it, either for a yes or no or for the captured groups.
 */
#include "runtime/base/Muster.h"

#include <boost/xpressive/xpressive_dynamic.hpp>

#include <locale>

namespace orvaskrules_18_0 {

namespace xpressive = boost::xpressive;

struct Muster::Ausdruck {
    xpressive::cregex regex;
};

Muster::Muster(std::string_view ausdruck) {
    xpressive::cregex_compiler compiler;
    // The locale has to be set before compile, which resolves the character classes with it.
    compiler.imbue(std::locale::classic());
    ausdruck_ = std::make_shared<Ausdruck>(
        compiler.compile(ausdruck.data(), ausdruck.size(), xpressive::regex_constants::ECMAScript));
}

std::optional<std::vector<std::string>> Muster::gruppen(std::string_view text) const {
    xpressive::cmatch treffer;
    if (!ausdruck_ ||
        !xpressive::regex_match(text.data(), text.data() + text.size(), treffer, ausdruck_->regex))
        return std::nullopt;
    // Sub-match 0 is the whole text and is skipped, so a pattern without groups gives an empty
    // vector, not nullopt.
    return std::vector<std::string>(treffer.begin() + 1, treffer.end());
}

bool passtZuMuster(std::string_view text, const Muster& muster) {
    return muster.ausdruck_ &&
           xpressive::regex_match(text.data(), text.data() + text.size(), muster.ausdruck_->regex);
}

} // namespace orvaskrules_18_0
