#include "runtime/meta/MetaDataValidierungIntern.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Pfade.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/meta/ValidatorFeldData.h"

#include <utility>

namespace orvaskrules_18_0 {

namespace {

long ermittleMaxUsb(const IMetaVordruck* vordruck) {
    const long* maxUsb = vordruck ? boost::any_cast<long>(&vordruck->getWert(KEY_MaxUsb)) : nullptr;
    return maxUsb ? *maxUsb : KEIN_USB;
}

FeldInfo erzeugeFeldInfo(const MetaFeld& feld, std::size_t position) {
    const MetaFeld::Attribute& attribute = feld.getAttribute();
    return {.position = position,
            .uniqueName = attribute.uniqueName,
            .pfadName = attribute.pfadName,
            .vordruck = getErstenPfadteil(attribute.pfadName),
            .ebenen = feld.getPfadeUndMaxIndices(),
            .maxUsb = ermittleMaxUsb(attribute.vordruck),
            .maxZeile = attribute.maxZeile,
            .validierung = attribute.validierung,
            .format = feld.getFormatDefinition()};
}

} // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const IMetaDatenartVZApp* meta,
                                                     std::span<const std::unique_ptr<MetaFeld>> felder,
                                                     const ValidatorFeldData* feldData, Vorgaben vorgaben)
    : meta_(meta),
      feldData_(feldData),
      vorgaben_(std::move(vorgaben)),
      dezimaltrenner_(wertAls<char>(*meta, KEY_Dezimaltrenner)),
      hostBasiert_(wertAls<bool>(*meta, KEY_HostBasiert)) {
    felder_.reserve(felder.size());
    nachName_.reserve(felder.size());
    nachPfad_.reserve(felder.size());
    for (const auto& feld : felder) {
        const auto [eintrag, neu] = nachName_.try_emplace(feld->getUniqueName(), felder_.size());
        const std::size_t position = eintrag->second;
        if (neu)
            felder_.push_back(erzeugeFeldInfo(*feld, position));
        nachPfad_[feld->getPfadName()] = position;
    }
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return wertAls<std::string>(*meta_, KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return wertAls<std::string>(*meta_, KEY_Datenart);
}

bool MetaDataValidierungIntern::istVZbasiert() const {
    return wertAls<bool>(*meta_, KEY_VZbasiert);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return wertAls<std::string>(*meta_, KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return wertAls<std::string>(*meta_, KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return wertAls<std::string>(*meta_, KEY_Version);
}

const std::map<std::string, IFormatDefinition*>& MetaDataValidierungIntern::getFormatDefinitionen() const {
    return feldData_->getFormatDefinitionen();
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& uniqueName) const {
    return getFeldInfo(uniqueName, this).pfadName;
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    const FeldInfo* info = finde(name.starts_with('/') ? nachPfad_ : nachName_, name);
    if (!info)
        wirfFeldNichtDefiniert(name, this);
    return info->uniqueName;
}

const PfadeUndMaxIndices&
MetaDataValidierungIntern::getPfadeUndMaxIndices(const std::string& uniqueName) const {
    return getFeldInfo(uniqueName, this).ebenen;
}

int MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    return getFeldInfo(uniqueName, this).validierung;
}

long MetaDataValidierungIntern::getMaxUsb(const std::string& feldName) const {
    return getFeldInfo(feldName, this).maxUsb;
}

const std::string& MetaDataValidierungIntern::getVordruck(const std::string& feldName) const {
    return getFeldInfo(feldName, this).vordruck;
}

bool MetaDataValidierungIntern::hatUsb(const std::string& feldName) const {
    return getFeldInfo(feldName, this).hatUsb();
}

long MetaDataValidierungIntern::getMaxZeile(const std::string& feldName) const {
    return getFeldInfo(feldName, this).maxZeile;
}

const FeldInfo* MetaDataValidierungIntern::findeFeldInfo(const std::string& uniqueName) const {
    return finde(nachName_, uniqueName);
}

const FeldInfo* MetaDataValidierungIntern::finde(const Verzeichnis& verzeichnis,
                                                 const std::string& text) const {
    const auto eintrag = verzeichnis.find(text);
    return eintrag == verzeichnis.end() ? nullptr : &felder_[eintrag->second];
}

} // namespace orvaskrules_18_0
