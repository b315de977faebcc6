#pragma once

#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/base/IValidator.h"
#include "runtime/rules/FeldDaten.h"
#include "runtime/rules/UsbVerwaltung.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

/// The state of one run: the driver fills it during the formal check, and the rules read it.
/// Instances go by their unique name and their internal USB number. Nothing that it points to is its own.
class ValidierungsKontext {
public:
    /// The copies of a form that hold an accepted value: USB number to running numbers.
    using VordruckInstanzen = std::map<long, std::set<long>>;

    explicit ValidierungsKontext(const IMetaDataValidierung* metaDaten);
    ValidierungsKontext(const ValidierungsKontext&) = delete;
    ValidierungsKontext& operator=(const ValidierungsKontext&) = delete;

    // What the caller handed in

    /// A run that came in over an IDaten names rules and fields by their paths.
    bool istNeueSchnittstelle() const { return neueSchnittstelle_; }
    void setNeueSchnittstelle(bool neu) { neueSchnittstelle_ = neu; }
    ISteuerfalldaten* getSteuerfalldaten() const { return steuerfalldaten_; }
    void setSteuerfalldaten(ISteuerfalldaten* steuerfall) { steuerfalldaten_ = steuerfall; }
    IDaten* getDaten() const { return daten_; }
    void setDaten(IDaten* daten) { daten_ = daten; }

    void setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) {
        bedingungen_ = bedingungen;
    }
    void setApplikationsBedingungenNeueSchnittstelle(const ApplikationsBedingungen& bedingungen) {
        bedingungenNeueSchnittstelle_ = bedingungen;
    }
    /// Null when there is none of that name.
    IApplikationsBedingung* findeApplikationsBedingung(const std::string& name) const;
    IApplikationsBedingung* findeApplikationsBedingungNeueSchnittstelle(const std::string& name) const;

    // Filled by the formal check

    /// Stores an accepted value, in place of an earlier one, and enters it in the form table and the maxima.
    void nimmWertAuf(const FeldInfo& info, const IIdentifier& feld, Feldwert&& wert);

    /// The three steps of nimmWertAuf, one by one; here an earlier value stays.
    void setzeWert(const IIdentifier& feld, const std::string& geliefert, const std::string& intern);
    void registriereVordruckInstanz(const IIdentifier& feld);
    void registriereIndices(const IIdentifier& feld);

    /// Takes the instance as it was delivered. The rules see the mark after uebernehmeFormalFehlerhafte.
    void merkeFormalFehlerhaft(const IIdentifier& feld);
    void uebernehmeFormalFehlerhafte();

    // Values

    /// Null for a field that the rule set lacks.
    const FeldDaten* findeFeld(const std::string& name) const {
        const FeldInfo* info = metaDaten_->findeFeldInfo(name);
        return info ? &felder_[info->position] : nullptr;
    }

    /// In the internal form; empty when there is none.
    const std::string& getWert(const IIdentifier& feld) const;
    /// As delivered; empty when there is none.
    const std::string& getOriginalWert(const IIdentifier& feld) const;
    bool hatWert(const IIdentifier& feld) const;
    bool istFormalFehlerhaft(const IIdentifier& feld) const;
    /// As they were delivered.
    const std::set<IdentifierImpl>& getFormalFehlerhafte() const { return formalFehlerhafteGeliefert_; }
    /// Adds copies of them. The caller owns the new identifiers.
    void getFormalFehlerhafteIdentifier(std::set<const IIdentifier*>& menge) const;

    // Forms and maxima. They count accepted values only.

    bool hatVordruck(const std::string& name) const { return vordrucke_.contains(name); }
    /// Null when the form is absent.
    const VordruckInstanzen* getVordruck(const std::string& name) const;
    /// The number of copies of the form under a USB number.
    int getVordruckZaehler(const std::string& name, int usb) const;

    /// Over all fields; 0 without values.
    int getMaxZeile() const { return maxZeile_; }
    /// Of a level above the line, over all fields; at least 1.
    int getMaxIndex(std::size_t ebene) const {
        return ebene < maxIndexJeEbene_.size() ? maxIndexJeEbene_[ebene] : 1;
    }
    int getHoechsteUsb() const { return hoechsteUsb_; }
    /// The number of USB copies.
    long getMaxInstanz() const;
    /// The highest line of a field under a tuple without its line; 0 when there is none.
    int findeInVerschachtelterMap(const std::string& name, const std::vector<int>& tupel) const;

    UsbVerwaltung& getUsbVerwaltung() { return usbVerwaltung_; }

    // A partial check

    /// As the caller named them.
    const std::set<const IIdentifier*>& getRelevanteIdentifier() const { return relevanteIdentifier_; }
    void setRelevanteIdentifier(const std::set<const IIdentifier*>& relevante) {
        relevanteIdentifier_ = relevante;
    }
    const std::set<FeldSchluessel>& getRelevanteFeldSchluessel() const { return relevanteFeldSchluessel_; }
    void setRelevanteFeldSchluessel(const std::set<FeldSchluessel>& relevante) {
        relevanteFeldSchluessel_ = relevante;
    }

    void registriereRelevantenIdentifier(const IdentifierImpl& feld);
    const std::set<std::string>& getRelevanteFeldnamen() const { return relevanteFeldnamen_; }
    const std::set<IdentifierImpl>& getRelevanteIdentifierDesFeldes(const std::string& name) const;
    void setzeAlleUsbRelevant(const std::string& name);

    /// The relevant instances cover only some of the USB copies.
    bool sindInstanzenEingeschraenkt() const { return instanzenEingeschraenkt_; }
    void setInstanzenEingeschraenkt(bool eingeschraenkt) { instanzenEingeschraenkt_ = eingeschraenkt; }

private:
    Zelle& zelle(const FeldInfo& info, const IIdentifier& feld);
    const Zelle* findeZelle(const IIdentifier& feld) const;
    void registriereVordruckInstanz(const FeldInfo& info, const IIdentifier& feld);

    const IMetaDataValidierung* metaDaten_;
    bool neueSchnittstelle_ = false;
    ISteuerfalldaten* steuerfalldaten_ = nullptr;
    IDaten* daten_ = nullptr;
    ApplikationsBedingungen bedingungen_;
    ApplikationsBedingungen bedingungenNeueSchnittstelle_;

    /// By FeldInfo::position.
    std::vector<FeldDaten> felder_;
    std::set<IdentifierImpl> formalFehlerhafteGeliefert_;

    std::map<std::string, VordruckInstanzen> vordrucke_;
    int maxZeile_ = 0;
    std::vector<int> maxIndexJeEbene_;
    int hoechsteUsb_ = 0;
    bool instanzenBekannt_ = false;
    UsbVerwaltung usbVerwaltung_;

    std::set<const IIdentifier*> relevanteIdentifier_;
    std::set<FeldSchluessel> relevanteFeldSchluessel_;
    std::set<std::string> relevanteFeldnamen_;
    std::map<std::string, std::set<IdentifierImpl>> relevanteIdentifierJeFeld_;
    bool instanzenEingeschraenkt_ = false;
};

} // namespace orvaskrules_18_0
