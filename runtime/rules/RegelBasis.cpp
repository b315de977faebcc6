/*
 * Holds the state of the run and of the running rule, and settles which instances a reference
 * reaches. setzeRegel switches from rule to rule, while the mask that initTeilvalidierung builds
 * stays in force; without a mask the check is a full one. istUsbBereichZulaessig, istEbeneFrei and
 * begrenzeAufDaten consult it before a range is admitted or cut. References go from text through
 * loeseFeldReferenzAuf to an identifier, and from there through untersuche to a value's status.
 */
#include "runtime/rules/RegelBasis.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"
#include "runtime/rules/Vorkommen.h"

#include <algorithm>

namespace orvaskrules_18_0 {

RegelBasis::RegelBasis(IValidatorIntern* regelwerk, ValidierungsKontext* kontext, IErgebnis* ergebnis,
                       const ValidierungsModus* modus, ILogger* logger, const std::string& regelPfad,
                       const IMetaDataValidierung* metaDaten)
    : regelwerk_(regelwerk),
      kontext_(kontext),
      ergebnis_(ergebnis),
      modus_(modus),
      metaDaten_(metaDaten),
      logger_(logger),
      regelPfad_(regelPfad) {}

void RegelBasis::setzeRegel(const std::string& regelPfad, Regelart regelTyp, bool usbAusVerwaltung) {
    regelPfad_ = regelPfad;
    regelTyp_ = regelTyp;
    usbAusVerwaltung_ = usbAusVerwaltung;
    // A flag left over from the previous rule would otherwise colour the first comparison of this
    // one.
    loescheFlags();
}

void RegelBasis::initTeilvalidierung() {
    // Slot 0 stands for the USB number, slot n + 1 for level n, and the last slot for the line.
    std::vector<bool> maske(3, true);
    bool zeileFrei = true;
    for (const std::string& name : kontext_->getRelevanteFeldnamen()) {
        const FeldInfo& info = getFeldInfo(name, metaDaten_);
        for (const IdentifierImpl& feld : kontext_->getRelevanteIdentifierDesFeldes(name)) {
            const std::vector<int>& indices = feld.getIndices();
            const std::size_t zeilenEbene = getLetzteEbene(indices);
            // Grows to the deepest relevant field: three indices need four slots. New slots start
            // out free.
            maske.resize(std::max(maske.size(), indices.size() + 1), true);

            // Naming the only instance of a level restricts nothing.
            for (std::size_t ebene = 0; ebene < zeilenEbene; ++ebene)
                if (info.ebenen.at(ebene).second > 1 && indices[ebene] != BELIEBIG)
                    maske[ebene + 1] = false;
            if (info.maxZeile > 1 && indices[zeilenEbene] != BELIEBIG)
                zeileFrei = false;
            if (info.hatUsb() && feld.getUsb() != BELIEBIG)
                maske.front() = false;
        }
    }
    // Entered only now that the size is final: fields of different depth have their line at
    // different positions, but share this one slot.
    maske.back() = zeileFrei;
    teilMaske_ = std::move(maske);
}

bool RegelBasis::istRelevant(const IIdentifier& feld, const ValidierungsKontext& kontext) {
    const FeldDaten* daten = kontext.findeFeld(feld.getName());
    return daten && daten->istRelevant(KurzesTupel(feld));
}

bool RegelBasis::istUsbBereichZulaessig(const std::string& feldname) const {
    const FeldDaten* daten = kontext_->findeFeld(feldname);
    // A full check admits a range for any field, even one that the context does not know.
    return !teilMaske_ || (daten && daten->alleUsbRelevant);
}

std::string RegelBasis::loeseFeldReferenzAuf(const Tupel& tupel, const std::string& referenz) {
    std::vector<std::string> teile = split(referenz, '@');
    // Starts behind the name, so part i belongs to tuple entry i - 1. The tuple 1, 2, 7 turns
    // "Feld@1@e@z" into "Feld@1@2@7".
    for (std::size_t i = 1; i < teile.size(); ++i) {
        if (teile[i] == "e")
            teile[i] = std::to_string(tupel.at(i - 1));
        else if (teile[i] == "z")
            teile[i] = std::to_string(tupel[getLetzteEbene(tupel)]);
    }
    return join(teile, '@');
}

void RegelBasis::loeseFeldReferenzListeAuf(const Tupel& tupel, const std::string& liste,
                                           std::vector<std::string>& referenzen) {
    referenzen = split(liste, ',');
    for (std::string& referenz : referenzen)
        referenz = loeseFeldReferenzAuf(tupel, referenz);
}

IdentifierImpl RegelBasis::erzeugeIdentifier(const Tupel& tupel, const std::string& referenz) {
    const std::vector<std::string> teile = split(loeseFeldReferenzAuf(tupel, referenz), '@');
    Tupel indizes;
    for (const std::string& teil : std::span(teile).subspan(1))
        indizes.push_back(parseInt(teil));
    return {teile.front(), indizes, false};
}

bool RegelBasis::istEbeneFrei(std::size_t ebene) const {
    // The last slot belongs to the line, so levels from there on count as free. With four slots,
    // levels 0 and 1 read slots 1 and 2, and level 2 is free, as no relevant field reaches that
    // deep.
    return !teilMaske_ || ebene + 2 >= teilMaske_->size() || (*teilMaske_)[ebene + 1];
}

void RegelBasis::begrenzeAufDaten(FeldReferenz& referenz, bool teilvalidierungBeachten) const {
    const bool alleFrei = !teilvalidierungBeachten || !teilMaske_;
    if (alleFrei || teilMaske_->front())
        referenz.begrenzeUsb(*kontext_);
    // Cuts each free level, unlike giltFuerAlleWerte, which stops after one. The line is left out
    // here and follows below with its own rule.
    for (std::size_t ebene = 0; ebene + 1 < referenz.getAnzahlEbenen(); ++ebene)
        if (alleFrei || istEbeneFrei(ebene))
            referenz.begrenzeEbene(*kontext_, ebene);
    if (alleFrei || teilMaske_->back())
        referenz.begrenzeZeile(*kontext_);
}

RegelBasis::Vorkommen RegelBasis::untersuche(const IIdentifier& feld) const {
    return untersuche(kontext_->findeFeld(feld.getName()), KurzesTupel(feld));
}

RegelBasis::Vorkommen RegelBasis::untersucheErstes(const FeldReferenz& referenz) const {
    return untersuche(kontext_->findeFeld(referenz.getName()), referenz.getUntereIndizes());
}

} // namespace orvaskrules_18_0
