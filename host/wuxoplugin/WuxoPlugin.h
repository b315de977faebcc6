#pragma once

#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// What a plug-in tells the host about itself when it registers.

namespace wuxo::wuxoplugin {

enum class wuxo_erweiterung_flag_t { AKTIV = 0 };

/// A precondition of a service, by its number.
struct Bedingung {
    int nummer;

    bool operator==(const Bedingung&) const = default;
};

/// Something that a plug-in offers for one sub-case and period.
class WuxoErweiterung {
public:
    WuxoErweiterung(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum);
    virtual ~WuxoErweiterung();

    virtual std::unique_ptr<WuxoErweiterung> kopiere() const = 0;

    const Unterfallart& getUnterfallart() const { return unterfallart_; }
    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return zeitraum_; }

    void setzeFlag(wuxo_erweiterung_flag_t flag, bool wert);
    bool istFlagGesetzt(wuxo_erweiterung_flag_t flag) const { return flags_.contains(flag); }

private:
    Unterfallart unterfallart_;
    Veranlagungszeitraum zeitraum_;
    std::set<wuxo_erweiterung_flag_t> flags_;
};

/// A service, which the host gets from the export of the factory's name.
class WuxoServiceErweiterung : public WuxoErweiterung {
public:
    using WuxoErweiterung::WuxoErweiterung;

    void setServiceFactoryName(const std::string& name) { factoryName_ = name; }
    const std::string& getServiceFactoryName() const { return factoryName_; }

private:
    std::string factoryName_;
};

class WuxoValidierungsServiceErweiterung : public WuxoServiceErweiterung {
public:
    using WuxoServiceErweiterung::WuxoServiceErweiterung;
    std::unique_ptr<WuxoErweiterung> kopiere() const override;

    void addVorbedingung(const Bedingung& bedingung) { vorbedingungen_.push_back(bedingung); }
    const std::vector<Bedingung>& getVorbedingungen() const { return vorbedingungen_; }

private:
    std::vector<Bedingung> vorbedingungen_;
};

class WuxoFeldInfoDatenServiceErweiterung : public WuxoServiceErweiterung {
public:
    using WuxoServiceErweiterung::WuxoServiceErweiterung;
    std::unique_ptr<WuxoErweiterung> kopiere() const override;
};

class WuxoXPathMappingServiceErweiterung : public WuxoServiceErweiterung {
public:
    using WuxoServiceErweiterung::WuxoServiceErweiterung;
    std::unique_ptr<WuxoErweiterung> kopiere() const override;
};

/// The description of a plug-in. It keeps copies of the host's own making, so it may outlive the plug-in.
class WuxoPlugin {
public:
    /// Names the rule set of one sub-case and period.
    struct LabelEintrag {
        Unterfallart unterfallart;
        Veranlagungszeitraum zeitraum;
        std::string label;
        std::string branch;
    };

    void setProduktVersion(const std::string& version) { produktVersion_ = version; }
    void setFileVersion(const std::string& version) { fileVersion_ = version; }
    void addLabelInformation(const LabelEintrag& eintrag);

    const std::string& getProduktVersion() const { return produktVersion_; }
    const std::string& getFileVersion() const { return fileVersion_; }
    const std::vector<LabelEintrag>& getLabelInformationen() const { return labels_; }

private:
    std::string produktVersion_;
    std::string fileVersion_;
    std::vector<LabelEintrag> labels_;
};

class WuxoPluginV1 : public WuxoPlugin {
public:
    void addErweiterung(const WuxoErweiterung& erweiterung);

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<WuxoErweiterung>>& getErweiterungen() const { return erweiterungen_; }

private:
    std::vector<std::unique_ptr<WuxoErweiterung>> erweiterungen_;
};

} // namespace wuxo::wuxoplugin
