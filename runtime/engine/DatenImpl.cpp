#include "runtime/engine/DatenImpl.h"

#include "runtime/base/Pfade.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

std::string adresse(const void* objekt) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", objekt);
    return text;
}

} // namespace

class DatenImpl::DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(std::span<const Eintrag> werte) : rest_(werte) {}

    bool isValid() const override { return !rest_.empty(); }
    void next() override {
        if (isValid())
            rest_ = rest_.subspan(1);
    }
    const IIdentifier& getIdentifier() const override { return rest_.front().first; }
    std::string getWert() const override { return rest_.front().second; }

private:
    std::span<const Eintrag> rest_;
};

void DatenImpl::addWert(const IIdentifier& feld, std::string wert) {
    werte_.emplace_back(feld, std::move(wert));
    if (const std::size_t anzahl = werte_.size();
        anzahl > 1 && !(werte_[anzahl - 2].first < werte_.back().first))
        geordnet_ = false;
}

const std::vector<DatenImpl::Eintrag>& DatenImpl::geordneteWerte() const {
    if (!geordnet_) {
        std::ranges::stable_sort(werte_, std::less(), &Eintrag::first);
        werte_.erase(std::ranges::unique(werte_, {}, &Eintrag::first).begin(), werte_.end());
        geordnet_ = true;
    }
    return werte_;
}

std::string DatenImpl::getWert(const IIdentifier& feld) const {
    const IdentifierImpl gesucht(feld);
    const std::vector<Eintrag>& werte = geordneteWerte();
    const auto eintrag = std::ranges::lower_bound(werte, gesucht, std::less(), &Eintrag::first);
    return eintrag != werte.end() && eintrag->first == gesucht ? eintrag->second : "";
}

std::string DatenImpl::getFeldSchluesselText(const IIdentifier& feld) const {
    return erzeugeFeldSchluesselText(feld);
}

IDatenIterator* DatenImpl::getIterator() const {
    return new DatenIteratorImpl(geordneteWerte());
}

void fuelleDaten(ISteuerfalldaten& steuerfall, IDaten& daten) {
    for (const std::unique_ptr<IFeldWerteIterator> iterator(steuerfall.getFeldWerteIterator());
         iterator->isValid(); iterator->next()) {
        const FeldSchluessel schluessel = iterator->getFeldSchluessel();
        std::string wert;
        steuerfall.getWert(schluessel, wert);
        daten.addWert(erzeugeIdentifierAusFeldSchluessel(schluessel), std::move(wert));
    }
}

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger_(logger), iterator_(iterator) {
    if (logger_.isTraceEnabled())
        logger_.trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator));
}

void FeldWerteIteratorWrapper::next() {
    if (logger_.isTraceEnabled())
        logger_.trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
    iterator_->next();
}

const IIdentifier& FeldWerteIteratorWrapper::aktuellesElement() const {
    if (!isValid()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 adresse(iterator_.get()) +
                                 " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_.isErrorEnabled())
            logger_.error(text);
        throw std::runtime_error(text);
    }
    const IIdentifier& feld = iterator_->getIdentifier();
    if (logger_.isTraceEnabled())
        logger_.trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                      adresse(&feld) + ">.");
    return feld;
}

std::string DatenWrapper::getFeldSchluesselText(const IIdentifier& feld) const {
    std::string text = daten_->getFeldSchluesselText(feld);
    texte_.emplace(text, erzeugePfadText(feld));
    return text;
}

} // namespace orvaskrules_18_0
