#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/meta/MetaElement.h"

#include <string>
#include <utility>
#include <vector>

// A form and the groups within it. Both only point to their elements, which belong to the data kind.

namespace orvaskrules_18_0 {

/// The attribute for a table's USB limit: a long, or empty for OHNE_USB_GRENZE.
boost::any alsUsbGrenze(long maxUsb);

class MetaVordruck final : public MetaElement<IMetaVordruck> {
public:
    /// `maxUsb` holds a long, or nothing for a form without sub-sheets.
    MetaVordruck(const std::string& name, long maxAnzahl, const boost::any& maxUsb);

    const std::vector<const IMetaFeld*>& getFelder() const override { return felder_; }
    const std::vector<const IMetaRegel*>& getRegeln() const override { return regeln_; }

    void addFeld(const IMetaFeld* feld) { felder_.push_back(feld); }
    void addRegel(const IMetaRegel* regel) { regeln_.push_back(regel); }
    void setWert(const std::string& schluessel, const boost::any& wert) {
        attribute_.setWert(schluessel, wert);
    }
    /// Publishes pointers to the two lists, which therefore also show what is added later.
    void registriereListen();

private:
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
};

class MetaContainer final : public MetaElement<IMetaContainer> {
public:
    /// A `maxIndex` of 0 and a `maxUsb` of OHNE_USB_GRENZE leave their attributes empty.
    MetaContainer(const std::string& name, const std::string& pfadName, long maxIndex, long maxUsb);

    void addContainer(const IMetaContainer* container) { container_.push_back(container); }
    void addFeld(const IMetaFeld* feld) { felder_.push_back(feld); }
    void addRegel(const IMetaRegel* regel) { regeln_.push_back(regel); }
    void setWert(const std::string& schluessel, const boost::any& wert) {
        attribute_.setWert(schluessel, wert);
    }
    /// Publishes copies of the three lists: call it once they are complete.
    void registriereListen();

    void setUsbIndexFeldPfad(std::string pfad) { usbIndexFeldPfad_ = std::move(pfad); }
    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }

private:
    std::vector<const IMetaContainer*> container_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
    std::string usbIndexFeldPfad_;
};

} // namespace orvaskrules_18_0
