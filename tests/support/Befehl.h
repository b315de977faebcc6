#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace testhilfen {

struct BefehlsErgebnis {
    /// -1 when a signal ended the command.
    int status;
    std::string ausgabe;
};

/// Runs a line of the shell and keeps its standard output.
inline BefehlsErgebnis fuehreAus(const std::string& befehl) {
    std::FILE* const leitung = popen(befehl.c_str(), "r");
    if (!leitung)
        throw std::runtime_error("cannot run " + befehl);
    std::string ausgabe;
    for (int zeichen = 0; (zeichen = std::fgetc(leitung)) != EOF;)
        ausgabe += static_cast<char>(zeichen);
    const int status = pclose(leitung);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ausgabe};
}

} // namespace testhilfen
