#pragma once

#include "host/wuxobasis/SteuerFall.h"
#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"

#include <optional>
#include <string>
#include <utility>

namespace wuxo::data {

/// Who sends the case.
struct DatenLieferant {
    std::string name;
    std::string strasse;
    std::string plz;
    std::string ort;
};

class SteuerNummer {
public:
    SteuerNummer() = default;
    explicit SteuerNummer(std::string wert) : wert_(std::move(wert)) {}

    const std::string& getWert() const { return wert_; }

private:
    std::string wert_;
};

/// The tax number of a case, and two texts that the host keeps with it.
struct SteuernummerDaten {
    SteuerNummer steuernummer;
    std::string zusatz1;
    std::string zusatz2;
};

/// A new case has no tax number yet: its filing key takes that place.
struct OrdnungsBegriffDaten : SteuernummerDaten {
    Unterfallart unterfallart;
    Veranlagungszeitraum zeitraum;
};

/// A declaration: a case with a full header.
class WuxoErklSteuerFall : public WuxoSteuerFallBase {
public:
    struct Vorsatz {
        DatenLieferant datenLieferant;
        std::string copyright;
        std::string freigabeJaNein;
        /// "O" marks a new case.
        std::string neuaufnahmeKennung;
        std::string vorsatzLangtext;
        std::string vorsatzText0100070;
        std::string vorsatzText0100071;
        std::string adresseRueckuebermittlung;
        std::string jaNeinAngabe;
        /// The number of the tax office.
        int bufaNr = 0;
        SteuernummerDaten steuernummerDaten;
    };

    ~WuxoErklSteuerFall() override;

    virtual void getDatenLieferant(DatenLieferant& lieferant) const { lieferant = vorsatz.datenLieferant; }
    virtual std::string getCopyright() const { return vorsatz.copyright; }
    virtual std::string getFreigabeJaNein() const { return vorsatz.freigabeJaNein; }
    virtual std::string getNeuaufnahmeKennung() const { return vorsatz.neuaufnahmeKennung; }
    virtual std::string getVorsatzLangtext() const { return vorsatz.vorsatzLangtext; }
    virtual std::string getVorsatzText0100070() const { return vorsatz.vorsatzText0100070; }
    virtual std::string getVorsatzText0100071() const { return vorsatz.vorsatzText0100071; }
    virtual std::string getAdresseRueckuebermittlung() const { return vorsatz.adresseRueckuebermittlung; }
    virtual std::string getJaNeinAngabe() const { return vorsatz.jaNeinAngabe; }
    virtual int getBufaNr() const { return vorsatz.bufaNr; }
    virtual SteuernummerDaten getSteuernummerDaten() const { return vorsatz.steuernummerDaten; }

    virtual void setOrdnungsBegriff(const OrdnungsBegriffDaten& daten);
    const std::optional<OrdnungsBegriffDaten>& getOrdnungsBegriff() const { return ordnungsBegriff_; }

    Vorsatz vorsatz;

private:
    std::optional<OrdnungsBegriffDaten> ordnungsBegriff_;
};

} // namespace wuxo::data
