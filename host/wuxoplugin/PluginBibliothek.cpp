#include "host/wuxoplugin/PluginBibliothek.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace wuxo::wuxoplugin {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32

fs::path pfadNebenDemProgramm(const std::string& name) {
    constexpr DWORD LAENGSTER_PFAD = 32768;
    std::wstring programm(LAENGSTER_PFAD, L'\0');
    programm.resize(GetModuleFileNameW(nullptr, programm.data(), LAENGSTER_PFAD));
    if (programm.empty())
        throw std::runtime_error("cannot find the program's own path");
    return fs::path(programm).parent_path() / (name + ".dll");
}

void* lade(const fs::path& pfad) {
    if (const HMODULE modul = LoadLibraryW(pfad.c_str()))
        return modul;
    const DWORD fehler = GetLastError();
    throw std::runtime_error("cannot load " + pfad.string() + ": error " + std::to_string(fehler));
}

void entlade(void* modul) {
    FreeLibrary(static_cast<HMODULE>(modul));
}

FARPROC suche(void* modul, const std::string& name) {
    return GetProcAddress(static_cast<HMODULE>(modul), name.c_str());
}

#else

fs::path pfadNebenDemProgramm(const std::string& name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / ("lib" + name + ".so");
}

void* lade(const fs::path& pfad) {
    if (void* const modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL))
        return modul;
    throw std::runtime_error(std::string("cannot load ") + dlerror());
}

void entlade(void* modul) {
    dlclose(modul);
}

void* suche(void* modul, const std::string& name) {
    return dlsym(modul, name.c_str());
}

#endif

template <class Service, class Erweiterung>
std::unique_ptr<Service> erzeugeService(const PluginBibliothek& bibliothek, const Unterfallart& unterfallart,
                                        const Veranlagungszeitraum& zeitraum) {
    for (const auto& eintrag : bibliothek.getBeschreibung().getErweiterungen()) {
        const auto* const erweiterung = dynamic_cast<const Erweiterung*>(eintrag.get());
        if (erweiterung && erweiterung->getUnterfallart() == unterfallart &&
            erweiterung->getVeranlagungszeitraum() == zeitraum)
            return std::unique_ptr<Service>(
                bibliothek.getExport<Service*()>(erweiterung->getServiceFactoryName())());
    }
    throw std::runtime_error("the plug-in has no such service for sub-case " + unterfallart.getText() +
                             " and period " + zeitraum.getText());
}

} // namespace

fs::path PluginBibliothek::pfadZu(const std::string& name) {
    return pfadNebenDemProgramm(name);
}

PluginBibliothek::PluginBibliothek(const fs::path& pfad) : modul_(lade(pfad), entlade) {
    const auto initialisiere = getExport<bool(WuxoPluginV1*)>("wuxo_plugin_initialize");
    // Leaving this constructor unloads the plug-in, so an exception of its own must not travel further.
    try {
        if (initialisiere(&beschreibung_))
            return;
    } catch (const std::exception& fehler) {
        throw std::runtime_error(std::string("the plug-in failed to register: ") + fehler.what());
    } catch (...) {
    }
    throw std::runtime_error("the plug-in failed to register");
}

std::unique_ptr<iface::IValidierungsService>
PluginBibliothek::erzeugeValidierungsService(const Unterfallart& unterfallart,
                                             const Veranlagungszeitraum& zeitraum) const {
    return erzeugeService<iface::IValidierungsService, WuxoValidierungsServiceErweiterung>(
        *this, unterfallart, zeitraum);
}

std::unique_ptr<iface::IFeldInfoDatenService>
PluginBibliothek::erzeugeFeldInfoDatenService(const Unterfallart& unterfallart,
                                              const Veranlagungszeitraum& zeitraum) const {
    return erzeugeService<iface::IFeldInfoDatenService, WuxoFeldInfoDatenServiceErweiterung>(
        *this, unterfallart, zeitraum);
}

PluginBibliothek::Adresse PluginBibliothek::sucheExport(const std::string& name) const {
    if (const auto adresse = suche(modul_.get(), name))
        return reinterpret_cast<Adresse>(adresse);
    throw std::runtime_error("the plug-in does not export " + name);
}

} // namespace wuxo::wuxoplugin
