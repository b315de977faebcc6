#pragma once

#include "runtime/base/Daten.h"
#include "runtime/base/Ergebnis.h"
#include "runtime/base/ILogger.h"
#include "runtime/meta/zuordnung/Feldwerte.h"

#include <string>

// The caller's values, sink and logger as the rules of a source data kind see them. The adapters live for one
// request and own nothing of the caller's.

namespace orvaskrules_18_0 {

/// Forwards to a delegate or, without one, holds values of its own; never both.
class NarpDatenImpl : public IDaten {
public:
    explicit NarpDatenImpl(const IDaten* delegate = nullptr) : delegate_(delegate) {}

    std::string getWert(const IIdentifier& feld) const override;
    std::string getFeldSchluesselText(const IIdentifier& feld) const override;
    IDatenIterator* getIterator() const override;
    /// An instance keeps its first value. Throws std::runtime_error when there is a delegate.
    void addWert(const IIdentifier& feld, std::string wert) override;

    void setWerte(const Feldwerte& werte) { werte_ = werte; }
    bool hatDelegate() const { return delegate_ != nullptr; }

private:
    Feldwerte werte_;
    const IDaten* delegate_;
};

class NarpDatenIteratorImpl : public IDatenIterator {
public:
    explicit NarpDatenIteratorImpl(const Feldwerte& werte) : position_(werte.begin()), ende_(werte.end()) {}

    bool isValid() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier& getIdentifier() const override { return position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    Feldwerte::const_iterator position_;
    Feldwerte::const_iterator ende_;
};

/// Passes on every finding but those about a test identification number.
class NarpErgebnisImpl : public IErgebnis {
public:
    /// Requires a sink.
    explicit NarpErgebnisImpl(IErgebnis* ziel) : ziel_(ziel) {}

    void addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override;
    void addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override;
    int getAnzahlFehler(FehlerTyp typ) const override { return ziel_->getAnzahlFehler(typ); }

private:
    IErgebnis* ziel_;
};

} // namespace orvaskrules_18_0

/// Hands every line to the caller's logger, and answers the levels which that had at construction.
/// Without one it writes warnings and worse to the standard error stream.
class NarpLoggerImpl : public orvaskrules_18_0::ILogger {
public:
    explicit NarpLoggerImpl(ILogger* quelle = nullptr);

    void debug(const std::string& text) override { schreibe(&ILogger::debug, debug_, "DEBUG::", text); }
    void info(const std::string& text) override { schreibe(&ILogger::info, info_, "INFO::", text); }
    void trace(const std::string& text) override { schreibe(&ILogger::trace, trace_, "TRACE::", text); }
    void warn(const std::string& text) override { schreibe(&ILogger::warn, warn_, "WARN::", text); }
    void error(const std::string& text) override { schreibe(&ILogger::error, error_, "ERROR::", text); }
    void fatal(const std::string& text) override { schreibe(&ILogger::fatal, fatal_, "FATAL::", text); }
    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    using Stufe = void (ILogger::*)(const std::string&);

    void schreibe(Stufe stufe, bool aktiv, const char* praefix, const std::string& text);

    ILogger* quelle_;
    bool debug_ = false;
    bool info_ = false;
    bool trace_ = false;
    bool warn_ = true;
    bool error_ = true;
    bool fatal_ = true;
};
