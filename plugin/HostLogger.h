#pragma once

#include "host/wuxoutil/Logger.h"
#include "runtime/base/Texte.h"

#include <concepts>
#include <string>
#include <string_view>

namespace checkKafu2011 {

/// The plug-in's way to a logger of the host's, which may be missing. It tests the level, and joins a text
/// from its pieces (texts, integers and texts of the case) only when that is on.
class HostLogger {
    using Logger = wuxo::logger::Logger;
    using Schreiben = void (Logger::*)(const std::string&);

public:
    /// An entry trace that has been written. An exception or an early return leaves it without its exit
    /// trace.
    class [[nodiscard]] Spur {
    public:
        void ende() const;

    private:
        friend class HostLogger;
        Spur(Logger* logger, const char* name, Schreiben eintritt, Schreiben austritt);

        Logger* logger_;
        const char* name_;
        Schreiben austritt_;
    };

    /// A piece that may hold text of the case: its control characters are written as references
    /// (ohneSteuerzeichen), so that it can neither begin a new line of the log nor reach it raw.
    struct AusDemFall {
        std::string_view text;
    };

    explicit HostLogger(std::string_view name) : logger_(Logger::getInstance(name)) {}
    explicit HostLogger(Logger* logger) : logger_(logger) {}

    /// Null when the host has no logger of the name.
    Logger* get() const { return logger_; }

    bool isDebugEnabled() const { return logger_ && logger_->isDebugEnabled(); }

    void debug(const auto&... teile) const {
        if (isDebugEnabled())
            logger_->debug(verbinde(teile...));
    }
    void warn(const auto&... teile) const {
        if (logger_ && logger_->isWarnEnabled())
            logger_->warn(verbinde(teile...));
    }
    void error(const auto&... teile) const {
        if (logger_ && logger_->isErrorEnabled())
            logger_->error(verbinde(teile...));
    }

    /// A section mark; the host decides whether it is written.
    void mark(const char* abschnitt, const char* text) const;
    void mark(const std::string& abschnitt, const std::string& text) const;

    /// `const auto spur = logger.methode("validate()"); ... spur.ende();`
    Spur methode(const char* name) const;
    Spur konstruktor(const char* name) const;
    /// Writes both traces. A logger that throws loses them, since a destructor cannot pass that on.
    void destruktor(const char* name) const noexcept;

private:
    static void haengeAn(std::string& text, std::string_view teil) { text += teil; }
    static void haengeAn(std::string& text, std::integral auto zahl) { text += std::to_string(zahl); }
    static void haengeAn(std::string& text, AusDemFall teil) {
        text += orvaskrules_18_0::ohneSteuerzeichen(teil.text);
    }

    static std::string verbinde(const auto&... teile) {
        std::string text;
        (haengeAn(text, teile), ...);
        return text;
    }

    Logger* logger_;
};

} // namespace checkKafu2011
