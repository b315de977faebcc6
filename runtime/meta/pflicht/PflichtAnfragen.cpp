/*
 * Answers two questions about a set of given field instances: which fields become mandatory with
 * it, and whether a part of it is required by the whole. The query functions unpack boost::any
 * parameters, either field keys or identifiers, into sets of instances and pass them to shared
 * code. That code combines the mandatory fields of the forms with the rule lists that
 * setPflichtInfos has stored in the data kind, so rules count only after that call. An empty
 * boost::any means that there is no answer, which differs from an empty set and from false.
 */
#include "runtime/meta/pflicht/PflichtAnfragen.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/meta/pflicht/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

/// The first USB number in the set, or KEIN_USB.
long getUsb(const Instanzen& menge) {
    for (const IdentifierImpl& instanz : menge)
        if (instanz.getUsb() != KEIN_USB)
            return instanz.getUsb();
    return KEIN_USB;
}

// Instances without a USB number fit any other, so KEIN_USB, 2, 2 is consistent and 2, 3 is not.
// The empty set is refused, which lets VordruckBezug read the first element.
bool istUsbKonsistent(const Instanzen& menge) {
    const long usb = getUsb(menge);
    return !menge.empty() && std::ranges::all_of(menge, [&](const IdentifierImpl& instanz) {
        return instanz.getUsb() == KEIN_USB || instanz.getUsb() == usb;
    });
}

/// What a set of instances, which is not empty, says about forms.
struct VordruckBezug {
    VordruckBezug(const MetaDatenartVZApp& datenart, const Instanzen& menge)
        : lfdNr(getErstenIndex(*menge.begin())), usb(getUsb(menge)) {
        for (const IdentifierImpl& instanz : menge) {
            vordrucke.insert(datenart.getVordruckName(instanz));
            // Once two instances differ, the value stays BELIEBIG: later instances either equal it
            // or set it again. Copies 1, 1, 2 end as BELIEBIG.
            if (getErstenIndex(instanz) != lfdNr)
                lfdNr = BELIEBIG;
        }
    }

    /// Null unless the set lies in exactly one form.
    const std::string* getEinzigenVordruck() const {
        return vordrucke.size() == 1 ? &*vordrucke.begin() : nullptr;
    }

    std::set<std::string> vordrucke;
    /// The form copy that all instances share, or BELIEBIG.
    unsigned long lfdNr;
    long usb;
};

/// A data kind that was given no lists has no rules.
std::span<const MetaLokalePflichtInfo> getRegeln(const MetaDatenartVZApp& datenart, const char* schluessel) {
    if (datenart.getWert(schluessel).empty())
        return {};
    return wertAls<std::vector<MetaLokalePflichtInfo>>(datenart, schluessel);
}

/// The pattern for all instances of a field within one form copy.
IdentifierImpl erzeugeMuster(const MetaFeld& feld, unsigned long lfdNr, long usb) {
    // One index per path level: a field with three levels in copy 2 gets 2, BELIEBIG, BELIEBIG.
    // Without any level, at(0) throws.
    std::vector<int> indices(wertAls<PfadeUndMaxIndices>(feld, KEY_PfadeUndMaxIndices).size(), BELIEBIG);
    indices.at(0) = static_cast<int>(lfdNr);
    return {feld.getUniqueName(), std::move(indices), usb};
}

Instanzen ermittleVordruckPflichtfelder(const MetaDatenartVZApp& datenart, const std::string& vordruck,
                                        unsigned long lfdNr, long usb) {
    Instanzen pflichtfelder;
    // Example: a field is mandatory in copies 1 and 3. If `lfdNr` is BELIEBIG, both patterns are
    // added; for 3 only that of copy 3, for 2 none. A `nummer` of BELIEBIG yields the requested
    // copy.
    for (const MetaFeld* feld : datenart.getPflichtfelderJeVordruck().at(vordruck))
        for (const unsigned long nummer : feld->getVordruckPflichtLfdNr())
            if (lfdNr == BELIEBIG)
                pflichtfelder.insert(erzeugeMuster(*feld, nummer, usb));
            else if (nummer == BELIEBIG || nummer == lfdNr)
                pflichtfelder.insert(erzeugeMuster(*feld, lfdNr, usb));
    return pflichtfelder;
}

