#pragma once

#include <array>
#include <cstddef>
#include <string>

// What the host knows about tax offices. This host has no directory of them: it knows which numbers can
// exist, and no names or addresses.

namespace wuxo::pluginbasis::common {

/// A tax office, as the data service describes it.
class Finanzamt {
public:
    static constexpr std::size_t anzahlTexte = 30;

    Finanzamt() = default;
    explicit Finanzamt(int nummer) : nummer_(nummer) {}
    Finanzamt(const Finanzamt&) = default;
    Finanzamt& operator=(const Finanzamt&) = default;
    virtual ~Finanzamt() = default;

    int getNummer() const { return nummer_; }
    /// The texts count from 1 to anzahlTexte; any other position is a std::out_of_range.
    const std::string& getText(std::size_t position) const { return texte_.at(position - 1); }
    void setText(std::size_t position, const std::string& text) { texte_.at(position - 1) = text; }

    static constexpr bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

private:
    int nummer_ = 0;
    std::array<std::string, anzahlTexte> texte_;
};

} // namespace wuxo::pluginbasis::common

namespace wuxo::service {

class WuxoFinanzamtsDatenService {
public:
    virtual ~WuxoFinanzamtsDatenService() = default;
    /// Overwrites the record with that of the office. Its texts are empty.
    virtual void getFinanzamt(const int& nummer, pluginbasis::common::Finanzamt& finanzamt) const;
};

/// A new service, which the caller owns, or null when the host has none.
WuxoFinanzamtsDatenService* getFinanzamtsDatenService();

} // namespace wuxo::service

/// 0 when the tax-office number is valid: four digits that begin with the prefix of a state's offices.
int Pruefe_BUFA_Nr(const std::string& bufaNr);

namespace wuxo {

/// Answers for Pruefe_BUFA_Nr as long as it lives, e.g. from a directory of tax offices or in a test.
class BufaPruefungErsatz {
public:
    using Pruefung = int (*)(const std::string& bufaNr);

    explicit BufaPruefungErsatz(Pruefung pruefung);
    BufaPruefungErsatz(const BufaPruefungErsatz&) = delete;
    BufaPruefungErsatz& operator=(const BufaPruefungErsatz&) = delete;
    ~BufaPruefungErsatz();

private:
    Pruefung bisherige_;
};

} // namespace wuxo
