#pragma once

#include "runtime/base/Identifier.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace boost::gregorian {
class date;
}

namespace orvaskrules_18_0 {

class IFormatDefinition;

/// The index levels of a field, from the form copy to the line: each level's path and its highest index.
using PfadeUndMaxIndices = std::vector<std::pair<std::string, long>>;

/// All that a validation needs to know of one field, resolved once when the meta data are built.
struct FeldInfo {
    /// Counts the fields of the data kind from 0 without gaps, so that a run can keep its values in an array.
    std::size_t position = 0;
    std::string uniqueName;
    std::string pfadName;
    std::string vordruck;
    PfadeUndMaxIndices ebenen;
    long maxUsb = KEIN_USB;
    long maxZeile = 1;
    int validierung = 0;
    const IFormatDefinition* format = nullptr;

    bool hatUsb() const { return maxUsb != KEIN_USB; }
};

/// The narrow view of the meta model that a validation reads. References live as long as the view.
/// A question about a field that the rule set lacks throws FeldInRegelMengeNichtDefiniertException.
struct IMetaDataValidierung {
    virtual ~IMetaDataValidierung() = default;
    /// One flag for each character code: whether a value may hold it.
    virtual void setZeichensatz(const std::vector<bool>& zeichen) = 0;
    virtual const std::vector<bool>& getZeichensatz() const = 0;
    virtual bool ignoriereUnbekannteFelder() const = 0;
    /// Never null.
    virtual const std::vector<std::string>* getUsbIndexFelderNamen() const = 0;
    virtual const boost::gregorian::date* getBezugsdatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    virtual int getVZFuerDatumsErgaenzung() const = 0;
    virtual bool istHostBasiert() const = 0;
    virtual const std::string& getPfadName(const std::string& uniqueName) const = 0;
    /// Takes a field's name or its path.
    virtual const std::string& getUniqueName(const std::string& name) const = 0;
    virtual const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& uniqueName) const = 0;
    /// The field's internal number.
    virtual int getValidierung(const std::string& uniqueName) const = 0;
    virtual bool istQuelldatenart() const = 0;
    virtual long getMaxUsb(const std::string& feldName) const = 0;
    virtual const std::map<std::string, IFormatDefinition*>& getFormatDefinitionen() const = 0;
    virtual const std::string& getVordruck(const std::string& feldName) const = 0;
    virtual bool hatUsb(const std::string& feldName) const = 0;
    virtual long getMaxZeile(const std::string& feldName) const = 0;

    /// Every answer about a field in one lookup; null, and no exception, for a field that the rule set lacks.
    virtual const FeldInfo* findeFeldInfo(const std::string& uniqueName) const = 0;
    /// One more than the highest FeldInfo::position.
    virtual std::size_t getAnzahlFelder() const = 0;
};

} // namespace orvaskrules_18_0
