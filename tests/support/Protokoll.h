#pragma once

#include "runtime/base/ILogger.h"

#include <string>
#include <vector>

namespace testhilfen {

/// A logger that keeps its lines, each behind its level: "INFO Starte alleRegeln".
class Protokoll : public orvaskrules_18_0::ILogger {
public:
    enum Stufe { TRACE, DEBUG, INFO, WARN, ERROR, FATAL, AUS };

    /// Enables `stufe` and the levels above it.
    explicit Protokoll(Stufe stufe = TRACE) : stufe_(stufe) {}

    void debug(const std::string& text) override { schreibe(DEBUG, "DEBUG " + text); }
    void info(const std::string& text) override { schreibe(INFO, "INFO " + text); }
    void trace(const std::string& text) override { schreibe(TRACE, "TRACE " + text); }
    void warn(const std::string& text) override { schreibe(WARN, "WARN " + text); }
    void error(const std::string& text) override { schreibe(ERROR, "ERROR " + text); }
    void fatal(const std::string& text) override { schreibe(FATAL, "FATAL " + text); }
    bool isDebugEnabled() const override { return stufe_ <= DEBUG; }
    bool isInfoEnabled() const override { return stufe_ <= INFO; }
    bool isTraceEnabled() const override { return stufe_ <= TRACE; }
    bool isWarnEnabled() const override { return stufe_ <= WARN; }
    bool isErrorEnabled() const override { return stufe_ <= ERROR; }
    bool isFatalEnabled() const override { return stufe_ <= FATAL; }

    std::vector<std::string> zeilen;

private:
    void schreibe(Stufe stufe, std::string zeile) {
        if (stufe_ <= stufe)
            zeilen.push_back(std::move(zeile));
    }

    Stufe stufe_;
};

} // namespace testhilfen
