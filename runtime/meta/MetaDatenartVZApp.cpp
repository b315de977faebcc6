// How a data kind is built from its tables. MetaDatenartAnfragen.cpp holds what it answers.

#include "runtime/meta/MetaDatenartVZApp.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Pfade.h"
#include "runtime/base/Texte.h"
#include "runtime/meta/MetaDataValidierungIntern.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/meta/MetaRegel.h"
#include "runtime/meta/MetaVordruck.h"
#include "runtime/meta/QuelldatenartMerkmale.h"
#include "runtime/meta/ValidatorFeldData.h"

#include <utility>

namespace orvaskrules_18_0 {

namespace {

using Vorgaben = MetaDataValidierungIntern::Vorgaben;

// The third part is the year or the application version, whichever `vzBasiert` selects. `A`, `B`,
// year 2020 and `3` give `A_B_2020_3`, while `A`, `B`, application version `1.2` and `3` give
// `A_B_1.2_3`.
std::string erzeugeName(const DatenartMerkmale& merkmale) {
    return join({std::string(merkmale.anwendung), std::string(merkmale.datenart),
                 merkmale.vzBasiert ? intToString(merkmale.vzZahl) : std::string(merkmale.appVersion),
                 std::string(merkmale.qrVersion)},
                '_');
}

/// A source data kind belongs to the application of its target. The texts point into both arguments.
DatenartMerkmale ergaenzeAusZiel(const QuelldatenartMerkmale& quelle, const IMetaDatenartVZApp& ziel) {
    // Members not named here keep their defaults. The result is meant for one call of
    // setzeMerkmale, which copies its texts into strings before either argument can go away.
    return {.datenart = quelle.getDatenart(),
            .langName = quelle.getLangName(),
            .vzZahl = quelle.getVZ(),
            .appVersion = quelle.getAppVersion(),
            .anwendung = wertAls<std::string>(ziel, KEY_Anwendung),
            .version = quelle.getVersion(),
            .branchUrsprung = quelle.getBranchUrsprung(),
            .qrVersion = wertAls<std::string>(ziel, KEY_QRVersion),
            .vzBasiert = quelle.istVZbasiert(),
            .dezimaltrenner = quelle.getDezimaltrenner(),
            .qrServletname = wertAls<std::string>(ziel, KEY_QRServletname),
            .qrHostname = wertAls<std::string>(ziel, KEY_QRHostname)};
}

// The source set holds mere pointers, so copying what they point to frees this object from the
// lifetime of the identifiers in `merkmale`.
void kopiere(const std::set<const IIdentifier*>& identifier, IdentifierMenge& kopien) {
    for (const IIdentifier* feld : identifier)
        kopien.insert(IdentifierImpl(*feld));
}

std::vector<int> leseIndices(std::string_view text) {
    std::vector<int> indices;
    parseIndexListe(text, indices);
    return indices;
}

MetaFeld::LaufendeNummern leseLaufendeNummern(std::string_view text) {
    // sammlePflichtfelder takes a field with any number at all as mandatory, so an empty text has
    // to give an empty collection, whatever parseIndexListe would make of it.
    if (text.empty())
        return {};
    const std::vector<int> nummern = leseIndices(text);
    return {nummern.begin(), nummern.end()};
}

// The member pointer selects the text, so one loop serves both `kz` and `sb`. An entry with
// `lfdNr` 2 and `zeile` 3 is stored under {2, 3}, and a later entry with the same pair replaces
// it.
MetaFeld::TexteJeInstanz ordneNachInstanz(std::span<const KennzahlEintrag> kennzahlen,
                                          std::string_view KennzahlEintrag::*text) {
    MetaFeld::TexteJeInstanz texte;
    for (const KennzahlEintrag& kennzahl : kennzahlen)
        texte[{kennzahl.lfdNr, kennzahl.zeile}] = kennzahl.*text;
    return texte;
}

std::string alsFormatKennzeichen(char zeichen) {
    return zeichen == '\0' || zeichen == ' ' ? std::string() : std::string(1, zeichen);
}

} // namespace

// The order of the steps is fixed. Groups and forms come first because fields and rules look up
// theirs by path; fields precede the index fields and rules that refer to them; mandatory fields
// are gathered once the forms have their fields; and lists are published when nothing more is
// added. A failed reference throws out of the constructor, so no half-built object remains.
MetaDatenartVZApp::MetaDatenartVZApp(const RegelwerkTabellen& tabellen, const ValidatorFeldData* feldData,
                                     const boost::gregorian::date* bezugsdatum)
    : MetaElement(schluesselDerDatenart()), feldData_(feldData) {
    const DatenartMerkmale& merkmale = tabellen.merkmale;
    setzeMerkmale(merkmale);
    attribute_.setWert(KEY_VZZahl, merkmale.vzZahl);
    attribute_.setWert(KEY_VZFuerDatumsErgaenzung, merkmale.vzFuerDatumsErgaenzung);

    for (const ContainerEintrag& eintrag : tabellen.container)
        baueContainer(eintrag);
    for (const FeldEintrag& eintrag : tabellen.felder)
        baueFeldImVordruck(eintrag, merkmale.feldnamenEindeutig);
    verbindeUsbIndexFelder();
    for (const RegelEintrag& eintrag : tabellen.regeln)
        baueRegel(eintrag);
    sammlePflichtfelder();
    veroeffentlicheFelder();
    veroeffentlicheListen(tabellen);

    // `this` is passed before the constructor ends, so the view has to come last: it needs
    // finished fields and attributes. `KEY_UsbIndexFelderNamen`, for one, was set just before by
    // veroeffentlicheListen.
    sicht_ = std::make_unique<MetaDataValidierungIntern>(
        this, felder_, feldData_,
        Vorgaben{.ignoriereUnbekannteFelder = tabellen.ignoriereUnbekannteFelder,
                 .usbIndexFelderNamen =
                     wertAls<std::vector<std::string>>(attribute_, KEY_UsbIndexFelderNamen),
                 .vzFuerDatumsErgaenzung = merkmale.vzFuerDatumsErgaenzung,
                 .bezugsdatum = bezugsdatum,
                 .istQuelldatenart = tabellen.istQuelldatenart});
}

MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartMerkmale& merkmale,
                                     const IMetaDatenartVZApp* zielDatenart,
                                     std::span<const FeldEintrag> felder, const ValidatorFeldData* feldData,
                                     const boost::gregorian::date* bezugsdatum)
    : MetaElement(schluesselDerDatenart()), feldData_(feldData), quelldatenart_(true) {
    if (!zielDatenart)
        wirfVerweisFehler(merkmale.getDatenart(), "die Zieldatenart");
    setzeMerkmale(ergaenzeAusZiel(merkmale, *zielDatenart));
    attribute_.setWert(KEY_ZielDatenart, zielDatenart);

    kopiere(merkmale.getZuordnungQuellfelder(), quellfelder_);
    kopiere(merkmale.getZuordnungReferenzierteQuellfelder(), referenzierteQuellfelder_);
    attribute_.setWert(KEY_ZuordnungQuellfelder, quellfelder_.get());
    attribute_.setWert(KEY_ZuordnungReferenzierteQuellfelder, referenzierteQuellfelder_.get());

    // registriereFeld is called directly, with a null form: these fields join no group, fill no
    // unique-name map and are not gathered as mandatory, and their paths need no matching
    // container.
    for (const FeldEintrag& eintrag : felder)
        registriereFeld(eintrag, erzeugeMetaFeld(eintrag, nullptr));
    veroeffentlicheFelder();

    sicht_ = std::make_unique<MetaDataValidierungIntern>(this, felder_, feldData_,
                                                         Vorgaben{.vzFuerDatumsErgaenzung = merkmale.getVZ(),
                                                                  .bezugsdatum = bezugsdatum,
                                                                  .istQuelldatenart = true});
}

