#include "host/wuxoplugin/WuxoPlugin.h"

namespace wuxo::wuxoplugin {

WuxoErweiterung::WuxoErweiterung(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum)
    : unterfallart_(unterfallart), zeitraum_(zeitraum) {}

WuxoErweiterung::~WuxoErweiterung() = default;

void WuxoErweiterung::setzeFlag(wuxo_erweiterung_flag_t flag, bool wert) {
    if (wert)
        flags_.insert(flag);
    else
        flags_.erase(flag);
}

std::unique_ptr<WuxoErweiterung> WuxoValidierungsServiceErweiterung::kopiere() const {
    return std::make_unique<WuxoValidierungsServiceErweiterung>(*this);
}

std::unique_ptr<WuxoErweiterung> WuxoFeldInfoDatenServiceErweiterung::kopiere() const {
    return std::make_unique<WuxoFeldInfoDatenServiceErweiterung>(*this);
}

std::unique_ptr<WuxoErweiterung> WuxoXPathMappingServiceErweiterung::kopiere() const {
    return std::make_unique<WuxoXPathMappingServiceErweiterung>(*this);
}

void WuxoPlugin::addLabelInformation(const LabelEintrag& eintrag) {
    labels_.push_back(eintrag);
}

void WuxoPluginV1::addErweiterung(const WuxoErweiterung& erweiterung) {
    erweiterungen_.push_back(erweiterung.kopiere());
}

} // namespace wuxo::wuxoplugin
