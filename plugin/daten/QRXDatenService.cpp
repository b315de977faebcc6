/*
 * Answers the host's questions about fields, selection lists, forms and the version from the meta
 * data of one rule set. The constructors set meta_ and fill formularCache_ from it; later calls
 * that need a field's data look it up with getMetaFeld(), and a name that is not found ends in a
 * logged false. The sub-case and period do not choose between rule sets: they are stamped on
 * returned data and passed to the corrections of KennzahlHelper.
 */
#include "plugin/daten/QRXDatenService.h"

#include "plugin/daten/QRXUtils.h"
#include "runtime/base/MetaSchluessel.h"

namespace checkKafu2011 {
namespace {

using namespace orvaskrules_18_0;
using QRXUtils::getAttribut;
using wuxo::Unterfallart;
using wuxo::Veranlagungszeitraum;
using wuxo::common::Formular;
using wuxo::data::AuswahllistenInformation;
using wuxo::data::KennzahlMetaInformation;

/// The rule set does not know under which sub-case and period it is asked for, so both are placeholders.
Formular erzeugeFormular(const IMetaVordruck* vordruck, long position) {
    return {Veranlagungszeitraum(0, "YYYY"),
            Unterfallart("DUMMY"),
            getAttribut<std::string>(vordruck, KEY_Name),
            position,
            getAttribut<long>(vordruck, KEY_MaxAnzahl, 1),
            getAttribut<long>(vordruck, KEY_MaxUsb, 0)};
}

std::list<Formular> erzeugeFormulare(const IMetaDatenartVZApp& meta) {
    std::list<Formular> formulare;
    // Positions follow the order of getVordrucke() from 0 on, so the third form gets 2.
    long position = 0;
    for (const IMetaVordruck* vordruck : meta.getVordrucke())
        formulare.push_back(erzeugeFormular(vordruck, position++));
    return formulare;
}

void ersetzePlatzhalter(Formular& formular, const Unterfallart& unterfallart,
                        const Veranlagungszeitraum& zeitraum) {
    formular.setUnterfallArt(unterfallart);
    formular.setVeranlagungszeitraum(zeitraum);
}

/// Requires a record that already names its field instance and its form.
void setzeKennzahlInformation(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                              const IMetaFeld& feld, KennzahlMetaInformation& information) {
    using wuxo::print::KennzahlHelper;

    // Copies, since the host's correction may change the record.
    const std::string feldName = information.getFeldName();
    const std::string vordruckName = information.getVordruckName();
    const unsigned long lfdNr = information.getLfdNrVordruck();
    const unsigned long zeile = information.getZeilenindex();

    // The corrected number serves only the two lookups in the rule set; the last correction below
    // gets lfdNr as the record has it.
    const unsigned long korrigierteLfdNr =
        KennzahlHelper::getKorrigierteLfNrVordruck(unterfallart, zeitraum, feldName, lfdNr, vordruckName);
    // An empty answer leaves the record's value alone, so whatever the caller had in it survives
    // this step.
    if (const std::string& kennzahl = feld.getKZ(korrigierteLfdNr, zeile); !kennzahl.empty())
        information.setKennzahl(kennzahl);
    if (const std::string& sachbereich = feld.getSB(korrigierteLfdNr, zeile); !sachbereich.empty())
        information.setSachbereich(sachbereich);

    // Comes last, since it can change what was just set; run earlier, its result could be
    // overwritten by the values of the rule set.
    KennzahlHelper::korrigiereKennzahlenZuordnung(unterfallart, zeitraum, feldName, lfdNr, zeile,
                                                  vordruckName, information);
}

void ergaenzeAuswahlliste(const std::string& feldName, const IMetaFeld* feld,
                          std::list<AuswahllistenInformation>& listen) {
    // A field of another type adds nothing and is no failure; getAuswahllistenInformation()
    // notices it by the empty list.
    if (QRXUtils::getFeldtyp(feld) != QRXUtils::OFFENE_ENUMERATION)
        return;
    AuswahllistenInformation liste;
    liste.setFeldName(feldName);
    liste.setEnumerationSet(QRXUtils::getAuswahllistenWerte(feld));
    listen.push_back(liste);
}

} // namespace

// The validator must not be null, as the initialiser already dereferences it. meta_ has to be set
// before fuelleFormularCache() reads it.
QRXDatenService::QRXDatenService(IValidator* validator) : meta_(validator->getMeta()) {
    const auto spur = logger_.konstruktor("QRXDatenService()");
    QRXUtils::logMerkmale(logger_, *validator);
    fuelleFormularCache();
    spur.ende();
}

QRXDatenService::QRXDatenService(const IMetaDatenartVZApp& meta) : meta_(&meta) {
    const auto spur = logger_.konstruktor("QRXDatenService()");
    logger_.debug("Merkmale des uebergebenen neuen OrvaskRules validators");
    fuelleFormularCache();
    spur.ende();
}

QRXDatenService::~QRXDatenService() {
    logger_.destruktor("QRXDatenService()");
}

void QRXDatenService::fuelleFormularCache() {
    // Of two forms with the same name the later one stays, with its position. The cache is filled
    // once, on construction, so later changes in the meta data would not show in it.
    for (const Formular& formular : erzeugeFormulare(*meta_))
        formularCache_[formular.getVordruckName()] = formular;
}

bool QRXDatenService::getFeldInformation(const Unterfallart& unterfallart,
                                         const Veranlagungszeitraum& zeitraum,
                                         const wuxo::FeldSchluessel& schluessel,
                                         KennzahlMetaInformation& information) {
    const auto spur = logger_.methode("getFeldInformation()");
    const IMetaFeld* feld = meta_->getMetaFeld(schluessel.getName());
    // Nothing has been written to information yet, so it is unchanged when the field is unknown.
    if (!feld) {
        logFeldUnbekannt(schluessel.toString());
        return false;
    }

    information.setFeldName(schluessel.getName());
    information.setLfdNrVordruck(wuxo::mindestensEins(schluessel.getLfdNr()));
    information.setZeilenindex(wuxo::mindestensEins(schluessel.getZeilenindex()));
    information.setVeranlagungszeitraum(zeitraum);
    information.setMaxMZI(QRXUtils::getMaxZeile(feld));
    information.setFormat(QRXUtils::erzeugeFeldFormat(feld));
    information.setMaxLaenge(QRXUtils::getMaxLaenge(feld));
    information.setVordruckName(QRXUtils::getVordruckName(feld));
    information.setEingefKZ(QRXUtils::getEingefuegtKennzeichen(feld));
    information.setSonderDruck(QRXUtils::getSonderdruck(feld));
    information.ersteSeiteFeld = QRXUtils::getErsteSeiteFeld(feld);
    // Reads the field name, the form name and both indices back from the record, so it must follow
    // the setters above.
    setzeKennzahlInformation(unterfallart, zeitraum, *feld, information);

    spur.ende();
    return true;
}

bool QRXDatenService::getAuswahllistenInformation(const Unterfallart&, const Veranlagungszeitraum&,
                                                  const std::string& feldName, Auswahllisten& listen) {
    const auto spur = logger_.methode("getAuswahllistenInformation()");
    listen.clear();
    // An empty name asks for the lists of the whole rule set.
    const bool bekannt =
        feldName.empty() ? sammleAlleAuswahllisten(listen) : sammleAuswahlliste(feldName, listen);
    // False means either an unknown field or known fields without a list. In the first case listen
    // may already hold the lists found before that field, so the caller has to go by the return
    // value.
    if (!bekannt || listen.empty())
        return false;
    spur.ende();
    return true;
}

bool QRXDatenService::sammleAuswahlliste(const std::string& feldName, Auswahllisten& listen) const {
    const IMetaFeld* feld = meta_->getMetaFeld(feldName);
    if (!feld) {
        logger_.debug("Keine Informationen zu Feld ", feldName, " gefunden.");
        return false;
    }
    ergaenzeAuswahlliste(feldName, feld, listen);
    return true;
}

bool QRXDatenService::sammleAlleAuswahllisten(Auswahllisten& listen) const {
    for (const IMetaVordruck* vordruck : meta_->getVordrucke()) {
        // A field name that occurs in two forms adds its list twice, because nothing here compares
        // with the lists collected so far.
        for (const IMetaFeld* eintrag : vordruck->getFelder()) {
            // By name, so that each list is the one that the host gets when it asks for that name.
            const auto feldName = boost::any_cast<std::string>(eintrag->getWert(KEY_Name));
            const IMetaFeld* feld = meta_->getMetaFeld(feldName);
            if (!feld) {
                logFeldUnbekannt(feldName);
                return false;
            }
            ergaenzeAuswahlliste(feldName, feld, listen);
        }
    }
    return true;
}

bool QRXDatenService::istFeldUnterstuetzt(const Unterfallart&, const Veranlagungszeitraum&,
                                          const std::string& feldName) {
    return QRXUtils::istFeldUnterstuetzt(*meta_, feldName);
}

std::list<Formular> QRXDatenService::getFormulare(const Unterfallart& unterfallart,
                                                  const Veranlagungszeitraum& zeitraum) {
    // Built anew and not taken from formularCache_, which is sorted by name and holds one form per
    // name: this list keeps the rule set's order and forms of equal name.
    std::list<Formular> formulare = erzeugeFormulare(*meta_);
    for (Formular& formular : formulare)
        ersetzePlatzhalter(formular, unterfallart, zeitraum);
    return formulare;
}

bool QRXDatenService::getFormularZuFeldkennung(const Unterfallart& unterfallart,
                                               const Veranlagungszeitraum& zeitraum,
                                               const std::string& feldName, Formular& formular) {
    const auto spur = logger_.methode("getFormularZuFeldkennung()");
    const IMetaFeld* feld = meta_->getMetaFeld(feldName);
    if (!feld) {
        logFeldUnbekannt(feldName);
        return false;
    }

    // A field without a form still gives true and leaves formular as the caller passed it, so the
    // log line then shows the name that was already in it.
    if (const auto* vordruck = getAttribut<const IMetaVordruck*>(feld, KEY_Vordruck)) {
        // The cached form is copied, so the placeholders are replaced in the caller's object only
        // and the cache stays usable for other sub-cases and periods.
        formular = formularCache_[getAttribut<std::string>(vordruck, KEY_Name)];
        ersetzePlatzhalter(formular, unterfallart, zeitraum);
    }
    logger_.debug("Formular fuer Feldkennung '", feldName, "': ", formular.getVordruckName());
    spur.ende();
    return true;
}

std::string QRXDatenService::getVersion(const Unterfallart&, const Veranlagungszeitraum&) {
    // The pointer form of any_cast returns null instead of throwing, so a version that is empty or
    // no string becomes an empty text.
    const auto* version = boost::any_cast<std::string>(&meta_->getWert(KEY_Version));
    return version ? *version : "";
}

void QRXDatenService::logFeldUnbekannt(const std::string& feld) const {
    logger_.debug("Keine MetaInformationen zu Feld ", feld, " gefunden.");
}

} // namespace checkKafu2011
