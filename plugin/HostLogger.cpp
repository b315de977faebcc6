#include "plugin/HostLogger.h"

namespace checkKafu2011 {
namespace {

constexpr int MARKEN_STUFE = 99;

} // namespace

HostLogger::Spur::Spur(Logger* logger, const char* name, Schreiben eintritt, Schreiben austritt)
    : logger_(logger), name_(name), austritt_(austritt) {
    if (HostLogger(logger_).isDebugEnabled())
        (logger_->*eintritt)(name_);
}

void HostLogger::Spur::ende() const {
    if (HostLogger(logger_).isDebugEnabled())
        (logger_->*austritt_)(name_);
}

void HostLogger::mark(const char* abschnitt, const char* text) const {
    if (logger_)
        logger_->mark(abschnitt, MARKEN_STUFE, text, MARKEN_STUFE);
}

void HostLogger::mark(const std::string& abschnitt, const std::string& text) const {
    if (logger_)
        logger_->mark(abschnitt, MARKEN_STUFE, text, MARKEN_STUFE);
}

HostLogger::Spur HostLogger::methode(const char* name) const {
    return {logger_, name, &Logger::methodEnter, &Logger::methodExit};
}

HostLogger::Spur HostLogger::konstruktor(const char* name) const {
    return {logger_, name, &Logger::constructorEnter, &Logger::constructorExit};
}

void HostLogger::destruktor(const char* name) const noexcept {
    try {
        Spur(logger_, name, &Logger::destructorEnter, &Logger::destructorExit).ende();
    } catch (...) {
    }
}

} // namespace checkKafu2011