// Defined here, where the element types are complete; the header merely declares them, and a
// unique_ptr cannot destroy an incomplete type.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Texts are stored as std::string because readers ask for exactly that type, and because the views
// in `merkmale` may not outlive the call.
void MetaDatenartVZApp::setzeMerkmale(const DatenartMerkmale& merkmale) {
    name_ = erzeugeName(merkmale);
    attribute_.setWert(KEY_Datenart, std::string(merkmale.datenart));
    attribute_.setWert(KEY_LangName, std::string(merkmale.langName));
    // Year 0 and an empty application version stay unset rather than being stored as "0" or "".
    // The view's getVZ and getAppVersion throw for a missing value, and getVordruckName reports
    // the version instead of the year.
    if (merkmale.vzZahl != 0)
        attribute_.setWert(KEY_VZ, intToString(merkmale.vzZahl));
    if (!merkmale.appVersion.empty())
        attribute_.setWert(KEY_AppVersion, std::string(merkmale.appVersion));
    attribute_.setWert(KEY_VZbasiert, merkmale.vzBasiert);
    attribute_.setWert(KEY_HostBasiert, merkmale.hostBasiert);
    attribute_.setWert(KEY_Anwendung, std::string(merkmale.anwendung));
    attribute_.setWert(KEY_Version, std::string(merkmale.version));
    attribute_.setWert(KEY_BranchUrsprung, std::string(merkmale.branchUrsprung));
    attribute_.setWert(KEY_QRVersion, std::string(merkmale.qrVersion));
    attribute_.setWert(KEY_Dezimaltrenner, merkmale.dezimaltrenner);
    attribute_.setWert(KEY_MaxAnzahlUSB, alsUsbGrenze(merkmale.maxAnzahlUsb));
    attribute_.setWert(KEY_QRServletname, std::string(merkmale.qrServletname));
    attribute_.setWert(KEY_QRHostname, std::string(merkmale.qrHostname));
    attribute_.setWert(KEY_Feldnamen_Eindeutig, merkmale.feldnamenEindeutig);
    attribute_.setWert(KEY_Teilgenerierung, merkmale.teilgenerierung);
    attribute_.setWert(KEY_MitOberflaeche, merkmale.mitOberflaeche);
    attribute_.setWert(KEY_Jahressteuer, merkmale.jahressteuer);
}

