#pragma once

#include "host/wuxoutil/Logger.h"
#include "runtime/base/ILogger.h"

namespace checkKafu2011 {

/// A logger of the host's as the runtime's logger. The host has no trace level: a trace is written as a debug
/// text, while isTraceEnabled() answers for the info level.
class QRXLoggerAdapter : public orvaskrules_18_0::ILogger {
public:
    /// Without a logger every level is off.
    explicit QRXLoggerAdapter(wuxo::logger::Logger* logger) : logger_(logger) {}

    void debug(const std::string& text) override {
        if (isDebugEnabled())
            logger_->debug(text);
    }
    void info(const std::string& text) override {
        if (isInfoEnabled())
            logger_->info(text);
    }
    void trace(const std::string& text) override { debug(text); }
    void warn(const std::string& text) override {
        if (isWarnEnabled())
            logger_->warn(text);
    }
    void error(const std::string& text) override {
        if (isErrorEnabled())
            logger_->error(text);
    }
    void fatal(const std::string& text) override {
        if (isFatalEnabled())
            logger_->fatal(text);
    }

    bool isDebugEnabled() const override { return logger_ && logger_->isDebugEnabled(); }
    bool isInfoEnabled() const override { return logger_ && logger_->isInfoEnabled(); }
    bool isTraceEnabled() const override { return isInfoEnabled(); }
    bool isWarnEnabled() const override { return logger_ && logger_->isWarnEnabled(); }
    bool isErrorEnabled() const override { return logger_ && logger_->isErrorEnabled(); }
    bool isFatalEnabled() const override { return logger_ && logger_->isFatalEnabled(); }

private:
    wuxo::logger::Logger* logger_;
};

} // namespace checkKafu2011
