/*
 * Runs a rule set's validator over a host case and turns the outcome into one status. validate()
 * first gives the form a veto through the virtual signature check, then wraps the logger, the case
 * and the result in adapters, compares the fields with the host's master data and calls the
 * validator, either for all fields or for those of the first page. Findings reach the host's
 * result through the adapter or directly, so the errors are counted from both at the end. The
 * service owns the conditions added beforehand and hands them to the validator with each call.
 */
#include "plugin/validierung/QRXValidierungsService.h"

#include "plugin/FehlerNummern.h"
#include "plugin/adapter/QRXLoggerAdapter.h"
#include "plugin/adapter/QRXPruefErgebnisAdapter.h"
#include "plugin/adapter/QRXSteuerfalldatenAdapter.h"
#include "plugin/steuernummer/DefdatenSteuernummerImpl.h"
#include "runtime/base/ValidierungsModus.h"

#include <optional>
#include <utility>

namespace checkKafu2011 {
namespace {

using namespace wuxo::PruefStatus;
using orvaskrules_18_0::FeldSchluessel;

constexpr char ABSCHNITT[] = "QRX-Validierung";
constexpr long REGEL_STAMMDATEN = 1;

// Status 1 and 2 each have an error number of their own; any other status gives no value and
// therefore no finding.
std::optional<long> fehlerZuMasterDatenStatus(int status) {
    switch (status) {
    case 1:
        return FehlerNummer::FELD_IN_STAMMDATEN_GESPERRT;
    case 2:
        return FehlerNummer::FELD_NICHT_UNTERSTUETZT;
    default:
        return std::nullopt;
    }
}

/// Calls `besuche` with the host's record of each field instance that the host knows, while the iterator
/// stands on it.
void besucheBekannteFelder(wuxo::data::SteuerFallFeldWerteIterator& iterator,
                           wuxo::service::WuxoUfaVzDatenService& datenService, const auto& besuche) {
    for (; iterator.isValid(); iterator.next()) {
        // Declared anew for each field, so nothing carries over from the record before. A field
        // without a record is passed over: it gets no master data finding and no place in the
        // partial check.
        wuxo::data::KennzahlMetaInformation information;
        if (datenService.getKennzahlMetaInformation(iterator.getFeldSchluessel(), information))
            besuche(information);
    }
}

/// Unsupported fields go to the host directly, past the adapter; all of them count as one error.
int zaehleFehler(const QRXPruefErgebnisAdapter& adapter, const WuxoPruefErgebnis& ergebnis) {
    // Findings of a type other than WERT_FEHLER do not count. Two value errors in the adapter and
    // three unsupported fields make 2 + 1 = 3.
    const int weitergegeben = adapter.getAnzahlFehler(orvaskrules_18_0::FehlerTyp::WERT_FEHLER);
    return weitergegeben +
           (ergebnis.enthaeltFehler(wuxo::FehlerId(FehlerNummer::FELD_NICHT_UNTERSTUETZT)) ? 1 : 0);
}

} // namespace

QRXValidierungsService::QRXValidierungsService(orvaskrules_18_0::IValidator& validator)
    : validator_(validator) {
    const auto spur = logger_.konstruktor("QRXValidierungsService()");
    logger_.debug("Merkmale des uebergebenen OrvaskRules validators: ufa = ", validator_.getUfa(),
                  ", vz = ", validator_.getVZ());
    spur.ende();
}

QRXValidierungsService::~QRXValidierungsService() {
    logger_.destruktor("~QRXValidierungsService()");
}

int QRXValidierungsService::validate(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                                     const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis, void*,
                                     void*) {
    const auto spur = logger_.methode("validate()");
    // Another status ends the validation before an adapter exists or a rule runs, and goes to the
    // caller unchanged.
    if (const int status = validateSignaturfeldVersandart(fall, unterfallart, zeitraum, ergebnis);
        status != BESTANDEN)
        return status;

    QRXLoggerAdapter protokoll(logger_.get());
    QRXSteuerfalldatenAdapter daten(fall, validator_, ergebnis);
    // Has to stay in this scope, because the adapter gets only a raw pointer. That pointer may be
    // null; the validation goes on without the service.
    const auto xpathService = holeXPathMappingService(unterfallart, zeitraum);
    QRXPruefErgebnisAdapter befunde(ergebnis, xpathService.get(), fall.getTestmerker());
    orvaskrules_18_0::ValidierungsModus modus;

    int status = pruefeMasterDatenService(fall, unterfallart, zeitraum, ergebnis);

    // Passed on by address, so it stands outside the try block and lives through the validator
    // calls.
    const DefdatenSteuernummerImpl steuernummerDaten;
    modus.setDefdatenSteuernummer(&steuernummerDaten);
    logger_.debug("Rufe nun den OrvaskRules Validator auf fuer Anwendung = ", validator_.getAnwendung(),
                  ", Ufa = ", validator_.getUfa(), ", vz = ", validator_.getVZ(), ".");
    try {
        if (istFlagGesetzt(FLAG_TEILPRUEFUNG)) {
            std::set<FeldSchluessel> felder;
            status = sammleUfaVzFeldSchluessel(fall, unterfallart, zeitraum, felder);
            // Without the keys the partial check has nothing to work on, so the validator is not
            // called.
            if (status != BESTANDEN) {
                logger_.error("Aufruf des ValidierungsService gescheitert.");
                return status;
            }
            logger_.mark(ABSCHNITT, "Begin");
            validator_.check(daten, felder, applikationsBedingungen_, befunde, modus, protokoll);
        } else {
            logger_.mark(ABSCHNITT, "Begin");
            validator_.checkAll(daten, applikationsBedingungen_, befunde, modus, protokoll);
        }
        logger_.mark(ABSCHNITT, "Ende");
    } catch (const std::exception& fehler) {
        status = FEHLER;
        logger_.error("Aufruf des ValidierungsService scheiterte: ", fehler.what());
    }

    // Also reached after an exception. Without errors the status from above stands, so a run to
    // which no rule objects can still end with a status other than BESTANDEN.
    if (const int anzahl = zaehleFehler(befunde, ergebnis); anzahl > 0) {
        logger_.debug("Validierung lieferte ", anzahl, " Fehler.");
        status = FEHLER;
    }
    spur.ende();
    return status;
}

// Lets the case pass, so a form without such a rule needs no override; KAFU has one.
int QRXValidierungsService::validateSignaturfeldVersandart(WuxoSteuerFallBase&, const Unterfallart&,
                                                           const Veranlagungszeitraum&, WuxoPruefErgebnis&) {
    logger_.methode("validateSignaturfeldVersandart()").ende();
    return BESTANDEN;
}

void QRXValidierungsService::addApplikationsBedingung(
    const char* name, std::unique_ptr<orvaskrules_18_0::IApplikationsBedingung> bedingung) {
    logger_.debug("Applikationsbedingung '", name, "' wurde dem Service hinzugefuegt.");
    // A dropped condition is destroyed with the parameter, so a caller may keep a raw pointer only
    // to the first one of a name. The vector takes ownership before the map gets the address. When
    // the vector grows, it moves the unique_ptrs and not the conditions, so the addresses in the
    // map stay valid.
    if (!applikationsBedingungen_.contains(name))
        applikationsBedingungen_.emplace(name, eigeneBedingungen_.emplace_back(std::move(bedingung)).get());
}

int QRXValidierungsService::pruefeMasterDatenService(WuxoSteuerFallBase& fall,
                                                     const Unterfallart& unterfallart,
                                                     const Veranlagungszeitraum& zeitraum,
                                                     WuxoPruefErgebnis& ergebnis) const {
    auto& iterator = fall.getFeldWerteIterator();
    const auto datenService = holeDatenService(unterfallart, zeitraum, "WuxoMasterValidierungsService");
    if (!datenService)
        return KEIN_DATEN_SERVICE;

    int status = BESTANDEN;
    // The lambda reads the position from the iterator, which still stands on the field that the
    // record belongs to; it must not move it, or fields would be skipped.
    besucheBekannteFelder(iterator, *datenService, [&](const auto& information) {
        if (const auto fehler = fehlerZuMasterDatenStatus(information.getMasterDatenStatus())) {
            ergebnis.addFehler(wuxo::RegelId(REGEL_STAMMDATEN), wuxo::FehlerId(*fehler), iterator.getIndex(),
                               iterator.getName(), iterator.getLfdNr(), iterator.getZeilenindex(), "");
            // The loop goes on after a bad field, so each one gets its finding.
            status = FEHLER;
        }
    });
    return status;
}

int QRXValidierungsService::sammleUfaVzFeldSchluessel(WuxoSteuerFallBase& fall,
                                                      const Unterfallart& unterfallart,
                                                      const Veranlagungszeitraum& zeitraum,
                                                      std::set<FeldSchluessel>& schluessel) const {
    auto& iterator = fall.getFeldWerteIterator();
    const auto datenService = holeDatenService(unterfallart, zeitraum, "WuxoUfaVzValidierungsService");
    if (!datenService)
        return KEIN_DATEN_SERVICE;

    besucheBekannteFelder(iterator, *datenService, [&](const auto& information) {
        if (!information.ersteSeiteFeld)
            return;
        const wuxo::FeldSchluessel& feld = iterator.getFeldSchluessel();
        // Translates the host's key into the runtime's type. Instances that end up with equal keys
        // fall together in the set.
        schluessel.emplace(feld.getName(), wuxo::mindestensEins(feld.getLfdNr()),
                           wuxo::mindestensEins(feld.getZeilenindex()),
                           static_cast<FeldSchluessel::Nummer>(feld.getUsb()));
    });
    return BESTANDEN;
}

std::unique_ptr<wuxo::service::WuxoXPathMappingService>
QRXValidierungsService::holeXPathMappingService(const Unterfallart& unterfallart,
                                                const Veranlagungszeitraum& zeitraum) const {
    try {
        return std::unique_ptr<wuxo::service::WuxoXPathMappingService>(
            wuxo::service::getXPathMappingService(unterfallart, zeitraum));
    } catch (const std::exception& fehler) {
        logger_.warn(fehler.what());
        return nullptr;
    }
}

std::unique_ptr<wuxo::service::WuxoUfaVzDatenService>
QRXValidierungsService::holeDatenService(const Unterfallart& unterfallart,
                                         const Veranlagungszeitraum& zeitraum, const char* abschnitt) const {
    std::unique_ptr<wuxo::service::WuxoUfaVzDatenService> service(
        wuxo::service::getUfaVzDatenService(unterfallart, zeitraum));
    // Only marks the absence; the callers turn the null into KEIN_DATEN_SERVICE.
    if (!service)
        logger_.mark(abschnitt, "DatenService fuer VZ=" + zeitraum.getText() +
                                    " und UFA=" + unterfallart.getText() + " konnte nicht gefunden werden.");
    return service;
}

} // namespace checkKafu2011
