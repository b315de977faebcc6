#include "runtime/engine/FormalePruefung.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"
#include "runtime/engine/DatenImpl.h"

#include <algorithm>
#include <memory>

namespace orvaskrules_18_0 {
namespace {

std::string instanznummer(const std::string& pfad, int index) {
    return "Die Instanznummer für Kontext '" + pfad + "' wurde mit " + std::to_string(index) +
           " spezifiziert, es sind aber ";
}

} // namespace

FormalePruefung::FormalePruefung(ValidierungsKontext& kontext, IErgebnis& ergebnis,
                                 const ValidierungsModus& modus,
                                 const DarstellungsInformationIntern& darstellung,
                                 const IMetaDataValidierung& metaDaten, const ValidationLogger& logger)
    : kontext_(kontext),
      ergebnis_(ergebnis),
      modus_(modus),
      darstellung_(darstellung),
      metaDaten_(metaDaten),
      logger_(logger),
      formaleFehlerMelden_(modus.regelart != Regelart::HINWEIS),
      hostBasiert_(metaDaten.istHostBasiert()),
      vzFuerDatumsErgaenzung_(metaDaten.getVZFuerDatumsErgaenzung()) {
    const std::vector<bool>& erlaubt = metaDaten.getZeichensatz();
    std::copy_n(erlaubt.begin(), std::min(erlaubt.size(), zeichensatz_.size()), zeichensatz_.begin());
}

void FormalePruefung::pruefeFormal(const std::set<IdentifierImpl>* relevante) {
    if (logger_.isDebugEnabled())
        logger_.debug("Starte die formale Pruefung");
    const auto start = logger_.getZeitstempel();

    const FeldInfo* info = nullptr;
    for (FeldWerteIteratorWrapper werte(logger_.getLogger(), kontext_.getDaten()->getIterator());
         werte.isValid(); werte.next()) {
        const IIdentifier& feld = werte.aktuellesElement();
        // The values of a field come one after the other.
        if (!info || feld.getName() != info->uniqueName)
            info = findeFeldInfo(feld.getName());

        if (!info || !pruefeAnzahlIndices(feld, info->ebenen.size()) || !pruefeIndices(feld, info->ebenen) ||
            !pruefeUsb(feld, info->maxUsb))
            continue;
        if (!relevante || istInMenge(erzeugeIdentifierMitUniqueName(feld, &metaDaten_), relevante))
            pruefeWert(feld, *info, werte.aktuellerWert());
    }
    uebernehmeWerte();
    kontext_.uebernehmeFormalFehlerhafte();

    logger_.logDauer("Die formale Prüfung benötigt ", start);
}

/// By name or by path. Null for an unknown field that is to be ignored.
const FeldInfo* FormalePruefung::findeFeldInfo(const std::string& name) const {
    if (const FeldInfo* info = metaDaten_.findeFeldInfo(name))
        return info;
    try {
        return &getFeldInfo(metaDaten_.getUniqueName(name), &metaDaten_);
    } catch (const FeldInRegelMengeNichtDefiniertException&) {
        if (!metaDaten_.ignoriereUnbekannteFelder())
            throw;
        return nullptr;
    }
}

void FormalePruefung::pruefeWert(const IIdentifier& feld, const FeldInfo& info, std::string wert) {
    if (logger_.isDebugEnabled())
        logger_.debug(" Formatpruefung fuer Feld " + kontext_.getDaten()->getFeldSchluesselText(feld));

    if (std::ranges::count(wert, '\r') > 0)
        wert = replaceAll(std::move(wert), "\r\n", "\n");
    const FormatErgebnis ergebnis = pruefeFeldwert(wert, feld, *info.format);
    if (ergebnis == FormatErgebnis::UNGUELTIG)
        return kontext_.merkeFormalFehlerhaft(feld);
    if (ergebnis == FormatErgebnis::GUELTIG_MIT_BEFUND)
        ++anzahlFormatHinweise_;

    std::string intern = info.format->convert(wert, darstellung_, false, modus_.defdatenSteuernummer);
    merkeWert(feld, info, {std::move(wert), std::move(intern)});
}

bool FormalePruefung::pruefeAnzahlIndices(const IIdentifier& feld, std::size_t erwartet) {
    const std::size_t anzahl = feld.getIndices().size();
    if (anzahl != erwartet)
        addFormalenFehler(feld, FormalFehlerCode::falscheAnzahlIndices,
                          "Für das Feld '" + feld.getName() + "' wurden " + std::to_string(anzahl) +
                              " Indices spezifiziert, aber " + std::to_string(erwartet) +
                              " Indices erwartet.");
    return anzahl == erwartet;
}

bool FormalePruefung::pruefeIndices(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen) {
    return pruefeIndicesGroesserNull(feld, ebenen) && pruefeMaximaleIndices(feld, ebenen);
}

bool FormalePruefung::pruefeIndicesGroesserNull(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen) {
    const std::vector<int>& indices = feld.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] > 0)
            continue;
        if (i == 0)
            addIndexFehler(feld, FormalFehlerCode::zuKleineLfdNummer,
                           "Das Feld '$%1$' befindet sich auf einem Vordruck mit ungültiger Nummer.");
        else if (i + 1 == indices.size())
            addIndexFehler(feld, FormalFehlerCode::zuKleineZeile,
                           "Das Feld '$%1$' hat eine ungültige Zeilennummer.");
        else
            addIndexFehler(feld, FormalFehlerCode::zuKleineKontextnummer,
                           instanznummer(ebenen[i].first, indices[i]) + "nur Zahlen größer 0 erlaubt.");
        return false;
    }
    return true;
}

