#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/base/MetaEntity.h"
#include "runtime/base/MetaSchluessel.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvaskrules_18_0 {

class DarstellungsInformationIntern;
class MetaDatenartVZApp;

/// What the request "Validierung" answers in place of `true` when it cannot judge the value.
struct ValidType {
    enum class Value { UNGEPRUEFT };
};

/// Whether a value of this field type can be checked only with the tax-number data of the federal states.
bool benoetigtDefdatenSteuernummer(const std::string& feldtyp);

/// One field of a data kind. What belongs to its format, it answers from its format definition.
class MetaFeld final : public IMetaFeld {
public:
    /// (form copy, line) to a text: the type of "KZ" and "SB".
    using TexteJeInstanz = std::map<std::pair<unsigned long, unsigned long>, std::string>;
    /// Running numbers of form copies; 0 stands for all.
    using LaufendeNummern = std::vector<unsigned long>;

    /// Each member becomes the attribute of its name.
    struct Attribute {
        std::string name;
        std::string pfadName;
        /// Null in a source data kind.
        const IMetaVordruck* vordruck = nullptr;
        long maxZeile = 1;
        TexteJeInstanz kz;
        TexteJeInstanz sb;
        std::string xpathTemplate;
        std::string formatKennzeichen;
        std::string uniqueName;
        std::string sonderdruck;
        std::string eingefuegtKennzeichen;
        bool ersteSeiteFeld = false;
        LaufendeNummern pflichtfeld;
        LaufendeNummern vordruckPflichtfeld;
        std::string vordruckZeilennummer;
        std::string druckText;
        int validierung = 0;
    };

    /// The data kind, whose groups are complete by now, and the format definition outlive the field.
    MetaFeld(const MetaDatenartVZApp* owner, const IFormatDefinition* formatDefinition, Attribute attribute);

    const std::set<std::string>* getSchluesselMenge() const override {
        return speicher_.getSchluesselMenge();
    }
    const std::string& getName() const override { return attribute_.name; }
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKZ(unsigned long lfdNr, unsigned long zeile) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::string& getSB(unsigned long lfdNr, unsigned long zeile) const override;
    std::string getXPath(unsigned long lfdNr, unsigned long zeile) const override;
    std::string convert(const std::string& wert, const DarstellungsInformation* darstellung,
                        bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const override;

    const Attribute& getAttribute() const { return attribute_; }
    const std::string& getPfadName() const { return attribute_.pfadName; }
    const std::string& getUniqueName() const { return attribute_.uniqueName; }
    const PfadeUndMaxIndices& getPfadeUndMaxIndices() const { return ebenen_; }
    const std::string& getFeldtyp() const;
    const IFormatDefinition* getFormatDefinition() const { return formatDefinition_; }

    /// The lists behind "Pflichtfeld" and "VordruckPflichtfeld"; getWert says only whether they hold 0.
    const LaufendeNummern& getPflichtLfdNr() const { return attribute_.pflichtfeld; }
    const LaufendeNummern& getVordruckPflichtLfdNr() const { return attribute_.vordruckPflichtfeld; }

private:
    struct Laengen {
        int min;
        int max;
    };

    void setPfadeUndMaxIndices(const MetaDatenartVZApp* meta);
    const MetaEntity& getSpeicher() const;
    void speichereAttribute() const;
    void speichereLaengen() const;

    int getJahr() const;
    DarstellungsInformationIntern bereiteVor(const DarstellungsInformation& darstellung) const;
    /// The format's message when it rejects the value.
    std::optional<std::string> findeFormatfehler(const std::string& wert, const IIdentifier& instanz,
                                                 const DarstellungsInformationIntern& darstellung,
                                                 const IDefdatenSteuernummer* defdaten) const;

    boost::any validiere(const std::string& wert) const;
    boost::any getLaenge(const std::string& schluessel, const std::vector<boost::any>& parameter) const;
    Laengen getDatumLaengen(const DarstellungsInformationIntern& darstellung) const;
    Laengen getKaestchenLaengen(const DarstellungsInformationIntern& darstellung) const;

    const MetaDatenartVZApp* owner_;
    const IFormatDefinition* formatDefinition_;
    Attribute attribute_;
    PfadeUndMaxIndices ebenen_;

    // The keyed form of the above is made when it is first asked for: it is several times as large, and a
    // validation needs it for few fields or none.
    mutable std::once_flag gespeichert_;
    mutable MetaEntity speicher_;
};

} // namespace orvaskrules_18_0
