#pragma once

#include "runtime/base/IMeta.h"

#include <boost/any.hpp>

#include <map>
#include <set>
#include <span>
#include <string>

namespace orvaskrules_18_0 {

/// The attributes of one element of the meta model. It accepts only the keys of its set, on reading as on
/// writing, so that a misspelt key throws SchluesselNichtDefiniertException and never makes an attribute.
class MetaEntity : public IMetaEntity {
public:
    /// The set outlives the store and does not change.
    explicit MetaEntity(const std::set<std::string>* schluesselMenge) : schluesselMenge_(schluesselMenge) {}

    const std::set<std::string>* getSchluesselMenge() const override { return schluesselMenge_; }
    /// Always "MetaEntity", whatever the attributes say.
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;

    /// A reference to the key's earlier value stays valid and shows the new one.
    void setWert(const std::string& schluessel, boost::any wert);
    void pruefeSchluessel(const std::string& schluessel) const;

private:
    const std::string* findeSchluessel(const std::string& schluessel) const;

    const std::set<std::string>* schluesselMenge_;
    /// By the address of the key in the set, which spares every element its own copies of the keys.
    std::map<const std::string*, boost::any> werte_;
};

/// Throws boost::bad_any_cast when the attribute is empty or not exactly a T.
template <class T>
const T& wertAls(const IMetaEntity& element, const std::string& schluessel) {
    return boost::any_cast<const T&>(element.getWert(schluessel));
}

void fuelleSchluesselMenge(std::set<std::string>& menge, std::span<const char* const> schluessel);

// The keys that each kind of element accepts.

const std::set<std::string>* schluesselDerDatenart();
const std::set<std::string>* schluesselDesVordrucks();
const std::set<std::string>* schluesselDesContainers();
const std::set<std::string>* schluesselDesFeldes();
const std::set<std::string>* schluesselDerRegel();
const std::set<std::string>* schluesselDerZuordnung();

} // namespace orvaskrules_18_0
