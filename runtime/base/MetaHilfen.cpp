#include "runtime/base/MetaHilfen.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/IFormatDefinition.h"
#include "runtime/base/Texte.h"

namespace orvaskrules_18_0 {
namespace {

/// Tries the pattern with every choice of its indices from `position` on replaced by BELIEBIG.
bool enthaeltMuster(const std::set<IdentifierImpl>& menge, const IIdentifier& feld, std::vector<int> indices,
                    std::size_t position) {
    if (position == indices.size())
        return menge.contains({feld.getName(), indices, feld.getUsb()}) ||
               menge.contains({feld.getName(), indices, BELIEBIG});
    if (enthaeltMuster(menge, feld, indices, position + 1))
        return true;
    indices[position] = BELIEBIG;
    return enthaeltMuster(menge, feld, std::move(indices), position + 1);
}

} // namespace

void wirfFeldNichtDefiniert(const std::string& name, const IMetaDataValidierung* md) {
    throw FeldInRegelMengeNichtDefiniertException(name, md->getAnwendung(), getVZOderAppVersion(md),
                                                  md->getDatenart());
}

const FeldInfo& getFeldInfo(const std::string& uniqueName, const IMetaDataValidierung* md) {
    const FeldInfo* info = md->findeFeldInfo(uniqueName);
    if (!info)
        wirfFeldNichtDefiniert(uniqueName, md);
    return *info;
}

std::string getUniqueName(const std::string& name, const IMetaDataValidierung* md) {
    return md->getUniqueName(name);
}

const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& name, const IMetaDataValidierung* md) {
    return md->getPfadeUndMaxIndices(name);
}

int getAnzahlPfadeUndMaxIndices(const std::string& name, const IMetaDataValidierung* md) {
    return static_cast<int>(getPfadeUndMaxIndices(name, md).size());
}

int getMaxIndexDesPfades(const std::string& name, int ebene, const IMetaDataValidierung* md) {
    return static_cast<int>(getPfadeUndMaxIndices(name, md).at(static_cast<std::size_t>(ebene)).second);
}

int getMaxIndexDesLetztenPfades(const std::string& name, const IMetaDataValidierung* md) {
    return getMaxIndexDesPfades(name, getAnzahlPfadeUndMaxIndices(name, md) - 1, md);
}

long getMaxUsb(const std::string& name, const IMetaDataValidierung* md) {
    return md->getMaxUsb(name.starts_with('/') ? md->getUniqueName(name) : name);
}

bool hatUsb(const std::string& name, const IMetaDataValidierung* md) {
    return getMaxUsb(name, md) != KEIN_USB;
}

bool hatUsbIndexFelder(const IMetaDataValidierung* md) {
    return !md->getUsbIndexFelderNamen()->empty();
}

const IFormatDefinition* findeFormatDefinition(const std::string& name, const IMetaDataValidierung* md) {
    return getFeldInfo(name, md).format;
}

bool istZahlFeld(const std::string& name, const IMetaDataValidierung* md) {
    return findeFormatDefinition(name, md)->getTyp() == FormatTyp::ZAHL;
}

std::string getVZOderAppVersion(const IMetaDataValidierung* md) {
    try {
        return md->istVZbasiert() ? md->getVZ() : md->getAppVersion();
    } catch (const boost::bad_any_cast&) {
        // The text goes into other exceptions, which a missing attribute must not displace.
        return "";
    }
}

std::string erzeugeDatenartVZName(const IMetaDataValidierung* md) {
    return md->getDatenart() + "-" + getVZOderAppVersion(md);
}

unsigned long getErstenIndex(const IIdentifier& feld) {
    return static_cast<unsigned>(feld.getIndices().at(0));
}

unsigned long getLetztenIndex(const IIdentifier& feld) {
    return static_cast<unsigned>(feld.getIndices().at(feld.getIndices().size() - 1));
}

IdentifierImpl erzeugeIdentifierMitUniqueName(const IIdentifier& feld, const IMetaDataValidierung* md) {
    return {md->getUniqueName(feld.getName()), feld.getIndices(), feld.getUsb()};
}

void bildeIndexTupel(const IIdentifier& feld, std::vector<int>& tupel) {
    const std::vector<int>& indices = feld.getIndices();
    tupel.push_back(static_cast<int>(feld.getUsb()));
    if (!indices.empty())
        tupel.insert(tupel.end(), indices.begin(), indices.end() - 1);
}

void parseIndexListe(std::string_view text, std::vector<int>& liste) {
    for (const std::string& teil : split(text, ','))
        liste.push_back(parseInt(teil));
}

bool istInMenge(const IIdentifier& feld, const std::set<IdentifierImpl>* menge) {
    return !menge || enthaeltMuster(*menge, feld, feld.getIndices(), 0);
}

} // namespace orvaskrules_18_0
