/*
 * Turns field keys into text and back, and converts between keys and the identifiers that the
 * interfaces pass. Conversions towards keys ask the meta data for the unique name, while those
 * from keys to identifiers take the name as it stands. Functions that hand out pointers first
 * collect the new identifiers in an IdentifierMenge, which destroys them if a step throws and
 * otherwise gives them up to the caller.
 */
#include "runtime/base/FeldSchluessel.h"

#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace orvaskrules_18_0 {
namespace {

using Nummer = FeldSchluessel::Nummer;

/// If `rest` ends in the mark and digits, cuts both off and reads the digits. False when they do not fit.
bool liesNummerAmEnde(std::string_view& rest, char marke, Nummer& nummer) {
    const auto position = rest.rfind(marke);
    // A missing mark is no error: `nummer` keeps its default and `rest` stays whole, so a "."
    // inside a name such as "A.B" survives.
    if (position == rest.npos || !nurZiffern(rest.substr(position + 1)))
        return true;
    const auto zahl = alsInt(rest.substr(position + 1));
    nummer = static_cast<Nummer>(zahl.value_or(0));
    rest = rest.substr(0, position);
    return zahl.has_value();
}

} // namespace

FeldSchluessel::FeldSchluessel(std::string name, Nummer nummer1, Nummer nummer2, Nummer usb)
    : name_(std::move(name)), nummer1_(nummer1), nummer2_(nummer2), usb_(usb) {
    // Checks the member, because the parameter has already been moved from.
    pruefeName(name_);
}

FeldSchluessel::FeldSchluessel(std::string_view text) {
    std::string_view name = text;
    const bool nummernPassen = liesNummerAmEnde(name, '@', usb_) && liesNummerAmEnde(name, '.', nummer2_) &&
                               liesNummerAmEnde(name, '/', nummer1_);
    // A mark that could not be cut off is still in the name: "Abc/x.2" loses ".2" but keeps "/x",
    // and is refused for its "/".
    if (!nummernPassen || name.empty() || text.starts_with('.') || text.ends_with('.') ||
        name.find_first_of("/@*") != name.npos)
        throw std::runtime_error("Ungueltige Feldschluesselbeschreibung: '" + std::string(text) + "'");
    pruefeName(name);
    name_ = name;
}

void FeldSchluessel::pruefeName(std::string_view name) {
    if (name.empty())
        throw std::runtime_error(
            "Leerer Feldname beim Erzeugen eines FeldSchluessel-Objektes oder beim Setzen des Feldnamens.");
    if (std::ranges::adjacent_find(name, [](char a, char b) { return a == '.' && istZiffer(b); }) !=
        name.end())
        throw std::runtime_error("Punkt vor Ziffer in Feldname");
}

std::string FeldSchluessel::toString() const {
    // Copy and line are written even when they are 1, so the text "Abc" comes back as "Abc/1.1".
    std::string text = name_ + '/' + std::to_string(nummer1_) + '.' + std::to_string(nummer2_);
    if (hatUsb())
        text += '@' + std::to_string(usb_);
    return text;
}

std::ostream& operator<<(std::ostream& ausgabe, const FeldSchluessel& schluessel) {
    return ausgabe << schluessel.toString();
}

IdentifierImpl erzeugeIdentifierAusFeldSchluessel(const FeldSchluessel& schluessel) {
    // Keys and identifiers each have their own mark for a missing usb, so it is translated instead
    // of cast.
    return {schluessel.getName(), static_cast<int>(schluessel.getNummer1()),
            static_cast<int>(schluessel.getNummer2()),
            schluessel.hatUsb() ? static_cast<int>(schluessel.getUsb()) : KEIN_USB};
}

