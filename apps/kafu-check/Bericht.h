#pragma once

#include "host/wuxobasis/ErklSteuerFall.h"
#include "host/wuxobasis/PruefErgebnis.h"

#include <string>

namespace kafu_check {

/// A case after its validation.
struct Pruefung {
    const std::string& datei;
    int status;
    const wuxo::data::WuxoErklSteuerFall& fall;
    const wuxo::WuxoPruefErgebnis& ergebnis;
};

/// A line for each finding, then the verdict; in UTF-8.
std::string berichtFuerMenschen(const Pruefung& pruefung);

/// One line.
std::string berichtAlsJson(const Pruefung& pruefung);

} // namespace kafu_check