// `/A` has no parent path, so it becomes a root group and a form named `A`; `/A/B` becomes a group
// inside `/A`. A parent must stand before its children in the table, or getGruppeVon throws.
void MetaDatenartVZApp::baueContainer(const ContainerEintrag& eintrag) {
    const std::string pfad(eintrag.pfad);
    const std::string name = getLetztenPfadteil(pfad);
    MetaContainer& gruppe = *container_.emplace_back(
        std::make_unique<MetaContainer>(name, pfad, eintrag.maxIndex, eintrag.maxUsb));
    // Of two containers with one path the first stays the lookup's target, and later fields and
    // rules go to it. The pointer remains valid while `container_` grows, because the vector moves
    // the unique_ptrs and not the groups.
    containerNachPfad_.try_emplace(pfad, &gruppe);

    if (!getPfadOhneLetztenTeil(pfad).empty()) {
        getGruppeVon(pfad).addContainer(&gruppe);
        return;
    }
    // No field exists yet, so the path is kept as text until verbindeUsbIndexFelder resolves it.
    gruppe.setUsbIndexFeldPfad(std::string(eintrag.usbIndexFeld));
    // Root, form and list entry are added together so that their positions agree; rule records
    // refer to forms by that position.
    wurzeln_.push_back(&gruppe);
    vordrucke_.push_back(
        std::make_unique<MetaVordruck>(name, eintrag.maxIndex, alsUsbGrenze(eintrag.maxUsb)));
    vordruckListe_.push_back(vordrucke_.back().get());
}

// The form is found first because the field keeps a pointer to it. `/A/B/F` is then added to form
// `A` and to its innermost group `/A/B`.
void MetaDatenartVZApp::baueFeldImVordruck(const FeldEintrag& eintrag, bool nameEindeutig) {
    MetaVordruck& vordruck = getVordruckVon(eintrag.pfad);
    const MetaFeld& feld = registriereFeld(eintrag, erzeugeMetaFeld(eintrag, &vordruck));
    vordruck.addFeld(&feld);
    getGruppeVon(eintrag.pfad).addFeld(&feld);

    if (nameEindeutig)
        felderNachEindeutigemNamen_.try_emplace(feld.getUniqueName(), &feld);
    // Flagged fields enter the list now, ahead of those that sammlePflichtfelder appends. The set
    // keeps one key per name, the list an entry per record.
    if (eintrag.pflicht) {
        pflichtfeldSchluessel_.emplace(feld.getUniqueName(), BELIEBIG, BELIEBIG);
        pflichtfelder_.push_back(&feld);
    }
}