FeldSchluessel erzeugeFeldSchluessel(const IIdentifier& feld, const IMetaDataValidierung* metaDaten) {
    return {metaDaten->getUniqueName(feld.getName()), static_cast<Nummer>(feld.getIndices().at(0)),
            static_cast<Nummer>(feld.getIndices().at(1)),
            feld.getUsb() == KEIN_USB ? FeldSchluessel::OHNE_USB : static_cast<Nummer>(feld.getUsb())};
}

std::set<FeldSchluessel> erzeugeFeldSchluesselMenge(const std::set<const IIdentifier*>& identifier,
                                                    const IMetaDataValidierung* metaDaten) {
    // The input is ordered by address and may hold equal fields twice; they become one key, so the
    // result can be smaller.
    std::set<FeldSchluessel> schluessel;
    for (const IIdentifier* feld : identifier)
        schluessel.insert(erzeugeFeldSchluessel(*feld, metaDaten));
    return schluessel;
}

std::set<FeldSchluessel> erzeugeFeldSchluesselMenge(const std::set<IdentifierImpl>& identifier,
                                                    const IMetaDataValidierung* metaDaten) {
    // The end serves as a hint, which saves searching while the keys arrive in ascending order. A
    // wrong hint costs only time.
    std::set<FeldSchluessel> schluessel;
    for (const IdentifierImpl& feld : identifier)
        schluessel.insert(schluessel.end(), erzeugeFeldSchluessel(feld, metaDaten));
    return schluessel;
}

std::set<IdentifierImpl> erzeugeIdentifierWertMenge(const std::set<FeldSchluessel>& schluessel) {
    std::set<IdentifierImpl> identifier;
    for (const FeldSchluessel& einer : schluessel)
        identifier.insert(erzeugeIdentifierAusFeldSchluessel(einer));
    return identifier;
}

std::set<IdentifierImpl> erzeugeEindeutigeIdentifierMenge(const std::set<const IIdentifier*>& identifier,
                                                          const IMetaDataValidierung* metaDaten) {
    std::set<IdentifierImpl> eindeutige;
    for (const IIdentifier* feld : identifier)
        eindeutige.insert(erzeugeIdentifierMitUniqueName(*feld, metaDaten));
    return eindeutige;
}

void erzeugeIdentifierMenge(const std::set<FeldSchluessel>& schluessel,
                            std::set<const IIdentifier*>& identifier) {
    // Until the merge the new identifiers belong to `neue`, so an exception in the loop leaves the
    // caller's set unchanged.
    IdentifierMenge neue;
    for (const FeldSchluessel& einer : schluessel)
        neue.insert(erzeugeIdentifierAusFeldSchluessel(einer));
    // Moves the nodes without allocating. Pointers are compared by address, so a new identifier
    // joins the set even beside one of equal content.
    identifier.merge(neue.get());
}

std::set<const IIdentifier*> erzeugePfadIdentifierMenge(const std::set<IdentifierImpl>& identifier,
                                                        const IMetaDataValidierung* metaDaten) {
    // getPfadName expects unique names, so the identifiers must already carry them, as those from
    // erzeugeEindeutigeIdentifierMenge do.
    IdentifierMenge neue;
    for (const IdentifierImpl& feld : identifier)
        neue.insert({metaDaten->getPfadName(feld.getName()), feld.getIndices(), feld.getUsb()});
    return neue.release();
}

void loescheIdentifierMenge(std::set<const IIdentifier*>& identifier) {
    for (const IIdentifier* feld : identifier)
        delete feld;
    identifier.clear();
}

void IdentifierMenge::insert(IdentifierImpl identifier) {
    // Holds the identifier until the set has taken the pointer; if the insertion throws, it is
    // still destroyed.
    auto neuer = std::make_unique<IdentifierImpl>(std::move(identifier));
    identifier_.insert(neuer.get());
    neuer.release();
}

std::set<const IIdentifier*> IdentifierMenge::release() {
    // Leaves a set that is certain to be empty, so the destructor does not delete what the caller
    // now owns.
    return std::exchange(identifier_, {});
}

} // namespace orvaskrules_18_0