Instanzen ermittleAllePflichtfelder(const MetaDatenartVZApp& datenart) {
    Instanzen pflichtfelder;
    for (const MetaFeld* feld : datenart.getPflichtfeldListe())
        for (const unsigned long nummer : feld->getVordruckPflichtLfdNr())
            pflichtfelder.insert(erzeugeMuster(*feld, nummer, KEIN_USB));
    return pflichtfelder;
}

Instanzen ermittlePflichtfelder(const MetaDatenartVZApp& datenart, const Instanzen& menge) {
    const VordruckBezug bezug(datenart, menge);
    const std::string* vordruck = bezug.getEinzigenVordruck();
    // Instances from several forms give no single form to narrow by, so the mandatory fields of
    // the whole data kind are taken. The rules below add to either result.
    Instanzen pflichtfelder = vordruck
                                  ? ermittleVordruckPflichtfelder(datenart, *vordruck, bezug.lfdNr, bezug.usb)
                                  : ermittleAllePflichtfelder(datenart);
    for (const MetaLokalePflichtInfo& regel : getRegeln(datenart, KEY_AdditivPflichtfeld))
        regel.sammlePflichtfelder(menge, bezug.usb, pflichtfelder);
    return pflichtfelder;
}

/// The indices are compared as they stand: a 0 is no wildcard here.
bool enthaeltPflichtfeld(const MetaDatenartVZApp& datenart, const Instanzen& menge) {
    const auto gleich = [](const IdentifierImpl& a, const IdentifierImpl& b) {
        return a.getName() == b.getName() && getErstenIndex(a) == getErstenIndex(b) &&
               getLetztenIndex(a) == getLetztenIndex(b);
    };
    // A single hit is enough. Only name, first and last index count, not the levels between or the
    // USB number. The iterator points into `menge`, so it outlives the temporary second set.
    return std::ranges::find_first_of(menge, ermittleAllePflichtfelder(datenart), gleich) != menge.end();
}

bool istImmerPflicht(const MetaDatenartVZApp& datenart, const Instanzen& teil) {
    return enthaeltPflichtfeld(datenart, teil) ||
           std::ranges::any_of(getRegeln(datenart, KEY_AdditivPflichtmenge), [&](const auto& regel) {
               return regel.istUnbedingtePflichtmenge() && regel.istMengeVorhanden(teil, KEIN_USB);
           });
}

bool istPflichtImVordruck(const MetaDatenartVZApp& datenart, const Instanzen& teil,
                          const std::string& vordruck) {
    // The two lists are judged differently: a rule of the first needs its whole consequence
    // covered by `teil`, one of the second only an overlap with it.
    const long usb = getUsb(teil);
    for (const MetaLokalePflichtInfo& regel : getRegeln(datenart, KEY_VordruckPflichtmenge))
        if (regel.getVordruck() == vordruck && regel.istMengeVorhanden(teil, usb))
            return true;
    for (const MetaLokalePflichtInfo& regel : getRegeln(datenart, KEY_VordruckPflichtfeld))
        if (regel.istVordruckPflichtfeldBetroffen(teil, vordruck, usb))
            return true;
    return false;
}

/// The instances each of which, when it is given, requires `teil`.
Instanzen ermittleBedingungen(const MetaDatenartVZApp& datenart, const Instanzen& teil, long usb) {
    Instanzen bedingungen;
    for (const MetaLokalePflichtInfo& regel : getRegeln(datenart, KEY_AdditivPflichtfeld))
        regel.sammleBetroffenePflichtfelder(teil, usb, bedingungen);
    for (const MetaLokalePflichtInfo& regel : getRegeln(datenart, KEY_AdditivPflichtmenge))
        regel.sammlePflichtmenge(teil, usb, bedingungen);
    return bedingungen;
}

bool istPflichtmenge(const MetaDatenartVZApp& datenart, const Instanzen& menge, const Instanzen& teil) {
    const IMetaDataValidierung* sicht = datenart.getMetaDataValidierung();
    // If `teil` matches all that is given, it is required without a look at any rule.
    if (ueberdeckt(teil, menge, sicht) || istImmerPflicht(datenart, teil))
        return true;
    const VordruckBezug bezug(datenart, menge);
    if (const std::string* vordruck = bezug.getEinzigenVordruck();
        vordruck && istPflichtImVordruck(datenart, teil, *vordruck))
        return true;
    // Every given instance must be a condition for `teil`: if a and b are given and only a
    // requires it, the answer is false.
    return ueberdeckt(ermittleBedingungen(datenart, teil, bezug.usb), menge, sicht);
}

