#pragma once

#include "runtime/base/ILogger.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace orvaskrules_18_0 {

class IDaten;
class IIdentifier;

/// An ILogger with the runtime's standard lines on top. Does not own the logger; without one it is silent.
class ValidationLogger final {
public:
    using Zeitstempel = boost::posix_time::ptime;

    explicit ValidationLogger(ILogger* logger) : logger_(logger) {}

    ILogger* getLogger() const { return logger_; }
    void setLogger(ILogger* logger) { logger_ = logger; }

    /// Both lines are written at info level, but only while the trace level is on.
    void logRegelNichtAusgewertet(const std::string& regel, const std::string& grund) const;
    void logRegelFeuert(const std::string& regel, const IIdentifier& feld, const IDaten& daten) const;

    void info(const std::string& text) const { schreibe(&ILogger::info, text); }
    void trace(const std::string& text) const { schreibe(&ILogger::trace, text); }
    void debug(const std::string& text) const { schreibe(&ILogger::debug, text); }
    void error(const std::string& text) const { schreibe(&ILogger::error, text); }
    void fatal(const std::string& text) const { schreibe(&ILogger::fatal, text); }
    void warn(const std::string& text) const { schreibe(&ILogger::warn, text); }

    bool isDebugEnabled() const { return logger_ && logger_->isDebugEnabled(); }
    bool isTraceEnabled() const { return logger_ && logger_->isTraceEnabled(); }
    bool isInfoEnabled() const { return logger_ && logger_->isInfoEnabled(); }
    bool isWarnEnabled() const { return logger_ && logger_->isWarnEnabled(); }
    bool isErrorEnabled() const { return logger_ && logger_->isErrorEnabled(); }
    bool isFatalEnabled() const { return logger_ && logger_->isFatalEnabled(); }

    /// Reads the clock only while the trace level is on; otherwise not_a_date_time.
    Zeitstempel getZeitstempel() const;
    /// The microseconds since `start`, at trace level.
    void logDauer(std::string_view text, const Zeitstempel& start) const;
    /// As logDauer, with the count in parentheses unless it is 1.
    void logDauerMitAnzahl(std::string_view text, int anzahl, const Zeitstempel& start) const;

private:
    void schreibe(void (ILogger::*stufe)(const std::string&), const std::string& text) const {
        if (logger_)
            (logger_->*stufe)(text);
    }

    ILogger* logger_;
};

} // namespace orvaskrules_18_0
