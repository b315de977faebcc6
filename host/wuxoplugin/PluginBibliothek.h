#pragma once

#include "host/wuxoplugin/IFeldInfoDatenService.h"
#include "host/wuxoplugin/IValidierungsService.h"
#include "host/wuxoplugin/WuxoPlugin.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wuxo::wuxoplugin {

/// A plug-in that is loaded and registered for as long as this object lives. Whatever comes out of it
/// (services, exceptions, boost::any values) must be gone before that ends. Failures are std::runtime_errors.
class PluginBibliothek {
public:
    /// Where the plug-in of that name ("checkKafu2011") lies, seen from the running program: beside it on
    /// Windows, else in "../lib".
    static std::filesystem::path pfadZu(const std::string& name);

    explicit PluginBibliothek(const std::filesystem::path& pfad);

    const WuxoPluginV1& getBeschreibung() const { return beschreibung_; }

    /// Both call the factory that the plug-in has registered for the sub-case and period.
    std::unique_ptr<iface::IValidierungsService>
    erzeugeValidierungsService(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum) const;
    std::unique_ptr<iface::IFeldInfoDatenService>
    erzeugeFeldInfoDatenService(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum) const;

    /// `getExport<char*(char*)>("getWuxoSharedLibFileversion")`
    template <class Funktion>
    Funktion* getExport(const std::string& name) const {
        return reinterpret_cast<Funktion*>(sucheExport(name));
    }

private:
    using Adresse = void (*)();

    Adresse sucheExport(const std::string& name) const;

    std::unique_ptr<void, void (*)(void*)> modul_;
    WuxoPluginV1 beschreibung_;
};

} // namespace wuxo::wuxoplugin