boost::any pruefePflichtmenge(const MetaDatenartVZApp& datenart, const Instanzen& menge,
                              const Instanzen& teil) {
    // Sets that are empty, mix USB numbers or do not contain `teil` get no answer instead of
    // false, so a caller must test for an empty result before casting to bool.
    if (!istUsbKonsistent(menge) || !istUsbKonsistent(teil) ||
        !ueberdeckt(menge, teil, datenart.getMetaDataValidierung()))
        return {};
    return istPflichtmenge(datenart, menge, teil);
}

// A parameter of another type makes any_cast throw boost::bad_any_cast, a std::exception that
// getPflichtfeld and getPflichtmenge turn into an empty result.
Instanzen leseSchluessel(const boost::any& parameter) {
    return erzeugeIdentifierWertMenge(boost::any_cast<const std::set<FeldSchluessel>&>(parameter));
}

Instanzen leseIdentifier(const MetaDatenartVZApp& datenart, const boost::any& parameter) {
    const auto& identifier = boost::any_cast<const std::set<const IIdentifier*>&>(parameter);
    // Runs before the conversion, so no null pointer reaches it. The null test has to stay first,
    // since the second operand dereferences `feld`.
    if (std::ranges::any_of(identifier,
                            [](PIIdentifier feld) { return !feld || feld->getIndices().empty(); }))
        throw std::invalid_argument("Ein Identifier fehlt oder hat keine Indizes.");
    return erzeugeEindeutigeIdentifierMenge(identifier, datenart.getMetaDataValidierung());
}

boost::any leerBeiFehler(const auto& anfrage) {
    try {
        return anfrage();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void MetaDatenartVZApp::setPflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                                        const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                                        const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                                        const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge) {
    // getRegeln reads these values back as std::vector<MetaLokalePflichtInfo>, so the stored type
    // and the type named there must change together.
    attribute_.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld);
    attribute_.setWert(KEY_AdditivPflichtmenge, additivPflichtmenge);
    attribute_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtfeld);
    attribute_.setWert(KEY_VordruckPflichtmenge, vordruckPflichtmenge);
}

boost::any getPflichtfeld(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& parameter) {
    return leerBeiFehler([&]() -> boost::any {
        // at(0) stands inside the guarded call: a missing parameter also leads to an empty result,
        // and further ones are ignored.
        const Instanzen menge = leseSchluessel(parameter.at(0));
        if (!istUsbKonsistent(menge))
            return {};
        return erzeugeFeldSchluesselMenge(ermittlePflichtfelder(datenart, menge),
                                          datenart.getMetaDataValidierung());
    });
}

boost::any getPflichtFelder(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& parameter) {
    return leerBeiFehler([&]() -> boost::any {
        // Differs from getPflichtfeld only in its types: identifiers come in, and path identifiers
        // go out in place of field keys.
        const Instanzen menge = leseIdentifier(datenart, parameter.at(0));
        if (!istUsbKonsistent(menge))
            return {};
        return erzeugePfadIdentifierMenge(ermittlePflichtfelder(datenart, menge),
                                          datenart.getMetaDataValidierung());
    });
}

boost::any getPflichtmenge(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2)
        return {};
    return leerBeiFehler([&] {
        return pruefePflichtmenge(datenart, leseSchluessel(parameter[0]), leseSchluessel(parameter[1]));
    });
}

boost::any getPflichtmengenPruefung(const MetaDatenartVZApp& datenart,
                                    const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2)
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    // Unlike getPflichtmenge, this query reports a wrong type or an unusable identifier by
    // throwing. Sets that pruefePflichtmenge turns down still come back as an empty result.
    try {
        return pruefePflichtmenge(datenart, leseIdentifier(datenart, parameter[0]),
                                  leseIdentifier(datenart, parameter[1]));
    } catch (const std::exception&) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen muss 2 sein");
    }
}

} // namespace orvaskrules_18_0
