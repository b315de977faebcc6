#pragma once

#include "runtime/base/Identifier.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <set>
#include <string>
#include <string_view>

namespace orvaskrules_18_0 {

/// One instance of a field as callers name it. Text form: `name/copy.line`, then `@usb` if it has one.
/// The constructors throw std::runtime_error for a name that pruefeName refuses.
class FeldSchluessel {
public:
    using Nummer = std::uint32_t;
    static constexpr Nummer OHNE_USB = std::numeric_limits<Nummer>::max();

    FeldSchluessel(std::string name, Nummer nummer1, Nummer nummer2, Nummer usb = OHNE_USB);
    /// Reads the text form; the copy and the line default to 1. Throws std::runtime_error for any other text.
    explicit FeldSchluessel(std::string_view text);

    FeldSchluessel(const FeldSchluessel&) = default;
    FeldSchluessel(FeldSchluessel&&) = default;
    FeldSchluessel& operator=(const FeldSchluessel&) = default;
    FeldSchluessel& operator=(FeldSchluessel&&) = default;
    virtual ~FeldSchluessel() = default;

    /// Throws std::runtime_error for an empty name and for one with a "." before a digit.
    static void pruefeName(std::string_view name);

    const std::string& getName() const { return name_; }
    /// The running number of the form copy.
    Nummer getNummer1() const { return nummer1_; }
    /// The line.
    Nummer getNummer2() const { return nummer2_; }
    Nummer getUsb() const { return usb_; }
    bool hatUsb() const { return usb_ != OHNE_USB; }

    std::string toString() const;

    std::strong_ordering operator<=>(const FeldSchluessel&) const = default;

private:
    std::string name_;
    Nummer nummer1_ = 1;
    Nummer nummer2_ = 1;
    Nummer usb_ = OHNE_USB;
};

std::ostream& operator<<(std::ostream& ausgabe, const FeldSchluessel& schluessel);

IdentifierImpl erzeugeIdentifierAusFeldSchluessel(const FeldSchluessel& schluessel);

/// The key of the field's unique name and its first two indices; throws std::out_of_range with fewer.
FeldSchluessel erzeugeFeldSchluessel(const IIdentifier& feld, const IMetaDataValidierung* metaDaten);

std::set<FeldSchluessel> erzeugeFeldSchluesselMenge(const std::set<const IIdentifier*>& identifier,
                                                    const IMetaDataValidierung* metaDaten);
std::set<FeldSchluessel> erzeugeFeldSchluesselMenge(const std::set<IdentifierImpl>& identifier,
                                                    const IMetaDataValidierung* metaDaten);

std::set<IdentifierImpl> erzeugeIdentifierWertMenge(const std::set<FeldSchluessel>& schluessel);

/// The same instances under their unique names.
std::set<IdentifierImpl> erzeugeEindeutigeIdentifierMenge(const std::set<const IIdentifier*>& identifier,
                                                          const IMetaDataValidierung* metaDaten);

/// Adds one new identifier for each key. The caller owns them.
void erzeugeIdentifierMenge(const std::set<FeldSchluessel>& schluessel,
                            std::set<const IIdentifier*>& identifier);

/// New identifiers of the same instances under their path names. The caller owns them.
std::set<const IIdentifier*> erzeugePfadIdentifierMenge(const std::set<IdentifierImpl>& identifier,
                                                        const IMetaDataValidierung* metaDaten);

/// Destroys the identifiers and empties the set.
void loescheIdentifierMenge(std::set<const IIdentifier*>& identifier);

/// Owns the identifiers of a set in the form in which the interfaces pass them.
class IdentifierMenge {
public:
    IdentifierMenge() = default;
    /// Takes over the identifiers.
    explicit IdentifierMenge(std::set<const IIdentifier*> identifier) : identifier_(std::move(identifier)) {}
    IdentifierMenge(const IdentifierMenge&) = delete;
    IdentifierMenge& operator=(const IdentifierMenge&) = delete;
    ~IdentifierMenge() { loescheIdentifierMenge(identifier_); }

    void insert(IdentifierImpl identifier);

    std::set<const IIdentifier*>& get() { return identifier_; }
    const std::set<const IIdentifier*>& get() const { return identifier_; }

    /// Hands the identifiers over to the caller.
    std::set<const IIdentifier*> release();

private:
    std::set<const IIdentifier*> identifier_;
};

} // namespace orvaskrules_18_0
