/*
 * Converts between UTF-8 and Windows-1252, with one table for both directions. ausUtf8 throws for
 * what the code page lacks, whereas nachUtf8 accepts every byte and turns the unassigned ones into
 * U+FFFD. Such a byte therefore does not survive the way there and back.
 */
#include "apps/kafu-check/Windows1252.h"

#include <boost/locale/utf.hpp>

#include <array>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace kafu_check {
namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;

constexpr char32_t ERSATZZEICHEN = 0xFFFD;
constexpr std::size_t ERSTER_SONDERCODE = 0x80;

/// The codes 0x80 to 0x9F, where the code page differs from Latin-1. Five of them are not assigned.
constexpr std::u32string_view SONDERZEICHEN = U"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
// The position in the table is the code minus 0x80, so a lost or extra character would shift all
// that follow.
static_assert(SONDERZEICHEN.size() == 32);

bool istWieLatin1(char32_t zeichen) {
    return zeichen < ERSTER_SONDERCODE ||
           (zeichen >= ERSTER_SONDERCODE + SONDERZEICHEN.size() && zeichen <= 0xFF);
}

char codeVon(char32_t zeichen) {
    if (istWieLatin1(zeichen))
        return static_cast<char>(zeichen);
    // U+FFFD only marks the gaps in the table; without the test it would be found at position 1
    // and become 0x81. The euro sign at position 0 becomes 0x80.
    if (const auto position = SONDERZEICHEN.find(zeichen);
        zeichen != ERSATZZEICHEN && position != SONDERZEICHEN.npos)
        return static_cast<char>(ERSTER_SONDERCODE + position);

    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(zeichen));
    throw std::invalid_argument(std::string("the character ") + name.data() + " is not in Windows-1252");
}

} // namespace

std::string ausUtf8(std::string_view utf8) {
    std::string text;
    for (auto position = utf8.begin(); position != utf8.end();)
        text += codeVon(Utf8::decode_valid(position));
    return text;
}

std::string nachUtf8(std::string_view text) {
    std::string utf8;
    for (const char zeichen : text) {
        const char32_t code = static_cast<unsigned char>(zeichen);
        Utf8::encode(istWieLatin1(code) ? code : SONDERZEICHEN[code - ERSTER_SONDERCODE],
                     std::back_inserter(utf8));
    }
    return utf8;
}

} // namespace kafu_check
