#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for 8-bit text. They compare byte by byte and never consult a locale: the locale is the host's.

#ifndef __clang__
static_assert(std::string_view("ä") == "\xE4", "Texts are Windows-1252: compile with -fexec-charset=CP1252.");
#endif

namespace orvaskrules_18_0 {

constexpr bool istZiffer(char zeichen) {
    return zeichen >= '0' && zeichen <= '9';
}

/// Requires istZiffer(ziffer).
constexpr int ziffernWert(char ziffer) {
    return ziffer - '0';
}

/// True when the text is not empty and holds nothing but the digits 0 to 9.
bool nurZiffern(std::string_view text);

/// Appends the pieces between the separators, empty ones too: n separators give n + 1 pieces.
void split(std::string_view text, char trenner, std::vector<std::string>& teile);
std::vector<std::string> split(std::string_view text, char trenner);

std::string join(const std::vector<std::string>& teile, char trenner);
std::string join(const std::vector<std::string>& teile, std::string_view trenner);

/// Replaces from left to right and does not search the inserted text. An empty `alt` changes nothing.
std::string replaceAll(std::string text, std::string_view alt, std::string_view neu);
std::string replaceChar(std::string text, char alt, char neu);

bool enthaelt(std::string_view text, std::string_view teil);
bool startsWith(std::string_view text, std::string_view anfang);
bool endsWith(std::string_view text, std::string_view ende);

/// `zeichen` is the set of characters to remove.
std::string rtrim(std::string_view text, std::string_view zeichen);
std::string ltrim(std::string_view text, std::string_view zeichen);
std::string trim(std::string_view text, std::string_view zeichen);

/// A tab counts as a blank. False for the empty text.
bool beginntMitLeerzeichen(std::string_view text);
bool endetMitLeerzeichen(std::string_view text);

/// True for "null" and for the empty text.
bool isNull(std::string_view text);

/// Trims blanks, then tabs, line feeds and carriage returns, each kind once and in this order.
bool istLeerNachTrim(std::string_view text);

/// The decimal number at the start of the text, after white space and an optional sign; 0 when there is none.
/// A number beyond 32 bits gives the nearest limit, on every platform.
long toLong(std::string_view text);

/// The whole text as a decimal int with an optional sign, or nothing.
std::optional<int> alsInt(std::string_view text);

/// As alsInt, but throws boost::bad_lexical_cast.
int parseInt(std::string_view text);

std::string intToString(int zahl);

/// Spells out umlauts and sharp s; whatever else is no ASCII letter or digit becomes "_".
std::string ersetzeUmlaute(std::string_view text);

/// The text with each control character (0x00 to 0x1F, and 0x7F) written as a character reference, so that a
/// text of the case can neither begin a new line of a log nor reach it raw. Tab, line feed, carriage return
/// and 0x7F become &#9;, &#10;, &#13; and &#127;. XML 1.0 cannot hold the other control characters even as a
/// reference, so each becomes the reference of its picture among Unicode's control pictures, U+2400 plus its
/// code: &#9216; for NUL up to &#9247; for 0x1F. Every other byte stays as it is.
std::string ohneSteuerzeichen(std::string_view text);

/// As ohneSteuerzeichen, and &, < and " become &amp;, &lt; and &quot;: for any bytes, the result is the
/// well-formed text of an XML 1.0 attribute between double quotes, on one line.
std::string alsXmlAttribut(std::string_view text);

} // namespace orvaskrules_18_0