bool FormalePruefung::pruefeMaximaleIndices(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen) {
    const std::vector<int>& indices = feld.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto& [pfad, maxIndex] = ebenen[i];
        if (indices[i] <= maxIndex)
            continue;
        if (i == 0)
            addFormalenFehler(
                feld, FormalFehlerCode::zuGrosseLfdNummer,
                "Laufende Nummer für das Feld '$%1$' ist größer als die maximal erlaubte laufende Nummer.");
        else if (i + 1 == indices.size())
            addFormalenFehler(
                feld, FormalFehlerCode::zuGrosseZeile,
                "Zeilenangabe für das Feld '$%1$' ist größer als die maximal erlaubte Zeilenangabe.");
        else
            addFormalenFehler(feld, FormalFehlerCode::zuGrosseKontextnummer,
                              instanznummer(pfad, indices[i]) + "maximal " + std::to_string(maxIndex) +
                                  " erlaubt.");
        return false;
    }
    return true;
}

bool FormalePruefung::pruefeUsb(const IIdentifier& feld, long maxUsb) {
    hoechsterMaxUsb_ = std::max(hoechsterMaxUsb_, maxUsb);
    const long usb = feld.getUsb();
    if (maxUsb == KEIN_USB ? usb == KEIN_USB : usb >= 1 && usb <= maxUsb)
        return true;

    if (maxUsb == KEIN_USB)
        addFormalenFehler(
            feld, FormalFehlerCode::usbAngegebenBeiMaxUsbNull,
            "Für das Feld '$%1$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.");
    else if (usb == KEIN_USB)
        addFormalenFehler(feld, FormalFehlerCode::keinUsbAngegeben,
                          "Für das Feld '$%1$' wurde kein USB angegeben.");
    else if (usb < 1)
        addIndexFehler(feld, FormalFehlerCode::zuKleinerUsb, "Das Feld '$%1$' hat einen ungültigen USB.");
    else
        addFormalenFehler(feld, FormalFehlerCode::zuGrosserUsb,
                          "Der angegebene USB für das Feld '$%1$' ist größer als der maximal erlaubte USB.");
    return false;
}