// The field's own name is the last part of its path, `F` for `/A/B/F`, while the table's `name`
// becomes the unique name. registriereFeld files the field under the latter, so getMetaFeld
// expects the unique name and not the end of the path.
std::unique_ptr<MetaFeld> MetaDatenartVZApp::erzeugeMetaFeld(const FeldEintrag& eintrag,
                                                             const MetaVordruck* vordruck) const {
    // A path without a "/", as a source data kind may have, is its own last part.
    const std::string_view name = eintrag.pfad.substr(eintrag.pfad.rfind('/') + 1);
    return std::make_unique<MetaFeld>(
        this, feldData_->getFormatDefinition(eintrag),
        MetaFeld::Attribute{.name = std::string(name),
                            .pfadName = std::string(eintrag.pfad),
                            .vordruck = vordruck,
                            .maxZeile = eintrag.maxZeile,
                            .kz = ordneNachInstanz(eintrag.kennzahlen, &KennzahlEintrag::kz),
                            .sb = ordneNachInstanz(eintrag.kennzahlen, &KennzahlEintrag::sb),
                            .formatKennzeichen = alsFormatKennzeichen(eintrag.typKennzeichen),
                            .uniqueName = std::string(eintrag.name),
                            .sonderdruck = std::string(eintrag.sonderdruck),
                            .eingefuegtKennzeichen = std::string(eintrag.eingefuegtKennzeichen),
                            .ersteSeiteFeld = eintrag.ersteSeiteFeld,
                            .pflichtfeld = leseLaufendeNummern(eintrag.pflichtLfdNr),
                            .vordruckPflichtfeld = leseLaufendeNummern(eintrag.vordruckPflichtLfdNr),
                            .vordruckZeilennummer = std::string(eintrag.vordruckZeilennummer),
                            .druckText = std::string(eintrag.druckText),
                            .validierung = eintrag.interneNummer});
}

// Of two records with one internal number the first stays, but for a name or path the last one
// replaces the earlier. With `F` at `/A/F` and then at `/B/F`, getMetaFeld gives the second, and
// each path still finds its own field. The returned reference stays valid as `felder_` grows.
const MetaFeld& MetaDatenartVZApp::registriereFeld(const FeldEintrag& eintrag,
                                                   std::unique_ptr<MetaFeld> neu) {
    const MetaFeld& feld = *felder_.emplace_back(std::move(neu));
    felderNachNummer_.try_emplace(eintrag.interneNummer, &feld);
    felderNachName_[std::string(eintrag.name)] = &feld;
    felderNachPfad_[std::string(eintrag.pfad)] = &feld;
    return feld;
}

void MetaDatenartVZApp::verbindeUsbIndexFelder() {
    for (MetaContainer* wurzel : wurzeln_) {
        // A path that matches no field gives null, which is stored as it is and raises no error.
        const IMetaFeld* feld = getMetaFeldZuPfad(wurzel->getUsbIndexFeldPfad());
        wurzel->setWert(KEY_USBIndexFeld, feld);
        // The form is found because baueContainer gives every root a form of the same name.
        findeVordruck(wurzel->getName())->setWert(KEY_USBIndexFeld, feld);
    }
}

// In both maps a later rule with the same name or path replaces the earlier one, yet `regeln_`,
// the form and the group keep both.
void MetaDatenartVZApp::baueRegel(const RegelEintrag& eintrag) {
    MetaVordruck& vordruck = getVordruckVon(eintrag.pfad);
    const MetaRegel* regel = regeln_.emplace_back(erzeugeMetaRegel(eintrag, &vordruck)).get();
    regelnNachName_[std::string(eintrag.name)] = regel;
    regelnNachPfad_[std::string(eintrag.pfad)] = regel;
    vordruck.addRegel(regel);
    getGruppeVon(eintrag.pfad).addRegel(regel);
}

// Turns the table's positions and numbers into names, pointers and paths. An error field that
// cannot be found stays null, whereas an unknown form position or field number throws.
std::unique_ptr<MetaRegel> MetaDatenartVZApp::erzeugeMetaRegel(const RegelEintrag& eintrag,
                                                               const MetaVordruck* vordruck) const {
    MetaRegel::Bezuege bezuege{.vordruck = vordruck,
                               .fehlerfeld = getMetaFeldZuNameOderPfad(std::string(eintrag.fehlerfeld))};

    for (const auto& [position, nummer] : eintrag.refVordrucke) {
        // `position` counts from 0 in table order: with three forms 0 to 2 pass, and -1 or 3
        // throws. std::ssize is signed, so a negative position is not turned into a huge unsigned
        // one.
        if (position < 0 || position >= std::ssize(vordrucke_))
            wirfVerweisFehler(eintrag.pfad, "der Vordruck Nr. " + intToString(position));
        bezuege.vordrucke.push_back({vordrucke_[static_cast<std::size_t>(position)]->getName(), nummer});
    }
    for (const auto& [name, interneNummern] : eintrag.refFelder) {
        std::vector<const IMetaFeld*> felder;
        for (const int interneNummer : interneNummern)
            felder.push_back(&getFeldZuNummer(interneNummer, eintrag));
        bezuege.felder.try_emplace(std::string(name), std::move(felder));
    }
    for (const auto& [interneNummer, indices, usb] : eintrag.refIdentifier)
        bezuege.identifier.emplace_back(getFeldZuNummer(interneNummer, eintrag).getPfadName(),
                                        leseIndices(indices), usb);

    return std::make_unique<MetaRegel>(eintrag, std::move(bezuege));
}

