#pragma once

#include <boost/any.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

// The meta model as its readers see it. Elements are built once and then only read; they belong to their data
// kind. The keys stand in MetaSchluessel.h.

namespace orvaskrules_18_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    virtual const std::set<std::string>* getSchluesselMenge() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty for a key without a value; valid as long as the element.
    /// Throws SchluesselNichtDefiniertException for a key that this kind of element does not have.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

class IMetaFeld : public IMetaEntity {
public:
    /// The printed number (Kennzahl) of an instance; empty when it has none.
    virtual const std::string& getKZ(unsigned long lfdNr, unsigned long zeile) const = 0;
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
    /// The subject area (Sachbereich) of an instance; empty when it has none.
    virtual const std::string& getSB(unsigned long lfdNr, unsigned long zeile) const = 0;
    virtual std::string getXPath(unsigned long lfdNr, unsigned long zeile) const = 0;
    /// Between display and internal form; both pointers may be null. Throws FormalUngueltigException.
    virtual std::string convert(const std::string& wert, const DarstellungsInformation* darstellung,
                                bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const = 0;
};

class IMetaRegel : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
    virtual const std::map<std::string, std::vector<const IMetaFeld*>>& getRefFelder() const = 0;
};

class IMetaVordruck : public IMetaEntity {
public:
    virtual const std::vector<const IMetaFeld*>& getFelder() const = 0;
    virtual const std::vector<const IMetaRegel*>& getRegeln() const = 0;
};

/// A group of fields and rules within a form.
class IMetaContainer : public IMetaEntity {};

/// Says which values of a source data kind fill which fields.
class IMetaZuordnung : public IMetaEntity {};

/// One data kind for one assessment year and application: the root of the model.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// A lookup that finds nothing answers a null pointer of its type, not an empty value.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
    virtual const std::vector<const IMetaVordruck*>& getVordrucke() const = 0;
    /// Null when there is none.
    virtual const IMetaFeld* getMetaFeld(const std::string& name) const = 0;
    /// Null when there is none.
    virtual const IMetaRegel* getMetaRegel(const std::string& name) const = 0;
    virtual bool istSchalterGesetzt() const { return false; }
};

} // namespace orvaskrules_18_0
