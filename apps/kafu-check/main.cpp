// The least host that runs the plug-in: it loads the library and checks case files.

#include "apps/kafu-check/Bericht.h"
#include "apps/kafu-check/FallDatei.h"
#include "apps/kafu-check/Windows1252.h"
#include "host/wuxoplugin/PluginBibliothek.h"
#include "host/wuxoutil/Logger.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kafu_check {
namespace {

using wuxo::logger::Stufe;
using wuxo::wuxoplugin::PluginBibliothek;

/// The exit status. Of several files the worst counts.
enum class Ausgang { bestanden = 0, nichtBestanden = 1, nichtGeprueft = 2 };

// Flushing after each report makes a failure such as a full disk surface here, where pruefe still
// counts it against the file concerned.
void schreibe(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw std::runtime_error("cannot write to standard output");
}

// The result of the write is ignored, so a closed standard error does not change the exit status.
void melde(const std::string& zeile) {
    const std::string text = zeile + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void protokolliereAb(Stufe schwelle) {
    wuxo::logger::setzeStufe(schwelle);
    wuxo::logger::setzeAusgabe([](Stufe stufe, const std::string& logger, const std::string& text) {
        melde(nachUtf8(wuxo::logger::formatiereZeile(stufe, logger, text)));
    });
}

/// Catches every failure itself: an exception out of the plug-in must not outlive the loaded library.
Ausgang pruefe(const PluginBibliothek& plugin, const std::string& datei, bool alsJson) {
    const wuxo::Unterfallart unterfallart("77");
    const wuxo::Veranlagungszeitraum zeitraum(2011, "YYYY");
    try {
        // Not const: the validation works on this object, and the report then reads the derived
        // values from it.
        auto fall = liesFallDatei(datei);
        wuxo::WuxoPruefErgebnis ergebnis;
        const auto service = plugin.erzeugeValidierungsService(unterfallart, zeitraum);
        // The braces fix the order, so validate has run before the Pruefung is complete. It holds
        // references only and must not outlive fall and ergebnis.
        const Pruefung pruefung{datei, service->validate(fall, unterfallart, zeitraum, ergebnis), fall,
                                ergebnis};
        schreibe(alsJson ? berichtAlsJson(pruefung) : berichtFuerMenschen(pruefung));
        return pruefung.status == wuxo::PruefStatus::BESTANDEN ? Ausgang::bestanden : Ausgang::nichtBestanden;
    } catch (const std::exception& fehler) {
        melde("kafu-check: " + datei + ": " + fehler.what());
        return Ausgang::nichtGeprueft;
    }
}

Ausgang starte(int argc, char** argv) {
    const std::map<std::string, Stufe> stufen = {{"debug", Stufe::debug}, {"info", Stufe::info},
                                                 {"warn", Stufe::warn},   {"error", Stufe::error},
                                                 {"fatal", Stufe::fatal}, {"off", Stufe::aus}};
    std::vector<std::string> dateien;
    bool alsJson = false;
    std::string stufe = "off";

    CLI::App app("Checks KAFU statements for 2011.", "kafu-check");
    app.add_flag("--json", alsJson, "Write one line of JSON for each case");
    // The transform replaces what was typed by the matching key of the map, so "INFO" becomes
    // "info" and the lookup with at() below finds it.
    app.add_option("--log", stufe, "Write the plug-in's log from this level on to standard error")
        ->transform(CLI::IsMember(stufen, CLI::ignore_case))
        ->type_name("LEVEL");
    app.add_option("CASE.json", dateien, "The case files")->required()->type_name("");
    app.footer("Exit status: 0 when all cases pass, 1 when one does not, 2 when one could not be checked.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& fehler) {
        // CLI11 reports a request for help as a ParseError too. exit prints the text and returns 0
        // for help, which ends as 0; a real usage error ends as 2.
        return app.exit(fehler) == 0 ? Ausgang::bestanden : Ausgang::nichtGeprueft;
    }

    protokolliereAb(stufen.at(stufe));
    // Stays loaded for the whole loop, since every service comes from it. If loading throws, no
    // file is checked and main reports the failure.
    const PluginBibliothek plugin(PluginBibliothek::pfadZu("checkKafu2011"));
    Ausgang ausgang = Ausgang::bestanden;
    // std::max relies on the enumerators rising with severity. A file that fails does not stop the
    // others: outcomes 0, 2 and 1 give 2.
    for (const std::string& datei : dateien)
        ausgang = std::max(ausgang, pruefe(plugin, datei, alsJson));
    return ausgang;
}

} // namespace
} // namespace kafu_check

int main(int argc, char** argv) {
    using namespace kafu_check;
    // Takes what happens outside pruefe, such as a library that cannot be loaded, and maps it to
    // the same status as an unchecked file.
    try {
        return static_cast<int>(starte(argc, argv));
    } catch (const std::exception& fehler) {
        melde(std::string("kafu-check: ") + fehler.what());
        return static_cast<int>(Ausgang::nichtGeprueft);
    }
}
