#pragma once

#include <cstddef>
#include <string>

// The host's text functions, for Windows-1252.

namespace wuxo::wuxoutil {

std::string int2String(int zahl);
std::string long2String(long zahl);
std::string size2String(std::size_t zahl);

/// True for digits with an optional "-" in front that fit an int.
bool isNumeric(const std::string& text);
/// Throws std::invalid_argument unless isNumeric(text).
int string2Int(const std::string& text);
/// As string2Int, but 0 for a text that is no number.
int string2IntAlt(const std::string& text);

/// Fills with zeros in front, behind a "-". A longer text stays whole.
std::string formatNumeric(const std::string& text, std::size_t breite);
/// Fills on the right. A longer text stays whole.
std::string formatRight(const std::string& text, std::size_t breite, char fuellzeichen);

/// Both know every letter of the code page that has two cases; sharp s stays.
std::string toupper(const std::string& text);
std::string tolower(const std::string& text);

std::string removeSpecialChars(const std::string& text, char zeichen);
/// Replaces from left to right and does not search the inserted text. `muster` is taken literally.
std::string replacePattern(const std::string& text, const std::string& muster, const std::string& ersatz);
std::string reverse(const std::string& text);

/// The position of the first character that a filing may not hold, or std::string::npos.
/// Line feed and carriage return count as such only with `auchZeilenumbruch`.
std::size_t findSteuerzeichen(const std::string& text, bool auchZeilenumbruch);

} // namespace wuxo::wuxoutil
