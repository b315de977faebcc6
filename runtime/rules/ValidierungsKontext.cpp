/*
 * Keeps the cells of each field by their metadata position, with the form table and the maxima
 * beside them. The formal check writes values through nimmWertAuf, or through setzeWert and the
 * two registering steps, and notes faulty instances apart. uebernehmeFormalFehlerhafte later turns
 * those notes into marks on cells, once the USB numbers are settled. The value readers go through
 * findeZelle and answer with an empty text or false when there is no entry.
 */
#include "runtime/rules/ValidierungsKontext.h"

#include "runtime/base/MetaHilfen.h"

#include <algorithm>

namespace orvaskrules_18_0 {
namespace {

template <class Map>
const typename Map::mapped_type* finde(const Map& map, const typename Map::key_type& schluessel) {
    const auto eintrag = map.find(schluessel);
    return eintrag == map.end() ? nullptr : &eintrag->second;
}

IApplikationsBedingung* findeBedingung(const ApplikationsBedingungen& bedingungen, const std::string& name) {
    return bedingungen.contains(name) ? bedingungen.at(name) : nullptr;
}

// Lives until the program ends, so getWert can return a reference even when there is no value.
const std::string& leererText() {
    static const std::string text;
    return text;
}

} // namespace

// felder_ gets its full size here and is not resized later. Each FeldInfo::position must therefore
// lie below getAnzahlFelder, and pointers from findeFeld stay valid as long as the context lives.
ValidierungsKontext::ValidierungsKontext(const IMetaDataValidierung* metaDaten)
    : metaDaten_(metaDaten), felder_(metaDaten->getAnzahlFelder()), usbVerwaltung_(metaDaten) {}

IApplikationsBedingung* ValidierungsKontext::findeApplikationsBedingung(const std::string& name) const {
    return findeBedingung(bedingungen_, name);
}

IApplikationsBedingung*
ValidierungsKontext::findeApplikationsBedingungNeueSchnittstelle(const std::string& name) const {
    return findeBedingung(bedingungenNeueSchnittstelle_, name);
}

// The tuple is the USB number followed by the indices: USB 2 with indices 1 and 3 becomes 2, 1, 3,
// with the line last.
Zelle& ValidierungsKontext::zelle(const FeldInfo& info, const IIdentifier& feld) {
    return felder_[info.position].zelle(KurzesTupel(feld));
}

const Zelle* ValidierungsKontext::findeZelle(const IIdentifier& feld) const {
    const FeldDaten* daten = findeFeld(feld.getName());
    return daten ? daten->finde(KurzesTupel(feld)) : nullptr;
}

void ValidierungsKontext::nimmWertAuf(const FeldInfo& info, const IIdentifier& feld, Feldwert&& wert) {
    zelle(info, feld).wert = std::move(wert);
    registriereVordruckInstanz(info, feld);
    registriereIndices(feld);
}

void ValidierungsKontext::setzeWert(const IIdentifier& feld, const std::string& geliefert,
                                    const std::string& intern) {
    if (auto& wert = zelle(getFeldInfo(feld.getName(), metaDaten_), feld).wert; !wert)
        wert.emplace(std::string(geliefert), std::string(intern));
}

void ValidierungsKontext::registriereVordruckInstanz(const IIdentifier& feld) {
    registriereVordruckInstanz(getFeldInfo(feld.getName(), metaDaten_), feld);
}

// The running numbers form a set, so several values on one copy still count as one copy.
void ValidierungsKontext::registriereVordruckInstanz(const FeldInfo& info, const IIdentifier& feld) {
    vordrucke_[info.vordruck][feld.getUsb()].insert(feld.getIndices().at(0));
    hoechsteUsb_ = std::max(hoechsteUsb_, static_cast<int>(feld.getUsb()));
    instanzenBekannt_ |= info.hatUsb();
}

// The last index is the line, and those before it are the levels above. Indices 2 and 5 raise
// maxZeile_ to at least 5 and level 0 to at least 2. Empty indices throw in getLetzteEbene before
// a maximum changes.
void ValidierungsKontext::registriereIndices(const IIdentifier& feld) {
    const std::vector<int>& indices = feld.getIndices();
    const std::size_t zeilenEbene = getLetzteEbene(indices);
    maxZeile_ = std::max(maxZeile_, indices[zeilenEbene]);
    if (maxIndexJeEbene_.size() < zeilenEbene)
        maxIndexJeEbene_.resize(zeilenEbene, 1);
    for (std::size_t ebene = 0; ebene < zeilenEbene; ++ebene)
        maxIndexJeEbene_[ebene] = std::max(maxIndexJeEbene_[ebene], indices[ebene]);
}

// The end hint makes the insertion cheap when instances arrive in ascending order. In another
// order the set still places them correctly and drops duplicates.
void ValidierungsKontext::merkeFormalFehlerhaft(const IIdentifier& feld) {
    formalFehlerhafteGeliefert_.emplace_hint(formalFehlerhafteGeliefert_.end(), feld);
}

void ValidierungsKontext::uebernehmeFormalFehlerhafte() {
    for (const IdentifierImpl& geliefert : formalFehlerhafteGeliefert_) {
        IdentifierImpl feld = erzeugeIdentifierMitUniqueName(geliefert, metaDaten_);
        // With USB index fields this has to follow the registration of their values. Otherwise the
        // copy can get a fresh number that its accepted values do not share.
        feld.setUsb(usbVerwaltung_.ermittleUsb(feld));
        zelle(getFeldInfo(feld.getName(), metaDaten_), feld).formalFehlerhaft = true;
    }
}

const std::string& ValidierungsKontext::getWert(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle && zelle->wert ? zelle->wert->getIntern() : leererText();
}

const std::string& ValidierungsKontext::getOriginalWert(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle && zelle->wert ? zelle->wert->getGeliefert() : leererText();
}

// Tells a missing value from a stored empty text, which look alike in getWert.
bool ValidierungsKontext::hatWert(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle && zelle->wert;
}

bool ValidierungsKontext::istFormalFehlerhaft(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle && zelle->formalFehlerhaft;
}

void ValidierungsKontext::getFormalFehlerhafteIdentifier(std::set<const IIdentifier*>& menge) const {
    IdentifierMenge kopien;
    for (const IdentifierImpl& feld : formalFehlerhafteGeliefert_)
        kopien.insert(feld);
    // merge moves the pointers out of its source, so a copy does not end up in both sets.
    menge.merge(kopien.get());
}

const ValidierungsKontext::VordruckInstanzen*
ValidierungsKontext::getVordruck(const std::string& name) const {
    return finde(vordrucke_, name);
}

int ValidierungsKontext::getVordruckZaehler(const std::string& name, int usb) const {
    const VordruckInstanzen* instanzen = getVordruck(name);
    const std::set<long>* nummern = instanzen ? finde(*instanzen, usb) : nullptr;
    return nummern ? static_cast<int>(nummern->size()) : 0;
}

// Without index fields the highest number is the count, as internal numbers start at 1 and have no
// gaps: delivered 4 and 7 become 1 and 2, which gives 2. With index fields the distinct index
// values count.
long ValidierungsKontext::getMaxInstanz() const {
    if (!instanzenBekannt_)
        return 0;
    return usbVerwaltung_.hatUsbIndexFelder() ? usbVerwaltung_.getAnzahlWerte() : hoechsteUsb_;
}

int ValidierungsKontext::findeInVerschachtelterMap(const std::string& name,
                                                   const std::vector<int>& tupel) const {
    const FeldDaten* daten = findeFeld(name);
    return daten ? daten->getMaxZeile(tupel) : 0;
}

// The two sets drop a repeated identifier, while relevanteMuster takes it again.
void ValidierungsKontext::registriereRelevantenIdentifier(const IdentifierImpl& feld) {
    felder_[getFeldInfo(feld.getName(), metaDaten_).position].relevanteMuster.emplace_back(feld);
    relevanteFeldnamen_.insert(feld.getName());
    relevanteIdentifierJeFeld_[feld.getName()].insert(feld);
}

const std::set<IdentifierImpl>&
ValidierungsKontext::getRelevanteIdentifierDesFeldes(const std::string& name) const {
    static const std::set<IdentifierImpl> leereMenge;
    const std::set<IdentifierImpl>* relevante = finde(relevanteIdentifierJeFeld_, name);
    return relevante ? *relevante : leereMenge;
}

void ValidierungsKontext::setzeAlleUsbRelevant(const std::string& name) {
    felder_[getFeldInfo(name, metaDaten_).position].alleUsbRelevant = true;
}

} // namespace orvaskrules_18_0
