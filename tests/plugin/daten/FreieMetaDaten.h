#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/base/IValidator.h"

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

// Meta data whose attributes a test chooses freely: also missing ones, and types that no field table
// produces.

namespace testhilfen {

using Attribute = std::map<std::string, boost::any>;

[[noreturn]] inline void unerwarteterAufruf() {
    throw std::logic_error("unexpected call");
}

template <class Schnittstelle>
class FreiesElement : public Schnittstelle {
public:
    explicit FreiesElement(Attribute werte = {}) : attribute(std::move(werte)) {}

    const boost::any& getWert(const std::string& schluessel) const override { return attribute[schluessel]; }
    const std::string& getName() const override {
        return boost::any_cast<const std::string&>(getWert("Name"));
    }
    const std::set<std::string>* getSchluesselMenge() const override { unerwarteterAufruf(); }

    mutable Attribute attribute;
};

class FreiesFeld : public FreiesElement<orvaskrules_18_0::IMetaFeld> {
public:
    using FreiesElement::FreiesElement;

    const std::string& getKZ(unsigned long lfdNr, unsigned long zeile) const override {
        return kennzahlen[{lfdNr, zeile}];
    }
    const std::string& getSB(unsigned long lfdNr, unsigned long zeile) const override {
        return sachbereiche[{lfdNr, zeile}];
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
        unerwarteterAufruf();
    }
    std::string getXPath(unsigned long, unsigned long) const override { unerwarteterAufruf(); }
    std::string convert(const std::string&, const orvaskrules_18_0::DarstellungsInformation*, bool,
                        const orvaskrules_18_0::IDefdatenSteuernummer*) const override {
        unerwarteterAufruf();
    }

    mutable std::map<std::pair<unsigned long, unsigned long>, std::string> kennzahlen, sachbereiche;
};

class FreierVordruck : public FreiesElement<orvaskrules_18_0::IMetaVordruck> {
public:
    using FreiesElement::FreiesElement;

    const std::vector<const orvaskrules_18_0::IMetaFeld*>& getFelder() const override { return felder; }
    const std::vector<const orvaskrules_18_0::IMetaRegel*>& getRegeln() const override {
        unerwarteterAufruf();
    }

    std::vector<const orvaskrules_18_0::IMetaFeld*> felder;
};

class FreieDatenart : public FreiesElement<orvaskrules_18_0::IMetaDatenartVZApp> {
    using IMetaFeld = orvaskrules_18_0::IMetaFeld;
    using IMetaVordruck = orvaskrules_18_0::IMetaVordruck;

public:
    FreierVordruck& neuerVordruck(Attribute werte) {
        FreierVordruck& vordruck = vordrucke_.emplace_back(std::move(werte));
        reihenfolge_.push_back(&vordruck);
        return vordruck;
    }

    /// `vordruck` may be null.
    FreiesFeld& neuesFeld(const std::string& name, FreierVordruck* vordruck, Attribute werte = {}) {
        FreiesFeld& feld = felder_[name] = FreiesFeld(std::move(werte));
        feld.attribute["Name"] = name;
        if (vordruck) {
            feld.attribute["Vordruck"] = static_cast<const IMetaVordruck*>(vordruck);
            vordruck->felder.push_back(&feld);
        }
        return feld;
    }

    const std::vector<const IMetaVordruck*>& getVordrucke() const override { return reihenfolge_; }
    const IMetaFeld* getMetaFeld(const std::string& name) const override {
        const auto feld = felder_.find(name);
        return feld == felder_.end() ? nullptr : &feld->second;
    }
    /// Answers "MetaFeld" for a path, which here is the field's name behind a "/".
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        if (schluessel != "MetaFeld" || parameter.size() != 1)
            unerwarteterAufruf();
        return getMetaFeld(boost::any_cast<std::string>(parameter[0]).substr(1));
    }
    const orvaskrules_18_0::IMetaRegel* getMetaRegel(const std::string&) const override {
        unerwarteterAufruf();
    }

private:
    std::list<FreierVordruck> vordrucke_;
    std::vector<const IMetaVordruck*> reihenfolge_;
    std::map<std::string, FreiesFeld> felder_;
};

/// Has meta data and a name, and checks nothing.
class FreierValidator : public orvaskrules_18_0::IValidator {
public:
    const orvaskrules_18_0::IMetaDatenartVZApp* getMeta() override { return &meta; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getUfa() const override { return ufa_; }

    void checkAll(orvaskrules_18_0::ISteuerfalldaten&, const orvaskrules_18_0::ApplikationsBedingungen&,
                  orvaskrules_18_0::IPruefErgebnis&, const orvaskrules_18_0::ValidierungsModus&,
                  orvaskrules_18_0::ILogger&) override {
        unerwarteterAufruf();
    }
    void check(orvaskrules_18_0::ISteuerfalldaten&, const std::set<orvaskrules_18_0::FeldSchluessel>&,
               const orvaskrules_18_0::ApplikationsBedingungen&, orvaskrules_18_0::IPruefErgebnis&,
               const orvaskrules_18_0::ValidierungsModus&, orvaskrules_18_0::ILogger&) override {
        unerwarteterAufruf();
    }
    const std::string& getFileversion() const override { unerwarteterAufruf(); }
    const std::string& getVersion() const override { unerwarteterAufruf(); }
    const std::vector<std::string>& getFeldnamen() const override { unerwarteterAufruf(); }
    void setFlag(bool) override { unerwarteterAufruf(); }
    boost::any getMerkmal(const std::string&) const override { unerwarteterAufruf(); }

    FreieDatenart meta;

private:
    std::string anwendung_ = "test";
    std::string vz_ = "2011";
    std::string ufa_ = "77";
};

} // namespace testhilfen
