#pragma once

#include "runtime/base/FeldSchluessel.h"
#include "runtime/base/Identifier.h"

#include <string>

// The values of a case: by key as the caller hands them in, and by identifier as a run holds them.

namespace orvaskrules_18_0 {

/// Walks the keys of a case. The caller owns the iterator; the case outlives it.
class IFeldWerteIterator {
public:
    virtual ~IFeldWerteIterator() = default;
    virtual bool isValid() = 0;
    virtual void next() = 0;
    /// Requires isValid().
    virtual FeldSchluessel getFeldSchluessel() = 0;
    /// Requires isValid().
    virtual void getWert(std::string& wert) = 0;
};

/// The case to check. The runtime only reads it, and catches nothing that it throws.
class ISteuerfalldaten {
public:
    virtual ~ISteuerfalldaten() = default;
    /// `wert` is empty on entry.
    virtual void getWert(const FeldSchluessel& schluessel, std::string& wert) = 0;
    /// The caller owns the iterator.
    virtual IFeldWerteIterator* getFeldWerteIterator() = 0;
};

/// Walks an IDaten, which outlives it and does not change meanwhile.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    /// Requires isValid(); valid until next().
    virtual const IIdentifier& getIdentifier() const = 0;
    /// Requires isValid().
    virtual std::string getWert() const = 0;
};

class IDaten {
public:
    virtual ~IDaten() = default;
    /// The empty text when there is no value.
    virtual std::string getWert(const IIdentifier& feld) const = 0;
    /// How messages and logs name the instance, whether or not it has a value.
    virtual std::string getFeldSchluesselText(const IIdentifier& feld) const = 0;
    /// In the order of the identifiers. The caller owns the iterator.
    virtual IDatenIterator* getIterator() const = 0;
    /// Does nothing unless an implementation holds values of its own.
    virtual void addWert(const IIdentifier& /*feld*/, std::string /*wert*/) {}
};

} // namespace orvaskrules_18_0
