// Reporting findings, and asking the caller's conditions.

#include "runtime/base/Exceptions.h"
#include "runtime/base/IFormatDefinition.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"
#include "runtime/rules/RegelBasis.h"

#include <memory>

namespace orvaskrules_18_0 {

void RegelBasis::addFehler(const std::string& feld, const Tupel& tupel, const std::string& fehlerId,
                           const std::string& text) {
    addFehler(feld, tupel, fehlerId, FehlerTyp::WERT_FEHLER, text);
}

void RegelBasis::addFehler(const std::string& feld, const Tupel& tupel, const std::string& fehlerId,
                           FehlerTyp typ, const std::string& text) {
    fuegeFehlerEin(IdentifierImpl(feld, tupel, false), fehlerId, typ, text);
}

void RegelBasis::addFehler(const IIdentifier& feld, const std::string& fehlerId, const std::string& text) {
    fuegeFehlerEin(feld, fehlerId, FehlerTyp::WERT_FEHLER, text);
}

void RegelBasis::fuegeFehlerEin(const IIdentifier& feld, const std::string& fehlerId, FehlerTyp typ,
                                const std::string& text) {
    // Placeholders are resolved against the internal identifier; melde translates it for the
    // caller only afterwards.
    melde(feld, fehlerId, typ, ersetzePlatzhalter(feld, text));
}

void RegelBasis::addFehlerFuerException(const IIdentifier& feld, const std::string& fehlerId,
                                        const std::exception& e) {
    melde(feld, fehlerId, FehlerTyp::WERT_FEHLER,
          std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + e.what());
}

IdentifierImpl RegelBasis::benenneFuerAufrufer(const IIdentifier& feld) const {
    IdentifierImpl benannt(feld);
    // Both lookups use the untouched `feld`, not the copy, so the new USB number cannot disturb
    // the search for the path name.
    if (usbAusVerwaltung_)
        benannt.setUsb(kontext_->getUsbVerwaltung().erzeugeMeldungsIdentifier(feld, metaDaten_).getUsb());
    if (kontext_->istNeueSchnittstelle())
        benannt.setName(metaDaten_->getPfadName(feld.getName()));
    return benannt;
}

void RegelBasis::melde(const IIdentifier& feld, const std::string& fehlerId, FehlerTyp typ,
                       const std::string& meldung) {
    // The old interface knows a rule by the last segment of its path: "a/b/R1" becomes "R1".
    // Without a slash, rfind + 1 wraps to 0 and the path stays whole.
    const std::string regel =
        kontext_->istNeueSchnittstelle() ? regelPfad_ : regelPfad_.substr(regelPfad_.rfind('/') + 1);
    // The log gets the identifier from the USB management in any case, while the finding itself
    // does so only if setzeRegel asked for it.
    const IdentifierImpl imProtokoll =
        kontext_->getUsbVerwaltung().erzeugeMeldungsIdentifier(feld, metaDaten_);
    // The result takes two raw pointers through release(), so each needs an object of its own.
    // Until then the unique_ptr frees the first if creating the second throws.
    auto erstes = std::make_unique<IdentifierImpl>(benenneFuerAufrufer(feld));
    auto zweites = std::make_unique<IdentifierImpl>(*erstes);

    const bool istFehler = regelTyp_ == Regelart::FEHLER;
    if (logger_.isDebugEnabled())
        logger_.debug(istFehler ? "Fuege Fehler ein" : "Fuege Hinweis ein");
    if (istFehler)
        ergebnis_->addFehler(regel, fehlerId, erstes.release(), zweites.release(), meldung, typ);
    else
        ergebnis_->addHinweis(regel, fehlerId, erstes.release(), zweites.release(), meldung, typ);

    logger_.logRegelFeuert(regel, imProtokoll, *kontext_->getDaten());
    // Has to stay last, because it may throw: by now the finding is stored and logged.
    pruefeMaximaleAnzahl(typ);
}

void RegelBasis::pruefeMaximaleAnzahl(FehlerTyp typ) const {
    // The count comes from the result, so a finding that melde has just stored as an error is
    // included. Hints pass through here too, but the count asked for is that of the errors.
    if (!modus_->istMaximumErreicht(typ, ergebnis_->getAnzahlFehler(typ)))
        return;
    if (logger_.isInfoEnabled())
        logger_.info(std::string("Ende der Plausibilitaetspruefung da maximale Anzahl ") +
                     (typ == FehlerTyp::AUSLASSUNGS_FEHLER ? "Auslassungs-Fehler" : "Werte-Fehler") + " <" +
                     std::to_string(modus_->getMaxAnzahlFehler(typ)) + "> erreicht.");
    throw MaximaleAnzahlFehlerErreichtException();
}

std::string RegelBasis::ersetzePlatzhalter(const IIdentifier& feld, const std::string& text) const {
    std::vector<std::string> teile = split(text, '$');
    // Splitting at "$" puts the placeholders at the odd positions: "Zeile $#1$ fehlt" gives "Zeile
    // ", "#1" and " fehlt". The signs must come in pairs, or the text after the last one is taken
    // for a placeholder.
    for (std::size_t i = 1; i < teile.size(); i += 2)
        teile[i] = loesePlatzhalterAuf(teile[i], feld);
    return join(teile, "");
}

std::string RegelBasis::loesePlatzhalterAuf(const std::string& platzhalter, const IIdentifier& feld) const {
    if (platzhalter.empty())
        return "$";

    std::string text = trim(platzhalter, " ");
    if (text.starts_with('#')) {
        if (text.find_first_of("+-") != text.npos)
            return berechneIndexAusdruck(text, static_cast<int>(getLetztenIndex(feld)));
        // The positions count from 0, and one that the field does not have throws
        // std::out_of_range.
        return std::to_string(feld.getIndices().at(static_cast<std::size_t>(toLong(text.substr(1)))));
    }

    constexpr std::string_view endung = ".Wert";
    const bool meintWert = text.ends_with(endung);
    if (meintWert)
        text.resize(text.size() - endung.size());
    // "e" and "z" refer to the field that the finding is attached to. Of a range, only the lower
    // bounds are used.
    const IdentifierImpl ziel = Referenz(text).loeseAuf(KurzesTupel(feld).alsTupel()).getUntererIdentifier();
    // The value is looked up under the internal identifier, whereas the key is built from the one
    // the caller knows. The dollar signs are put back around the key, as ersetzePlatzhalter
    // removed them by splitting.
    return meintWert ? getWertText(ziel)
                     : "$" + kontext_->getDaten()->getFeldSchluesselText(benenneFuerAufrufer(ziel)) + "$";
}

std::string RegelBasis::getWertText(const IIdentifier& feld) const {
    // The delivered text goes first, so the message shows what was entered.
    if (const std::string& wert = kontext_->getOriginalWert(feld); !wert.empty())
        return wert;
    return findeFormatDefinition(feld.getName(), metaDaten_)
        ->getNullwert(*metaDaten_, modus_->darstellungsInformation);
}

Wahrheitswert RegelBasis::pruefeApplikationsbedingung(const std::string& name,
                                                      const IIdentifier& feld) const {
    // The condition belongs to the caller, so it is asked about the identifier from the USB
    // management, not the internal one.
    const IdentifierImpl geliefert = kontext_->getUsbVerwaltung().erzeugeMeldungsIdentifier(feld, metaDaten_);
    const bool neu = kontext_->istNeueSchnittstelle();
    IApplikationsBedingung* bedingung = neu ? kontext_->findeApplikationsBedingungNeueSchnittstelle(name)
                                            : kontext_->findeApplikationsBedingung(name);
    // An absent condition is an error of the setup, not an answer: FALSCH would silently switch
    // off the rule.
    if (!bedingung) {
        const std::string& anwendung = metaDaten_->getAnwendung();
        const std::string& datenart = metaDaten_->getDatenart();
        const std::string jahr = getVZOderAppVersion(metaDaten_);
        throw ValidatorException(anwendung, jahr, datenart,
                                 "Fehler für Applikation <" + anwendung + "> Datenart <" + datenart +
                                     "> VeranlagungsJahr <" + jahr + ">: Applikationsbedingung '" + name +
                                     "' für Regel '" + regelPfad_ + "' fehlt");
    }

    // The new interface has its keys built from the relevant identifiers on each call; for the old
    // one the context holds them ready.
    const std::set<FeldSchluessel> relevante =
        neu ? erzeugeFeldSchluesselMenge(kontext_->getRelevanteIdentifier(), metaDaten_)
            : kontext_->getRelevanteFeldSchluessel();
    return wahrWenn(bedingung->pruefe(
        kontext_->getSteuerfalldaten(), erzeugeFeldSchluessel(geliefert, metaDaten_), relevante,
        erzeugeFeldSchluesselMenge(kontext_->getFormalFehlerhafte(), metaDaten_), getLogger()));
}

} // namespace orvaskrules_18_0