FormatErgebnis FormalePruefung::pruefeFeldwert(const std::string& wert, const IIdentifier& feld,
                                               const IFormatDefinition& format) {
    const auto verwirf = [&](const char* fehlerId, const char* meldung) {
        addFormalenFehler(feld, fehlerId, meldung);
        return FormatErgebnis::UNGUELTIG;
    };
    if (wert.empty())
        return verwirf(FormalFehlerCode::feldLeer, "Der Wert des Feldes '$%1$' darf kein Leerstring sein.");
    if (!pruefeZeichensatz(wert))
        return verwirf(FormalFehlerCode::ZeichenNichtImZeichensatz,
                       "Das Feld '$%1$' enthält ein oder mehrere ungültige Zeichen.");
    if (beginntMitLeerzeichen(wert))
        return verwirf(FormalFehlerCode::fuehrendesBlank,
                       "Der Wert des Feldes '$%1$' darf nicht mit einem Leerzeichen beginnen.");
    if (endetMitLeerzeichen(wert))
        return verwirf(FormalFehlerCode::nachfolgendesBlank,
                       "Der Wert des Feldes '$%1$' darf nicht mit einem Leerzeichen enden.");

    std::string fehlerId;
    std::string meldung;
    const FormatErgebnis ergebnis =
        format.validiere(wert, feld, fehlerId, darstellung_, meldung, modus_.defdatenSteuernummer, logger_,
                         hostBasiert_, vzFuerDatumsErgaenzung_);
    if (ergebnis != FormatErgebnis::GUELTIG)
        addFormalenFehler(feld, fehlerId, meldung);
    return ergebnis;
}

bool FormalePruefung::pruefeZeichensatz(const std::string& wert) const {
    return std::ranges::all_of(
        wert, [this](char zeichen) { return zeichensatz_[static_cast<unsigned char>(zeichen)]; });
}

void FormalePruefung::addFormalenFehler(const IIdentifier& feld, const std::string& fehlerId,
                                        const std::string& meldung) {
    if (!formaleFehlerMelden_)
        return;
    const std::string schluessel = kontext_.getDaten()->getFeldSchluesselText(feld);
    // The message may quote the value.
    if (logger_.isInfoEnabled())
        logger_.info("Feld <" + schluessel + "> hat formalen Fehler " + fehlerId + ": " +
                     ohneSteuerzeichen(meldung));
    melde(feld, fehlerId, meldung, schluessel);
}

/// For a number below 1, with which no key can be written: the message names the field alone.
void FormalePruefung::addIndexFehler(const IIdentifier& feld, const std::string& fehlerId,
                                     const std::string& meldung) {
    if (formaleFehlerMelden_)
        melde(feld, fehlerId, meldung,
              kontext_.istNeueSchnittstelle() ? kontext_.getDaten()->getFeldSchluesselText(feld)
                                              : feld.getName());
}

void FormalePruefung::melde(const IIdentifier& feld, const std::string& fehlerId, const std::string& meldung,
                            const std::string& feldText) {
    const std::string regelId = FormalFehlerCode::formalePruefung;
    const std::string text = replaceAll(meldung, "%1", feldText);
    std::unique_ptr<IIdentifier> erstes(feld.clone());
    auto zweites = std::make_unique<IdentifierImpl>(feld);
    ergebnis_.addFehler(regelId, fehlerId, erstes.release(), zweites.release(), text, FehlerTyp::WERT_FEHLER);
}

/// An instance that comes both under its name and under its path keeps the later value.
void FormalePruefung::merkeWert(const IIdentifier& feld, const FeldInfo& info, Feldwert&& wert) {
    if (!info.hatUsb())
        return kontext_.nimmWertAuf(info, feld, std::move(wert));
    const auto [eintrag, neu] =
        usbWerte_.insert_or_assign(erzeugeIdentifierMitUniqueName(feld, &metaDaten_), std::move(wert));
    if (neu)
        kontext_.getUsbVerwaltung().registriereUsbWert(eintrag->first, eintrag->second.getIntern());
}

void FormalePruefung::uebernehmeWerte() {
    for (auto& [geliefert, wert] : usbWerte_) {
        IdentifierImpl feld = geliefert;
        feld.setUsb(kontext_.getUsbVerwaltung().ermittleUsb(geliefert));
        kontext_.nimmWertAuf(getFeldInfo(feld.getName(), &metaDaten_), feld, std::move(wert));
    }
    usbWerte_.clear();
}

} // namespace orvaskrules_18_0
