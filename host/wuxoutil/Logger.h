#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wuxo::logger {

enum class Stufe { debug, info, warn, error, fatal, aus };

/// Receives each line whose level is on.
using Ausgabe = std::function<void(Stufe stufe, const std::string& loggerName, const std::string& text)>;

/// Enables `stufe` and the levels above it for all loggers. At first every level is off.
void setzeStufe(Stufe stufe);

/// An empty function restores the default, which writes to standard error.
void setzeAusgabe(Ausgabe ausgabe);

/// A line as the default output writes it, without the line feed: "WARN QRXlogger: text".
std::string formatiereZeile(Stufe stufe, const std::string& loggerName, const std::string& text);

/// A named logger. Traces are written at the debug level, marks at the info level.
class Logger {
public:
    /// The logger belongs to the host and lives as long as it. A host may answer null; this one never does.
    static Logger* getInstance(std::string_view name);

    explicit Logger(std::string_view name) : name_(name) {}
    virtual ~Logger();

    virtual void info(const std::string& text);
    virtual void debug(const std::string& text);
    virtual void error(const std::string& text);
    virtual void fatal(const std::string& text);
    virtual void warn(const std::string& text);

    virtual bool isDebugEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;

    virtual void methodEnter(const std::string& name);
    virtual void methodExit(const std::string& name);
    virtual void constructorEnter(const std::string& name);
    virtual void constructorExit(const std::string& name);
    virtual void destructorEnter(const std::string& name);
    virtual void destructorExit(const std::string& name);

    virtual void mark(const char* abschnitt, int abschnittStufe, const char* text, int textStufe);
    virtual void mark(const std::string& abschnitt, int abschnittStufe, const std::string& text,
                      int textStufe);

private:
    void schreibe(Stufe stufe, const std::string& text) const;

    std::string name_;
};

} // namespace wuxo::logger
