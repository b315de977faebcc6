/*
 * Cuts, joins, replaces, parses and escapes 8-bit text, without keeping state between calls.
 * Trimming and parsing narrow views of the caller's text; a new string is made only for the
 * result. Both escaping functions offer each byte to haengeSteuerzeichenAn and append it
 * themselves only when that returns false. toLong and alsInt differ in what they tolerate: the
 * first takes the number at the start and clamps it, the second takes the whole text or nothing.
 */
#include "runtime/base/Texte.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace orvaskrules_18_0 {
namespace {

// Empty text, or text made up wholly of `zeichen`, gives npos. The min turns that into the length,
// so the result is empty where substr(npos) would throw.
std::string_view ohneAnfang(std::string_view text, std::string_view zeichen) {
    return text.substr(std::min(text.find_first_not_of(zeichen), text.size()));
}

std::string_view ohneEnde(std::string_view text, std::string_view zeichen) {
    // npos + 1 wraps to 0, so text with nothing to keep comes out empty.
    return text.substr(0, text.find_last_not_of(zeichen) + 1);
}

/// from_chars takes a minus sign but no plus sign.
std::string_view ohnePlus(std::string_view text) {
    // The digit check leaves "+-5" as it is; with the plus gone it would parse as -5.
    return text.size() > 1 && text[0] == '+' && istZiffer(text[1]) ? text.substr(1) : text;
}

bool istLeerzeichen(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

std::string_view umschrift(char zeichen) {
    static constexpr std::pair<char, std::string_view> umlaute[] = {
        {'\xC4', "Ae"}, {'\xD6', "Oe"}, {'\xDC', "Ue"}, {'\xE4', "ae"},
        {'\xF6', "oe"}, {'\xFC', "ue"}, {'\xDF', "ss"}};
    for (const auto& [umlaut, ersatz] : umlaute)
        if (umlaut == zeichen)
            return ersatz;
    return "_";
}

/// Appends the reference that stands for a control character; false, and nothing appended, for any other
/// byte.
bool haengeSteuerzeichenAn(std::string& ziel, char zeichen) {
    // Without the cast, a signed char would make the bytes from 0x80 up negative and so smaller
    // than 0x20.
    const auto code = static_cast<unsigned char>(zeichen);
    if (code >= 0x20 && code != 0x7F)
        return false;
    constexpr unsigned STEUERBILDER = 0x2400;
    const bool inXmlErlaubt = zeichen == '\t' || zeichen == '\n' || zeichen == '\r' || code == 0x7F;
    ziel += "&#";
    // 0x01 gives 0x2401, written as &#9217;, while a tab keeps its own code 9.
    ziel += std::to_string(inXmlErlaubt ? code : STEUERBILDER + code);
    ziel += ';';
    return true;
}

} // namespace

bool nurZiffern(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, istZiffer);
}

// Adds to `teile` without clearing it; empty text adds one empty piece. `text` must not point into
// an element of `teile`, because growing the vector may move that element.
void split(std::string_view text, char trenner, std::vector<std::string>& teile) {
    for (auto ende = text.find(trenner); ende != text.npos; ende = text.find(trenner)) {
        teile.emplace_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    teile.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, char trenner) {
    std::vector<std::string> teile;
    split(text, trenner, teile);
    return teile;
}

std::string join(const std::vector<std::string>& teile, char trenner) {
    return join(teile, std::string_view(&trenner, 1));
}

std::string join(const std::vector<std::string>& teile, std::string_view trenner) {
    std::string text;
    for (const std::string& teil : teile) {
        // Compares addresses, not contents: in {"x", "x"} the second piece still needs its
        // separator.
        if (&teil != &teile.front())
            text += trenner;
        text += teil;
    }
    return text;
}

std::string replaceAll(std::string text, std::string_view alt, std::string_view neu) {
    std::string_view rest = text;
    // find would report an empty `alt` at 0 each time, and the loop below would never advance.
    auto fund = alt.empty() ? rest.npos : rest.find(alt);
    if (fund == rest.npos)
        return text;

    std::string ergebnis;
    // `rest` is a view into `text`, so the result grows in a string of its own. "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (; fund != rest.npos; fund = rest.find(alt)) {
        ergebnis.append(rest.substr(0, fund)).append(neu);
        rest.remove_prefix(fund + alt.size());
    }
    ergebnis += rest;
    return ergebnis;
}

