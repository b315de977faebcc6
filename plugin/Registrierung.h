#pragma once

#include "host/wuxoplugin/WuxoPlugin.h"
#include "runtime/base/IValidator.h"

#include <optional>
#include <string>

// How the plug-in describes itself to the host.

namespace checkKafu2011 {

inline constexpr char PRODUKT_VERSION[] = "19, 5, 2, 0";
inline constexpr char DATEI_VERSION[] = "2014, 03, 03, 0";

struct RegistrierungsOptionen {
    bool mitXPathMapping = false;
    /// A library that serves several sub-cases tells their factories apart by suffixes: "_" and the
    /// lower-cased sub-case, then "_" and the lower-cased text.
    bool suffixAusUnterfallart = false;
    std::optional<std::string> suffixText;
    bool mitVorbedingung = false;
};

/// Enters the versions and the services. The year 0 stands for no period.
void registrierePlugin(wuxo::wuxoplugin::WuxoPluginV1& plugin, int jahr,
                       const wuxo::Unterfallart& unterfallart, const RegistrierungsOptionen& optionen);
void registrierePluginFuerUnterfallart(wuxo::wuxoplugin::WuxoPluginV1& plugin, int jahr,
                                       const char* unterfallart, const RegistrierungsOptionen& optionen);

/// Enters the version and the branch of the validator's rule set.
void addLabelInformationen(orvaskrules_18_0::IValidator& validator, wuxo::wuxoplugin::WuxoPluginV1& plugin,
                           const wuxo::Unterfallart& unterfallart,
                           const wuxo::Veranlagungszeitraum& zeitraum);

} // namespace checkKafu2011
