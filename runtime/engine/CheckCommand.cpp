/*
 * Runs one validation, full or partial, for two kinds of input. The old interface has its case
 * copied into a DatenImpl and its findings collected and handed over at the end; the new one works
 * on the caller's data and result directly. Either way kontext_ is filled first, then the formal
 * check runs, and istPlausibilitaetspruefungNoetig decides from its findings whether the rules
 * follow. A partial check also narrows kontext_ and the rules to the relevant fields. The steps
 * share kontext_, so it must be set up before fuehrePruefungDurch or fuehreTeilpruefungDurch
 * starts.
 */
#include "runtime/engine/CheckCommand.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/FormalFehlerCode.h"
#include "runtime/engine/DatenImpl.h"
#include "runtime/engine/ErgebnisFacade.h"
#include "runtime/engine/FormalePruefung.h"
#include "runtime/rules/RegelBasis.h"

namespace orvaskrules_18_0 {
namespace {

/// Widens the pattern until it also covers the instance.
void erweitere(IdentifierImpl& muster, const IdentifierImpl& feld) {
    // [1, 2] widened by [1, 3] becomes [1, BELIEBIG]. A place once set to BELIEBIG stays so,
    // whatever comes later. The pattern keeps its own number of indices: one that `feld` lacks
    // becomes BELIEBIG, and extra ones in `feld` are ignored.
    std::vector<int> indices = muster.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (i >= feld.getIndices().size() || indices[i] != feld.getIndices()[i])
            indices[i] = BELIEBIG;
    muster.setIndices(indices);
    if (muster.getUsb() != feld.getUsb())
        muster.setUsb(BELIEBIG);
}

} // namespace

// `metaDaten` must not be null, because the initialisers already read from it.
CheckCommand::CheckCommand(IValidatorIntern* regelwerk, const ValidierungsModus& modus,
                           const IMetaDataValidierung* metaDaten, ILogger* logger)
    : kontext_(metaDaten),
      darstellung_(metaDaten->getDezimaltrenner(), modus.darstellungsInformation,
                   metaDaten->getVZFuerDatumsErgaenzung()),
      regelwerk_(regelwerk),
      modus_(modus),
      metaDaten_(metaDaten),
      logger_(logger) {}

void CheckCommand::validiereAlteSchnittstelle(ISteuerfalldaten* steuerfall,
                                              const ApplikationsBedingungen& bedingungen,
                                              IPruefErgebnis* ergebnis) {
    // Taken before the case is copied, so the logged time includes the copying and the handover of
    // the findings. A check that throws logs no duration.
    const auto start = logger_.getZeitstempel();
    pruefeSteuerfall(steuerfall, bedingungen, ergebnis,
                     [this](IErgebnis* befunde) { fuehrePruefungDurch(befunde); });
    logger_.logDauer("Die Validierung der alten Schnittstelle benötigt ", start);
}

void CheckCommand::teilvalidiereAlteSchnittstelle(ISteuerfalldaten* steuerfall,
                                                  const std::set<FeldSchluessel>& relevanteFelder,
                                                  const ApplikationsBedingungen& bedingungen,
                                                  IPruefErgebnis* ergebnis) {
    const auto start = logger_.getZeitstempel();
    kontext_.setRelevanteFeldSchluessel(relevanteFelder);
    // Has to live until pruefeSteuerfall returns, since the lambda refers to it.
    IdentifierMenge relevante;
    erzeugeIdentifierMenge(relevanteFelder, relevante.get());
    pruefeSteuerfall(steuerfall, bedingungen, ergebnis,
                     [&](IErgebnis* befunde) { fuehreTeilpruefungDurch(relevante.get(), befunde); });
    logger_.logDauer("Die Teilvalidierung der alten Schnittstelle benötigt ", start);
}

void CheckCommand::validiereNeueSchnittstelle(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                              IErgebnis* ergebnis) {
    const auto start = logger_.getZeitstempel();
    // Must come before the check, which reads its data through kontext_.
    setzeDaten(daten, bedingungen);
    fuehrePruefungDurch(ergebnis);
    logger_.logDauer("Die Validierung der neuen Schnittstelle benötigt ", start);
}

void CheckCommand::teilvalidiereNeueSchnittstelle(IDaten* daten,
                                                  const std::set<const IIdentifier*>& relevante,
                                                  const ApplikationsBedingungen& bedingungen,
                                                  IErgebnis* ergebnis) {
    const auto start = logger_.getZeitstempel();
    setzeDaten(daten, bedingungen);
    fuehreTeilpruefungDurch(relevante, ergebnis);
    logger_.logDauer("Die Teilvalidierung der neuen Schnittstelle benötigt ", start);
}

/// Runs the check on a copy of the case and then hands over what it found.
template <class Pruefung>
void CheckCommand::pruefeSteuerfall(ISteuerfalldaten* steuerfall, const ApplikationsBedingungen& bedingungen,
                                    IPruefErgebnis* ergebnis, Pruefung pruefung) {
    // The copy lives only as long as this call, so the check and the handover both have to finish
    // in here.
    DatenImpl daten;
    fuelleDaten(*steuerfall, daten);
    kontext_.setDaten(&daten);
    kontext_.setSteuerfalldaten(steuerfall);
    kontext_.setApplikationsBedingungen(bedingungen);

    ErgebnisFacade befunde;
    // When the maximum number of errors ends the check, fuehreAus returns normally and the
    // findings so far are still handed over. An exception that leaves it skips the handover, and
    // `ergebnis` receives nothing.
    pruefung(&befunde);
    uebergibErgebnisse(befunde, *ergebnis, metaDaten_);
}

void CheckCommand::setzeDaten(IDaten* daten, const ApplikationsBedingungen& bedingungen) {
    // Only the new interface sets this flag, and it has its own setter for the conditions;
    // pruefeSteuerfall uses the other one.
    kontext_.setNeueSchnittstelle(true);
    kontext_.setDaten(daten);
    kontext_.setApplikationsBedingungenNeueSchnittstelle(bedingungen);
}

template <class Schritte>
void CheckCommand::fuehreAus(Schritte schritte) const {
    // Gives both kinds of check the same ending: an undefined field is logged and passed on to the
    // caller, while reaching the maximum counts as a regular end. Other exceptions pass through
    // without a log line.
    try {
        schritte();
    } catch (const FeldInRegelMengeNichtDefiniertException& e) {
        if (logger_.isErrorEnabled())
            logger_.error("Undefiniertes Feld <" + e.getFeld() + "> spezifiziert.");
        throw;
    } catch (const MaximaleAnzahlFehlerErreichtException&) {
        // The findings so far are the result.
    }
}

void CheckCommand::fuehrePruefungDurch(IErgebnis* ergebnis) {
    fuehreAus([&] {
        FormalePruefung formal(kontext_, *ergebnis, modus_, darstellung_, *metaDaten_, logger_);
        // The full check hands over no set of fields, where the partial one passes its relevant
        // identifiers.
        formal.pruefeFormal(nullptr);
        // Leaves only the lambda; the caller still logs the duration and hands over the formal
        // findings.
        if (!istPlausibilitaetspruefungNoetig(*ergebnis, formal.getAnzahlFormatHinweise()))
            return;

        RegelBasis regelBasis(regelwerk_, &kontext_, ergebnis, &modus_, logger_.getLogger(), "", metaDaten_);
        logger_.info("Starte alleRegeln");
        regelwerk_->alleRegeln(regelBasis, modus_);
    });
}

void CheckCommand::fuehreTeilpruefungDurch(const std::set<const IIdentifier*>& relevante,
                                           IErgebnis* ergebnis) {
    kontext_.setRelevanteIdentifier(relevante);
    // Stands outside fuehreAus, so an exception from here reaches the caller without being logged.
    // It also marks fields in kontext_, which has to happen before the formal check.
    const std::set<IdentifierImpl> eindeutige = ermittleRelevanteIdentifier(relevante);
    fuehreAus([&] {
        FormalePruefung formal(kontext_, *ergebnis, modus_, darstellung_, *metaDaten_, logger_);
        formal.pruefeFormal(&eindeutige);
        if (logger_.isInfoEnabled())
            logger_.info("Ende der formalen Überprüfung für relevante Felder - " +
                         std::to_string(ergebnis->getAnzahlFehler(FehlerTyp::WERT_FEHLER)) +
                         " Fehler gefunden.");
        if (!istPlausibilitaetspruefungNoetig(*ergebnis, formal.getAnzahlFormatHinweise()))
            return;

        std::set<IdentifierImpl> interne;
        // From here on `interne` replaces `eindeutige`: both the instance restriction and the
        // patterns for the rules are derived from it.
        kontext_.getUsbVerwaltung().ordneUsbZu(eindeutige, interne);
        // With -1 there is no highest number to compare with, and kontext_ keeps its present
        // setting.
        if (formal.getHoechsterMaxUsb() != -1)
            pruefeInstanzenEingeschraenkt(interne, formal.getHoechsterMaxUsb());
        // Also registers the single instances in kontext_, so it must run before the rules do.
        const std::map<std::string, IdentifierImpl> felder = bildeRelevanteFelder(interne);

        RegelBasis regelBasis(regelwerk_, &kontext_, ergebnis, &modus_, logger_.getLogger(),
                              FormalFehlerCode::pflichtFeldPruefung, metaDaten_);
        regelBasis.initTeilvalidierung();
        regelwerk_->relevanteRegeln(regelBasis, modus_, felder);
    });
}

bool CheckCommand::istPlausibilitaetspruefungNoetig(const IErgebnis& ergebnis,
                                                    int anzahlFormatHinweise) const {
    const int anzahl = ergebnis.getAnzahlFehler(FehlerTyp::WERT_FEHLER);
    std::string grund;
    // The first case that applies supplies the logged reason. Under
    // gesamtPruefungMitAbbruchBeiFormalenFehlern, 3 value errors with 3 format hints let the rules
    // run, and a fourth error stops them. The maximum makes no such allowance: hints count towards
    // it in full.
    if (modus_.pruefungsart == Pruefungsart::nurFormalOhnePflichtFeldPruefung)
        grund = "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    else if (modus_.pruefungsart == Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern &&
             anzahl > anzahlFormatHinweise)
        grund = "Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung";
    else if (modus_.istMaximumErreicht(FehlerTyp::WERT_FEHLER, anzahl))
        grund = "Ende der Plausibilitätsprüfung, da maximale Anzahl <" + std::to_string(anzahl) +
                "> Fehler gefunden";
    else
        return true;