std::string replaceChar(std::string text, char alt, char neu) {
    std::ranges::replace(text, alt, neu);
    return text;
}

bool enthaelt(std::string_view text, std::string_view teil) {
    return text.find(teil) != text.npos;
}

bool startsWith(std::string_view text, std::string_view anfang) {
    return text.starts_with(anfang);
}

bool endsWith(std::string_view text, std::string_view ende) {
    return text.ends_with(ende);
}

std::string rtrim(std::string_view text, std::string_view zeichen) {
    return std::string(ohneEnde(text, zeichen));
}

std::string ltrim(std::string_view text, std::string_view zeichen) {
    return std::string(ohneAnfang(text, zeichen));
}

std::string trim(std::string_view text, std::string_view zeichen) {
    return ltrim(ohneEnde(text, zeichen), zeichen);
}

bool beginntMitLeerzeichen(std::string_view text) {
    return !text.empty() && istLeerzeichen(text.front());
}

bool endetMitLeerzeichen(std::string_view text) {
    return !text.empty() && istLeerzeichen(text.back());
}

bool isNull(std::string_view text) {
    return text.empty() || text == "null";
}

bool istLeerNachTrim(std::string_view text) {
    // Since no kind is tried twice, "\n \n" loses its line feeds but keeps the blank and counts as
    // not empty, while " \n " counts as empty.
    for (const std::string_view zeichen : {" ", "\t", "\n", "\r"})
        text = ohneAnfang(ohneEnde(text, zeichen), zeichen);
    return text.empty();
}

long toLong(std::string_view text) {
    using Grenzen = std::numeric_limits<std::int32_t>;
    text = ohnePlus(ohneAnfang(text, " \t\n\v\f\r"));
    std::int32_t zahl = 0;
    // Text without a number leaves `zahl` at 0, and "12abc" stops after 12. Out of range means
    // that digits were read, so front() has a character to look at.
    if (std::from_chars(text.data(), text.data() + text.size(), zahl).ec == std::errc::result_out_of_range)
        return text.front() == '-' ? Grenzen::min() : Grenzen::max();
    return zahl;
}

std::optional<int> alsInt(std::string_view text) {
    text = ohnePlus(text);
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // Unread characters count as failure, so "12a" and " 12" give nothing, and neither does a
    // number too large for int.
    if (fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return zahl;
}

int parseInt(std::string_view text) {
    if (const auto zahl = alsInt(text))
        return *zahl;
    throw boost::bad_lexical_cast();
}

std::string intToString(int zahl) {
    return std::to_string(zahl);
}

std::string ohneSteuerzeichen(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char zeichen : text)
        if (!haengeSteuerzeichenAn(ergebnis, zeichen))
            ergebnis += zeichen;
    return ergebnis;
}

std::string alsXmlAttribut(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char zeichen : text) {
        // Existing references are not recognised: running this on its own output turns "&amp;"
        // into "&amp;amp;".
        if (zeichen == '&')
            ergebnis += "&amp;";
        else if (zeichen == '<')
            ergebnis += "&lt;";
        else if (zeichen == '"')
            ergebnis += "&quot;";
        else if (!haengeSteuerzeichenAn(ergebnis, zeichen))
            ergebnis += zeichen;
    }
    return ergebnis;
}

std::string ersetzeUmlaute(std::string_view text) {
    std::string ergebnis;
    for (const char zeichen : text) {
        if (istZiffer(zeichen) || (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= 'a' && zeichen <= 'z'))
            ergebnis += zeichen;
        else
            ergebnis += umschrift(zeichen);
    }
    return ergebnis;
}

} // namespace orvaskrules_18_0
