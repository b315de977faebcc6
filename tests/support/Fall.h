#pragma once

#include "runtime/base/Daten.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace testhilfen {

using orvaskrules_18_0::FeldSchluessel;

/// A case in memory, written with keys in their text form: `Fall{{"6007014/1.3", "1200,00"}}`.
class Fall : public orvaskrules_18_0::ISteuerfalldaten {
public:
    using Werte = std::map<FeldSchluessel, std::string>;

    Fall() = default;
    Fall(std::initializer_list<std::pair<std::string_view, std::string_view>> eintraege) {
        for (const auto& [schluessel, wert] : eintraege)
            setze(schluessel, wert);
    }

    void setze(std::string_view schluessel, std::string_view wert) {
        werte[FeldSchluessel(schluessel)] = wert;
    }
    void entferne(std::string_view schluessel) { werte.erase(FeldSchluessel(schluessel)); }

    void getWert(const FeldSchluessel& schluessel, std::string& wert) override {
        if (const auto eintrag = werte.find(schluessel); eintrag != werte.end())
            wert = eintrag->second;
    }
    orvaskrules_18_0::IFeldWerteIterator* getFeldWerteIterator() override { return new Iterator(werte); }

    Werte werte;

private:
    class Iterator : public orvaskrules_18_0::IFeldWerteIterator {
    public:
        explicit Iterator(const Werte& werte) : position_(werte.begin()), ende_(werte.end()) {}
        bool isValid() override { return position_ != ende_; }
        void next() override { ++position_; }
        FeldSchluessel getFeldSchluessel() override { return position_->first; }
        void getWert(std::string& wert) override { wert = position_->second; }

    private:
        Werte::const_iterator position_;
        Werte::const_iterator ende_;
    };
};

} // namespace testhilfen
