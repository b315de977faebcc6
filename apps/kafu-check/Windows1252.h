#pragma once

#include <string>
#include <string_view>

// Files and output are UTF-8; the host and the plug-in speak Windows-1252.

namespace kafu_check {

/// Requires valid UTF-8. Throws std::invalid_argument for a character that the code page lacks.
std::string ausUtf8(std::string_view utf8);

std::string nachUtf8(std::string_view text);

} // namespace kafu_check
