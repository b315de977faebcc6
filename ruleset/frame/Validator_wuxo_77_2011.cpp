/*
 * Runs the rule set against one case, for a full or a partial check, and answers questions about
 * the rule set itself. The two public checks differ in one pointer: null asks for the full check,
 * a set of fields for the partial one. Both fetch the rule set through initialisiere, bundle their
 * arguments in an Aufruf and call fuehreAus. From there the call goes to pruefe, at debug level by
 * way of pruefeMitTestfall, which puts a recording wrapper around the result. The answers about
 * the rule set come from MERKMALE, the shared meta data and the field table.
 */
#include "ruleset/frame/Validator_wuxo_77_2011.h"

#include "ruleset/frame/Meta_wuxo_77_2011.h"
#include "ruleset/frame/R_wuxo_77_2011.h"
#include "ruleset/frame/Tabellen.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/engine/CheckCommand.h"
#include "runtime/engine/ErgebnisWrapper.h"
#include "runtime/engine/TestfallProtokoll.h"

#include <stdexcept>

namespace wuxo_77_2011 {

using namespace orvaskrules_18_0;

namespace {

/// One call of checkAll or check.
struct Aufruf {
    // The members are filled by position in checkAll and check, so their order must match the
    // braces there. The references point to the caller's objects, so an Aufruf must not outlive
    // the call that made it.
    R_wuxo_77_2011& regelwerk;
    ISteuerfalldaten& steuerfall;
    /// Null in a full check.
    const std::set<FeldSchluessel>* relevanteFelder;
    const ApplikationsBedingungen& bedingungen;
    const ValidierungsModus& modus;
    ILogger& logger;
    // Stands last with its own default, so the braces of checkAll and check can leave it out.
    const IMetaDataValidierung* metaDaten = Meta_wuxo_77_2011::getInstanz().getMetaDataValidierung();

    void fuehreAus(IPruefErgebnis& ergebnis) const {
        if (logger.isDebugEnabled())
            pruefeMitTestfall(ergebnis);
        else
            pruefe(ergebnis);
    }

private:
    void pruefeMitTestfall(IPruefErgebnis& ergebnis) const {
        // Sits between the rules and the caller's result, so that testfall sees the same result
        // object the check writes to.
        PruefErgebnisWrapper mitschrift(&ergebnis, metaDaten);
        // Stands in for the null pointer of a full check. The last argument of testfall then tells
        // a full check from a partial check whose set is empty.
        const std::set<FeldSchluessel> keine;
        // Is not used by name again, but must live across the check. It is declared after keine
        // and mitschrift and so is destroyed before them, which keeps its pointers valid to its
        // end.
        const TestfallProtokoll testfall(&steuerfall, relevanteFelder ? relevanteFelder : &keine,
                                         &bedingungen, &mitschrift, &modus, &logger, metaDaten,
                                         relevanteFelder == nullptr);
        pruefe(mitschrift);
    }

    void pruefe(IPruefErgebnis& ergebnis) const {
        try {
            // Made inside the try block, so a failure to build the command is logged like a
            // failure of the check.
            CheckCommand command(&regelwerk, modus, metaDaten, &logger);
            if (relevanteFelder)
                command.teilvalidiereAlteSchnittstelle(&steuerfall, *relevanteFelder, bedingungen, &ergebnis);
            else
                command.validiereAlteSchnittstelle(&steuerfall, bedingungen, &ergebnis);
        } catch (const std::exception& fehler) {
            if (logger.isErrorEnabled())
                logger.error("Unerwarteter Fehler in " + getMethode() + ": " + fehler.what());
            // A bare throw passes on the original exception with its full type; throwing fehler
            // would cut it down to std::exception.
            throw;
        } catch (...) {
            // Catches what does not derive from std::exception, which has no text to log.
            if (logger.isErrorEnabled())
                logger.error("Unbekannte exception in " + getMethode() + ".");
            throw;
        }
    }

