#pragma once

#include <string>

namespace wuxo {

/// A sub-case: the kind of declaration, as a number and as its text.
class Unterfallart {
public:
    static constexpr int OHNE_NUMMER = -99;

    Unterfallart() = default;
    explicit Unterfallart(int nummer);
    /// A text that is no number is kept, with OHNE_NUMMER.
    explicit Unterfallart(const std::string& text);
    explicit Unterfallart(const char* text) : Unterfallart(std::string(text)) {}

    int getNummer() const { return nummer_; }
    const std::string& getText() const { return text_; }

    bool operator==(const Unterfallart&) const = default;

private:
    int nummer_ = OHNE_NUMMER;
    std::string text_ = "notset";
};

} // namespace wuxo
