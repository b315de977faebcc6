#pragma once

#include "host/wuxoutil/Logger.h"

#include <string>
#include <vector>

namespace testhilfen {

/// Turns the host's loggers on for as long as it lives, and keeps their lines: "DEBUG QRXlogger: ->
/// validate()".
class HostProtokoll {
public:
    using Stufe = wuxo::logger::Stufe;

    explicit HostProtokoll(Stufe schwelle = Stufe::debug) {
        wuxo::logger::setzeStufe(schwelle);
        wuxo::logger::setzeAusgabe([this](Stufe stufe, const std::string& name, const std::string& text) {
            zeilen.push_back(wuxo::logger::formatiereZeile(stufe, name, text));
        });
    }
    HostProtokoll(const HostProtokoll&) = delete;
    HostProtokoll& operator=(const HostProtokoll&) = delete;
    ~HostProtokoll() {
        wuxo::logger::setzeStufe(Stufe::aus);
        wuxo::logger::setzeAusgabe({});
    }

    std::vector<std::string> zeilen;
};

} // namespace testhilfen
