#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/base/IMetaDataValidierung.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

class MetaFeld;
class ValidatorFeldData;

/// A validation's view of one data kind. It asks about every value, so each field's answers are gathered
/// when the view is built and then cost one hash lookup.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// What the data kind's attributes do not say.
    struct Vorgaben {
        bool ignoriereUnbekannteFelder = false;
        std::vector<std::string> usbIndexFelderNamen;
        int vzFuerDatumsErgaenzung = 0;
        const boost::gregorian::date* bezugsdatum = nullptr;
        bool istQuelldatenart = false;
    };

    /// Requires that the attributes of `meta` are complete. `meta` and `feldData` outlive
    /// the view. Of two fields with one name the first counts.
    MetaDataValidierungIntern(const IMetaDatenartVZApp* meta,
                              std::span<const std::unique_ptr<MetaFeld>> felder,
                              const ValidatorFeldData* feldData, Vorgaben vorgaben);

    void setZeichensatz(const std::vector<bool>& zeichen) override { zeichensatz_ = zeichen; }
    const std::vector<bool>& getZeichensatz() const override { return zeichensatz_; }
    bool ignoriereUnbekannteFelder() const override { return vorgaben_.ignoriereUnbekannteFelder; }
    const std::vector<std::string>* getUsbIndexFelderNamen() const override {
        return &vorgaben_.usbIndexFelderNamen;
    }
    const boost::gregorian::date* getBezugsdatum() const override { return vorgaben_.bezugsdatum; }
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getVZFuerDatumsErgaenzung() const override { return vorgaben_.vzFuerDatumsErgaenzung; }
    bool istHostBasiert() const override { return hostBasiert_; }
    bool istQuelldatenart() const override { return vorgaben_.istQuelldatenart; }

    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool istVZbasiert() const override;
    /// Throws boost::bad_any_cast when the data kind has no year.
    const std::string& getVZ() const override;
    /// Throws boost::bad_any_cast when the data kind has no application version.
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    const std::map<std::string, IFormatDefinition*>& getFormatDefinitionen() const override;

    const std::string& getPfadName(const std::string& uniqueName) const override;
    const std::string& getUniqueName(const std::string& name) const override;
    const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& uniqueName) const override;
    int getValidierung(const std::string& uniqueName) const override;
    long getMaxUsb(const std::string& feldName) const override;
    const std::string& getVordruck(const std::string& feldName) const override;
    bool hatUsb(const std::string& feldName) const override;
    long getMaxZeile(const std::string& feldName) const override;

    const FeldInfo* findeFeldInfo(const std::string& uniqueName) const override;
    std::size_t getAnzahlFelder() const override { return felder_.size(); }

private:
    /// To a position in `felder_`.
    using Verzeichnis = boost::unordered_flat_map<std::string, std::size_t>;

    const FeldInfo* finde(const Verzeichnis& verzeichnis, const std::string& text) const;

    const IMetaDatenartVZApp* meta_;
    const ValidatorFeldData* feldData_;
    Vorgaben vorgaben_;
    char dezimaltrenner_;
    bool hostBasiert_;
    std::vector<bool> zeichensatz_;
    std::vector<FeldInfo> felder_;
    Verzeichnis nachName_;
    Verzeichnis nachPfad_;
};

} // namespace orvaskrules_18_0
