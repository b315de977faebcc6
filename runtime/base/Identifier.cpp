#include "runtime/base/Identifier.h"

#include "runtime/base/FeldSchluessel.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace orvaskrules_18_0 {
namespace {

bool passt(long muster, long wert) {
    return muster == BELIEBIG || muster == wert;
}

bool passtBisAufIndizes(const IIdentifier& muster, const IIdentifier& anderes) {
    return muster.getName() == anderes.getName() &&
           muster.getIndices().size() == anderes.getIndices().size() &&
           passt(muster.getUsb(), anderes.getUsb());
}

std::string_view ohneKlammer(std::string_view teil) {
    return teil.substr(0, teil.size() - 1);
}

} // namespace

IdentifierImpl::IdentifierImpl(std::string name, std::vector<int> indices, long usb)
    : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}

IdentifierImpl::IdentifierImpl(std::string name, int index1, int index2, long usb)
    : name_(std::move(name)), indices_{index1, index2}, usb_(usb) {}

IdentifierImpl::IdentifierImpl(const IIdentifier& anderes)
    : name_(anderes.getName()), indices_(anderes.getIndices()), usb_(anderes.getUsb()) {}

void IdentifierImpl::setTupel(const std::vector<int>& tupel) {
    usb_ = tupel.at(0);
    indices_.assign(tupel.begin() + 1, tupel.end());
}

const std::string& IdentifierImpl::getKontext() const {
    static const std::string kontext = "DEFAULT";
    return kontext;
}

IdentifierImpl* IdentifierImpl::clone() const {
    return new IdentifierImpl(*this);
}

bool IdentifierImpl::operator<(const IdentifierImpl& anderes) const {
    return std::tie(name_, usb_, indices_) < std::tie(anderes.name_, anderes.usb_, anderes.indices_);
}

bool IdentifierImpl::operator==(const IdentifierImpl& anderes) const {
    return std::tie(name_, usb_, indices_) == std::tie(anderes.name_, anderes.usb_, anderes.indices_);
}

bool IdentifierImpl::passtZu(const IIdentifier& anderes) const {
    return passtBisAufIndizes(*this, anderes) && std::ranges::equal(indices_, anderes.getIndices(), passt);
}

bool IdentifierImpl::passtZuEbenen(const IIdentifier& anderes, const IMetaDataValidierung* metaDaten) const {
    if (!passtBisAufIndizes(*this, anderes))
        return false;
    const PfadeUndMaxIndices& ebenen = metaDaten->getPfadeUndMaxIndices(name_);
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        const int index = anderes.getIndices()[i];
        const bool einzigeInstanz = i < ebenen.size() && ebenen[i].second == 1 && indices_[i] == 1;
        if (!passt(indices_[i], index) && !(einzigeInstanz && index == BELIEBIG))
            return false;
    }
    return true;
}

IdentifierImplForLogging::IdentifierImplForLogging(std::string name, std::vector<int> indices, long usb)
    : instanz_(std::move(name), std::move(indices), usb) {}

IdentifierImplForLogging::IdentifierImplForLogging(const FeldSchluessel& schluessel,
                                                   const IMetaDataValidierung* metaDaten)
    : instanz_(erzeugeIdentifierAusFeldSchluessel(schluessel)) {
    // A name that is not found stays: it is either unknown or a path already.
    if (const FeldInfo* info = metaDaten->findeFeldInfo(schluessel.getName()))
        instanz_.setName(info->pfadName);
}

IdentifierImplForLogging* IdentifierImplForLogging::clone() const {
    return new IdentifierImplForLogging(*this);
}

void FeldPfad::sammleOffeneIndizes(std::set<std::size_t>& positionen) const {
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] == OFFEN)
            positionen.insert(i);
}

IdentifierImpl FeldPfad::erzeugeIdentifierAusIndexMap(const std::vector<int>& werte, long neuerUsb) const {
    std::vector<int> gefuellt = indices;
    for (std::size_t i = 0; i < std::min(gefuellt.size(), werte.size()); ++i)
        if (gefuellt[i] == OFFEN)
            gefuellt[i] = werte[i];
    return {name, std::move(gefuellt), usb == OFFEN && neuerUsb != BELIEBIG ? neuerUsb : KEIN_USB};
}

FeldPfad parseFeldPfad(std::string_view text) {
    const std::vector<std::string> teile = split(text, '[');
    if (teile.size() < 2)
        throw std::invalid_argument("Der Feldpfad '" + std::string(text) + "' hat keine Indizes.");

    FeldPfad pfad{.name = teile.front(), .usb = teile.size() == 2 ? 1 : parseInt(ohneKlammer(teile[1]))};
    parseIndexListe(ohneKlammer(teile.back()), pfad.indices);
    return pfad;
}

} // namespace orvaskrules_18_0
