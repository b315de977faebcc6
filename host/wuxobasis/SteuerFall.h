#pragma once

#include "host/wuxobasis/FeldSchluessel.h"

#include <map>
#include <string>
#include <utility>

namespace wuxo {

/// The test marker of a case that has none.
inline constexpr char TESTMERKER_NICHT_GESETZT[] = "###TESTMERKER_NICHT_GESETZT###";

/// True for the marker "000000000"; a case without a marker answers `ohneMerker`.
bool istEchtfall(const std::string& testmerker, bool ohneMerker);

/// Names a form.
struct VordruckId {
    explicit VordruckId(std::string vordruckName) : name(std::move(vordruckName)) {}

    std::string name;
};

} // namespace wuxo

namespace wuxo::data {

/// By name, then by copy, line and USB number.
struct FeldSchluesselOrdnung {
    bool operator()(const FeldSchluessel& links, const FeldSchluessel& rechts) const;
};

using FeldWerte = std::map<FeldSchluessel, std::string, FeldSchluesselOrdnung>;

/// Walks the values of a case in the order of their keys. Everything but isValid() requires a valid state;
/// what it returns is valid until the case changes.
class SteuerFallFeldWerteIterator {
public:
    enum class Zustand { gueltig = 1, amEnde = 2, abgebrochen = 3 };

    virtual ~SteuerFallFeldWerteIterator();

    bool isValid() {
        geprueft = true;
        return zustand == Zustand::gueltig;
    }

    virtual void next();
    virtual const std::string& getName() const;
    virtual int getIndex() const;
    virtual FeldSchluessel::Nummer getLfdNr() const;
    virtual FeldSchluessel::Nummer getZeilenindex() const;
    virtual const FeldSchluessel& getFeldSchluessel() const;
    virtual const std::string& getWert() const;

    /// Starts at the first of these values.
    void beginne(const FeldWerte& werte);

    Zustand zustand = Zustand::amEnde;
    /// Whether isValid() has been asked at this position.
    bool geprueft = false;

private:
    void geheZu(FeldWerte::const_iterator position);

    FeldWerte::const_iterator position_;
    FeldWerte::const_iterator ende_;
};

/// A case in memory. A running number or a line of 0 means 1.
class WuxoSteuerFallBase {
public:
    using Nummer = FeldSchluessel::Nummer;

    /// The header values that every case has.
    struct Kopf {
        std::string vorsatzKennung = "1";
        /// 1 is "send-NoSig", 2 is "send-Auth".
        int versandart = 0;
        std::string testmerker = TESTMERKER_NICHT_GESETZT;
    };

    virtual ~WuxoSteuerFallBase();

    /// What a plug-in sets, it marks as `abgeleitet`: such a value is listed in getAbgeleiteteWerte(), and an
    /// empty one clears the field, so that the next validation does not take it for an empty entry.
    virtual void setWert(const FeldSchluessel& schluessel, const std::string& wert, bool abgeleitet);
    /// The empty text when there is no value.
    virtual std::string getWert(bool& gefunden, int usb, const std::string& name, Nummer lfdNr,
                                Nummer zeile) const;
    virtual std::string getWert(bool& gefunden, const std::string& name, Nummer lfdNr, Nummer zeile) const;
    virtual bool existiertFeld(const std::string& name, Nummer lfdNr, Nummer zeile) const;
    /// This host's cases hold one form, so every id answers the highest copy that a value was set for.
    virtual int getAnzahlVordrucke(const VordruckId& vordruck) const;
    /// The case's one iterator, put back to the first value.
    virtual SteuerFallFeldWerteIterator& getFeldWerteIterator();

    virtual std::string getTestmerker() const { return kopf.testmerker; }
    virtual std::string getVorsatzKennung() const { return kopf.vorsatzKennung; }
    virtual int getVersandart() const { return kopf.versandart; }

    const FeldWerte& getWerte() const { return werte_; }
    const FeldWerte& getAbgeleiteteWerte() const { return abgeleitete_; }

    Kopf kopf;

private:
    FeldWerte werte_;
    FeldWerte abgeleitete_;
    Nummer hoechsteLfdNr_ = 0;
    SteuerFallFeldWerteIterator iterator_;
};

} // namespace wuxo::data