void MetaDatenartVZApp::sammlePflichtfelder() {
    for (const auto& vordruck : vordrucke_) {
        std::vector<const MetaFeld*> desVordrucks;
        for (const IMetaFeld* element : vordruck->getFelder()) {
            // The cast holds because baueFeldImVordruck, which fills the forms, adds nothing but
            // MetaFeld objects.
            const auto* feld = static_cast<const MetaFeld*>(element);
            if (!feld->getPflichtLfdNr().empty())
                pflichtfelder_.push_back(feld);
            if (!feld->getVordruckPflichtLfdNr().empty())
                desVordrucks.push_back(feld);
        }
        // A form without such fields gets an empty list, so a lookup by form name still finds an
        // entry.
        pflichtfelderJeVordruck_.try_emplace(vordruck->getName(), std::move(desVordrucks));
    }
}

// Builds a std::map with interface pointers, since a reader of the attribute must name the exact
// type. It mirrors `felderNachName_`, so it must follow the last registriereFeld, and of fields
// with one name it shows the last.
void MetaDatenartVZApp::veroeffentlicheFelder() {
    attribute_.setWert(
        KEY_Felder, std::map<std::string, const IMetaFeld*>(felderNachName_.begin(), felderNachName_.end()));
}

// Runs after the table loops because groups, forms and `pflichtfeldSchluessel_` are published as
// they stand at this moment.
void MetaDatenartVZApp::veroeffentlicheListen(const RegelwerkTabellen& tabellen) {
    for (const auto& gruppe : container_)
        gruppe->registriereListen();
    for (const auto& vordruck : vordrucke_)
        vordruck->registriereListen();

    const auto bedingungen = tabellen.applikationsBedingungen;
    const auto usbIndexFelder = tabellen.usbIndexFelderNamen;
    attribute_.setWert(KEY_Pflichtfeld, pflichtfeldSchluessel_);
    attribute_.setWert(KEY_ContainerListe,
                       std::vector<const IMetaContainer*>(wurzeln_.begin(), wurzeln_.end()));
    // The conditions become a set, sorted and without duplicates, while the index field names
    // below keep table order and repeats.
    attribute_.setWert(KEY_ApplikationsBedingungen,
                       std::set<std::string>(bedingungen.begin(), bedingungen.end()));
    attribute_.setWert(KEY_UsbIndexFelderNamen,
                       std::vector<std::string>(usbIndexFelder.begin(), usbIndexFelder.end()));
}

MetaVordruck* MetaDatenartVZApp::findeVordruck(const std::string& name) const {
    for (const auto& vordruck : vordrucke_)
        if (vordruck->getName() == name)
            return vordruck.get();
    return nullptr;
}

// Takes the form from the first part of the path, `A` for `/A/B/F`, and throws where findeVordruck
// gives null.
MetaVordruck& MetaDatenartVZApp::getVordruckVon(std::string_view pfad) const {
    const std::string name = getErstenPfadteil(pfad);
    MetaVordruck* vordruck = findeVordruck(name);
    if (!vordruck)
        wirfVerweisFehler(pfad, "der Vordruck '" + name + "'");
    return *vordruck;
}

// Looks for the whole path above the last part, so `/A/B/F` needs a container `/A/B`; having `/A`
// is not enough.
MetaContainer& MetaDatenartVZApp::getGruppeVon(std::string_view pfad) const {
    const std::string gruppenPfad = getPfadOhneLetztenTeil(pfad);
    const auto gruppe = containerNachPfad_.find(gruppenPfad);
    if (gruppe == containerNachPfad_.end())
        wirfVerweisFehler(pfad, "die Gruppe '" + gruppenPfad + "'");
    return *gruppe->second;
}

// `regel` serves the error message, which names the rule whose reference fails.
const MetaFeld& MetaDatenartVZApp::getFeldZuNummer(int interneNummer, const RegelEintrag& regel) const {
    const auto feld = felderNachNummer_.find(interneNummer);
    if (feld == felderNachNummer_.end())
        wirfVerweisFehler(regel.pfad, "das Feld Nr. " + intToString(interneNummer));
    return *feld->second;
}

} // namespace orvaskrules_18_0
