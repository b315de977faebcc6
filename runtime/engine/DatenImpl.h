#pragma once

#include "runtime/base/Daten.h"
#include "runtime/base/ValidationLogger.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvaskrules_18_0 {

/// A run's own copy of the values of a case.
class DatenImpl : public IDaten {
public:
    std::string getWert(const IIdentifier& feld) const override;
    std::string getFeldSchluesselText(const IIdentifier& feld) const override;
    IDatenIterator* getIterator() const override;
    /// Of two values for one instance the first stays.
    void addWert(const IIdentifier& feld, std::string wert) override;

private:
    class DatenIteratorImpl;
    using Eintrag = std::pair<IdentifierImpl, std::string>;

    const std::vector<Eintrag>& geordneteWerte() const;

    /// Values are appended, and sorted once before they are read, if they did not come in order.
    mutable std::vector<Eintrag> werte_;
    mutable bool geordnet_ = true;
};

/// Copies every value of the case.
void fuelleDaten(ISteuerfalldaten& steuerfall, IDaten& daten);

/// Walks an IDaten and traces each step.
class FeldWerteIteratorWrapper {
public:
    /// Takes over the iterator. The logger may be null.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);

    bool isValid() const { return iterator_->isValid(); }
    void next();
    /// Valid until next(). Throws std::runtime_error unless isValid().
    const IIdentifier& aktuellesElement() const;
    /// Requires isValid().
    std::string aktuellerWert() const { return iterator_->getWert(); }

private:
    ValidationLogger logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

/// Passes an IDaten through, read-only, and notes the key texts that it hands out for the test-case trace.
class DatenWrapper : public IDaten {
public:
    explicit DatenWrapper(const IDaten* daten) : daten_(daten) {}

    std::string getWert(const IIdentifier& feld) const override { return daten_->getWert(feld); }
    std::string getFeldSchluesselText(const IIdentifier& feld) const override;
    IDatenIterator* getIterator() const override { return daten_->getIterator(); }

    /// Key text to path text.
    const std::map<std::string, std::string>& getFeldSchluesselTexte() const { return texte_; }

private:
    const IDaten* daten_;
    mutable std::map<std::string, std::string> texte_;
};

} // namespace orvaskrules_18_0
