#include "host/wuxoutil/Texte.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace wuxo::wuxoutil {
namespace {

// The two cases of a letter stand at the same position.
constexpr std::string_view KLEIN = "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ";
constexpr std::string_view GROSS = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ";
static_assert(KLEIN.size() == GROSS.size());

std::string uebersetze(std::string text, std::string_view von, std::string_view nach) {
    for (char& zeichen : text)
        if (const auto position = von.find(zeichen); position != std::string_view::npos)
            zeichen = nach[position];
    return text;
}

std::optional<int> alsZahl(const std::string& text) {
    int zahl = 0;
    const char* const ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, zahl);
    return fehler == std::errc() && rest == ende ? std::optional(zahl) : std::nullopt;
}

} // namespace

std::string int2String(int zahl) {
    return std::to_string(zahl);
}

std::string long2String(long zahl) {
    return std::to_string(zahl);
}

std::string size2String(std::size_t zahl) {
    return std::to_string(zahl);
}

bool isNumeric(const std::string& text) {
    return alsZahl(text).has_value();
}

int string2Int(const std::string& text) {
    if (const auto zahl = alsZahl(text))
        return *zahl;
    throw std::invalid_argument("Keine Zahl: '" + text + "'");
}

int string2IntAlt(const std::string& text) {
    return alsZahl(text).value_or(0);
}

std::string formatNumeric(const std::string& text, std::size_t breite) {
    std::string ergebnis = text;
    if (text.size() < breite)
        ergebnis.insert(text.starts_with('-') ? 1 : 0, breite - text.size(), '0');
    return ergebnis;
}

std::string formatRight(const std::string& text, std::size_t breite, char fuellzeichen) {
    std::string ergebnis = text;
    ergebnis.resize(std::max(text.size(), breite), fuellzeichen);
    return ergebnis;
}

std::string toupper(const std::string& text) {
    return uebersetze(text, KLEIN, GROSS);
}

std::string tolower(const std::string& text) {
    return uebersetze(text, GROSS, KLEIN);
}

std::string removeSpecialChars(const std::string& text, char zeichen) {
    std::string ergebnis = text;
    std::erase(ergebnis, zeichen);
    return ergebnis;
}

std::string replacePattern(const std::string& text, const std::string& muster, const std::string& ersatz) {
    return boost::algorithm::replace_all_copy(text, muster, ersatz);
}

std::string reverse(const std::string& text) {
    return {text.rbegin(), text.rend()};
}

std::size_t findSteuerzeichen(const std::string& text, bool auchZeilenumbruch) {
    const auto fund = std::ranges::find_if(text, [&](unsigned char code) {
        if (code == '\n' || code == '\r')
            return auchZeilenumbruch;
        return code < 0x20 || (code >= 0x7F && code <= 0xA0);
    });
    return fund == text.end() ? std::string::npos : static_cast<std::size_t>(fund - text.begin());
}

} // namespace wuxo::wuxoutil
