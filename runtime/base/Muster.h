#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvaskrules_18_0 {

/// A compiled regular expression in Boost.Xpressive's default syntax, independent of the global locale.
/// Compiling is expensive and copying is cheap: keep one as a member or as a function-local static.
///
/// A repeated single character (`[0-9]+`) is matched in a loop, but a repeated group (`(ab)+`) by recursion:
/// bound the length of a text before matching it against such a pattern.
class Muster {
public:
    /// Holds no expression and matches nothing.
    Muster() = default;
    /// Throws boost::xpressive::regex_error, a std::runtime_error.
    explicit Muster(std::string_view ausdruck);

    /// What the groups 1 to n captured, when the whole text matches.
    std::optional<std::vector<std::string>> gruppen(std::string_view text) const;

    friend bool passtZuMuster(std::string_view text, const Muster& muster);

private:
    struct Ausdruck;
    std::shared_ptr<const Ausdruck> ausdruck_;
};

/// True when the whole text matches.
bool passtZuMuster(std::string_view text, const Muster& muster);

} // namespace orvaskrules_18_0
