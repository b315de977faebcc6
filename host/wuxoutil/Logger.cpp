#include "host/wuxoutil/Logger.h"

#include <array>
#include <cstdio>
#include <map>
#include <utility>

namespace wuxo::logger {
namespace {

constinit Stufe schwelle = Stufe::aus;

bool istAn(Stufe stufe) {
    return stufe >= schwelle;
}

Ausgabe& eigeneAusgabe() {
    static Ausgabe ausgabe;
    return ausgabe;
}

} // namespace

void setzeStufe(Stufe stufe) {
    schwelle = stufe;
}

void setzeAusgabe(Ausgabe ausgabe) {
    eigeneAusgabe() = std::move(ausgabe);
}

std::string formatiereZeile(Stufe stufe, const std::string& loggerName, const std::string& text) {
    static constexpr std::array NAMEN{"DEBUG ", "INFO ", "WARN ", "ERROR ", "FATAL "};
    return NAMEN.at(static_cast<std::size_t>(stufe)) + loggerName + ": " + text;
}

Logger* Logger::getInstance(std::string_view name) {
    static std::map<std::string, Logger, std::less<>> alle;
    auto eintrag = alle.find(name);
    if (eintrag == alle.end())
        eintrag = alle.emplace(name, name).first;
    return &eintrag->second;
}

Logger::~Logger() = default;

void Logger::schreibe(Stufe stufe, const std::string& text) const {
    if (!istAn(stufe))
        return;
    if (const Ausgabe& ausgabe = eigeneAusgabe()) {
        ausgabe(stufe, name_, text);
        return;
    }
    const std::string zeile = formatiereZeile(stufe, name_, text) + '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
}

void Logger::info(const std::string& text) {
    schreibe(Stufe::info, text);
}
void Logger::debug(const std::string& text) {
    schreibe(Stufe::debug, text);
}
void Logger::error(const std::string& text) {
    schreibe(Stufe::error, text);
}
void Logger::fatal(const std::string& text) {
    schreibe(Stufe::fatal, text);
}
void Logger::warn(const std::string& text) {
    schreibe(Stufe::warn, text);
}

bool Logger::isDebugEnabled() const {
    return istAn(Stufe::debug);
}
bool Logger::isInfoEnabled() const {
    return istAn(Stufe::info);
}
bool Logger::isWarnEnabled() const {
    return istAn(Stufe::warn);
}
bool Logger::isErrorEnabled() const {
    return istAn(Stufe::error);
}
bool Logger::isFatalEnabled() const {
    return istAn(Stufe::fatal);
}

void Logger::methodEnter(const std::string& name) {
    debug("-> " + name);
}
void Logger::methodExit(const std::string& name) {
    debug("<- " + name);
}
void Logger::constructorEnter(const std::string& name) {
    debug("-> Konstruktor " + name);
}
void Logger::constructorExit(const std::string& name) {
    debug("<- Konstruktor " + name);
}
void Logger::destructorEnter(const std::string& name) {
    debug("-> Destruktor " + name);
}
void Logger::destructorExit(const std::string& name) {
    debug("<- Destruktor " + name);
}

void Logger::mark(const char* abschnitt, int abschnittStufe, const char* text, int textStufe) {
    if (isInfoEnabled())
        mark(std::string(abschnitt), abschnittStufe, std::string(text), textStufe);
}

void Logger::mark(const std::string& abschnitt, int /*abschnittStufe*/, const std::string& text,
                  int /*textStufe*/) {
    info("[" + abschnitt + "] " + text);
}

} // namespace wuxo::logger