    if (logger_.isInfoEnabled())
        logger_.info(grund);
    return false;
}

std::set<IdentifierImpl>
CheckCommand::ermittleRelevanteIdentifier(const std::set<const IIdentifier*>& relevante) {
    std::set<IdentifierImpl> eindeutige = erzeugeEindeutigeIdentifierMenge(relevante, metaDaten_);
    // An identifier that leaves its USB open makes all of them relevant for its field name.
    for (const IdentifierImpl& feld : eindeutige)
        if (feld.getUsb() == BELIEBIG)
            kontext_.setzeAlleUsbRelevant(feld.getName());
    return eindeutige;
}

void CheckCommand::pruefeInstanzenEingeschraenkt(const std::set<IdentifierImpl>& relevante,
                                                 long hoechsterMaxUsb) {
    // A set, so that several fields with the same number count once. Numbers 1, 2 and 2 give two
    // entries: with a highest number of 3 the instances are restricted, with 2 they are not. A
    // single BELIEBIG lifts the restriction for all.
    std::set<long> nummern;
    for (const IdentifierImpl& feld : relevante)
        nummern.insert(feld.getUsb());
    kontext_.setInstanzenEingeschraenkt(!nummern.contains(BELIEBIG) &&
                                        std::ssize(nummern) != hoechsterMaxUsb);
}

/// One pattern for each field, which covers all of its relevant instances.
std::map<std::string, IdentifierImpl>
CheckCommand::bildeRelevanteFelder(const std::set<IdentifierImpl>& relevante) {
    std::map<std::string, IdentifierImpl> felder;
    for (const IdentifierImpl& feld : relevante) {
        // The pattern may cover more than was asked for: [1, 2] and [2, 1] merge into two
        // BELIEBIG, which also fit [1, 1]. The exact instances are therefore registered before
        // they are merged.
        kontext_.registriereRelevantenIdentifier(feld);
        // The first instance of a field becomes its pattern, and widening it by itself changes
        // nothing. Each further instance finds that entry by name and widens it in place.
        erweitere(felder.try_emplace(feld.getName(), feld).first->second, feld);
    }
    return felder;
}

} // namespace orvaskrules_18_0