    std::string getMethode() const {
        return relevanteFelder ? "Validator_wuxo_77_2011::check()" : "Validator_wuxo_77_2011::checkAll()";
    }
};

// The caller computes wert in either case; the flag merely decides whether it is kept. An empty
// any means that the key is known but has no value.
boost::any wertOderLeer(bool gesetzt, boost::any wert) {
    return gesetzt ? wert : boost::any();
}

// Text is turned into std::string, so that a caller can read it with any_cast<std::string>. The
// cast needs the exact type: KEY_VZZahl holds the year as a number, KEY_VZ holds it as text.
std::map<std::string, boost::any> erzeugeMerkmale(const DatenartMerkmale& m) {
    return {
        {KEY_Datenart, std::string(m.datenart)},
        {KEY_LangName, std::string(m.langName)},
        {KEY_AppVersion, wertOderLeer(!m.appVersion.empty(), std::string(m.appVersion))},
        {KEY_VZZahl, m.vzZahl},
        {KEY_Version, std::string(m.version)},
        {KEY_Anwendung, std::string(m.anwendung)},
        {KEY_BranchUrsprung, std::string(m.branchUrsprung)},
        {KEY_QRVersion, std::string(m.qrVersion)},
        {KEY_Dezimaltrenner, m.dezimaltrenner},
        {KEY_VZbasiert, m.vzBasiert},
        {KEY_HostBasiert, m.hostBasiert},
        {KEY_MaxAnzahlUSB, wertOderLeer(m.maxAnzahlUsb != OHNE_USB_GRENZE, m.maxAnzahlUsb)},
        {KEY_QRServletname, std::string(m.qrServletname)},
        {KEY_QRHostname, std::string(m.qrHostname)},
        {KEY_Feldnamen_Eindeutig, m.feldnamenEindeutig},
        {KEY_MitOberflaeche, m.mitOberflaeche},
        {KEY_Teilgenerierung, m.teilgenerierung},
        {KEY_Jahressteuer, m.jahressteuer},
        {KEY_VZ, wertOderLeer(m.vzBasiert, std::to_string(m.vzZahl))},
    };
}

} // namespace

// Copies the texts into strings, because the getters hand out references to std::string.
Validator_wuxo_77_2011::Validator_wuxo_77_2011()
    : vz_(std::to_string(MERKMALE.vzZahl)),
      anwendung_(MERKMALE.anwendung),
      ufa_(MERKMALE.datenart),
      fileversion_(FILEVERSION),
      version_(MERKMALE.version) {}

// Defined here because the header merely declares R_wuxo_77_2011, and unique_ptr needs the
// complete type to delete it.
Validator_wuxo_77_2011::~Validator_wuxo_77_2011() = default;

// After a failure the next call tries again.
R_wuxo_77_2011& Validator_wuxo_77_2011::initialisiere() {
    if (!regelwerk_)
        regelwerk_ = std::make_unique<R_wuxo_77_2011>(Meta_wuxo_77_2011::getInstanz());
    // The validator owns the rule set, so the reference is valid as long as the validator lives.
    return *regelwerk_;
}

void Validator_wuxo_77_2011::checkAll(ISteuerfalldaten& steuerfall,
                                      const ApplikationsBedingungen& bedingungen, IPruefErgebnis& ergebnis,
                                      const ValidierungsModus& modus, ILogger& logger) {
    // The null pointer selects the full check.
    Aufruf{initialisiere(), steuerfall, nullptr, bedingungen, modus, logger}.fuehreAus(ergebnis);
}

void Validator_wuxo_77_2011::check(ISteuerfalldaten& steuerfall,
                                   const std::set<FeldSchluessel>& relevanteFelder,
                                   const ApplikationsBedingungen& bedingungen, IPruefErgebnis& ergebnis,
                                   const ValidierungsModus& modus, ILogger& logger) {
    // The pointer is set even for an empty set, so an empty set still means a partial check and
    // does not turn into a full one.
    Aufruf{initialisiere(), steuerfall, &relevanteFelder, bedingungen, modus, logger}.fuehreAus(ergebnis);
}

const IMetaDatenartVZApp* Validator_wuxo_77_2011::getMeta() {
    return &Meta_wuxo_77_2011::getInstanz();
}

const std::vector<std::string>& Validator_wuxo_77_2011::getFeldnamen() const {
    return getFeldData().getFeldnamen();
}

boost::any Validator_wuxo_77_2011::getMerkmal(const std::string& schluessel) const {
    // Built on the first call and then shared by all validators; it depends on constants alone.
    static const auto merkmale = erzeugeMerkmale(MERKMALE);
    const auto merkmal = merkmale.find(schluessel);
    // An unknown key throws, while a known key without a value returns an empty any. Callers have
    // to tell the two apart.
    if (merkmal == merkmale.end())
        throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
    return merkmal->second;
}

} // namespace wuxo_77_2011
