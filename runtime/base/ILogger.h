/*
 * Defines the logging interface and an implementation that discards everything. Callers first ask
 * the query of a level and then pass the finished text to the method of the same level; LoggerImpl
 * answers false throughout, so callers that ask skip building the text.
 */
#pragma once

#include <string>

namespace orvaskrules_18_0 {

/// Ask whether a level is enabled before building a text for it.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;
    // Each level is asked for separately; nothing here makes one level imply another.
    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

/// Writes nothing and has every level off.
class LoggerImpl : public ILogger {
public:
    // The caller's std::string is still built before this empty body runs, so only the query
    // beforehand saves that cost. A subclass that writes a level must override its query as well.
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

} // namespace orvaskrules_18_0
