#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wuxo {

/// One instance of a field as the host names it. Text form: `name/copy.line`, then `@usb` if it has one.
class FeldSchluessel {
public:
    using Nummer = std::uint32_t;

    FeldSchluessel() = default;
    FeldSchluessel(int index, std::string name, Nummer lfdNr, Nummer zeile)
        : index_(index), name_(std::move(name)), zeile_(zeile), lfdNr_(lfdNr) {}
    FeldSchluessel(std::string name, Nummer lfdNr, Nummer zeile)
        : FeldSchluessel(0, std::move(name), lfdNr, zeile) {}

    FeldSchluessel(const FeldSchluessel&) = default;
    FeldSchluessel(FeldSchluessel&&) = default;
    FeldSchluessel& operator=(const FeldSchluessel&) = default;
    FeldSchluessel& operator=(FeldSchluessel&&) = default;
    virtual ~FeldSchluessel();

    /// Reads the text form; the copy and the line default to 1. Throws std::invalid_argument for any other
    /// text.
    static FeldSchluessel parse(std::string_view text);

    /// The two spellings of "no USB number" are equal.
    virtual bool operator==(const FeldSchluessel& anderer) const;
    virtual bool operator!=(const FeldSchluessel& anderer) const;

    /// The USB number as it was given: -1 and 0 both mean none.
    int getIndex() const { return index_; }
    /// The USB number, 0 for none.
    int getUsb() const { return index_ == -1 ? 0 : index_; }
    const std::string& getName() const { return name_; }
    /// The running number of the form copy as it was given: 0 stands for 1.
    Nummer getLfdNr() const { return lfdNr_; }
    /// The line as it was given: 0 stands for 1.
    Nummer getZeilenindex() const { return zeile_; }

    std::string toString() const;

private:
    int index_ = 0;
    std::string name_;
    Nummer zeile_ = 0;
    Nummer lfdNr_ = 0;
};

/// The copy or line that a number of a key stands for.
constexpr FeldSchluessel::Nummer mindestensEins(FeldSchluessel::Nummer nummer) {
    return nummer == 0 ? 1 : nummer;
}

class FeldSchluesselListe {
public:
    explicit FeldSchluesselListe(const char* text) : schluessel_(parseFeldSchluesselListe(text)) {}
    explicit FeldSchluesselListe(const std::string& text) : schluessel_(parseFeldSchluesselListe(text)) {}
    virtual ~FeldSchluesselListe();

    /// Reads keys in their text form, separated by commas. Throws as FeldSchluessel::parse does.
    static std::vector<FeldSchluessel> parseFeldSchluesselListe(std::string_view text);

    const std::vector<FeldSchluessel>& getSchluessel() const { return schluessel_; }

private:
    std::vector<FeldSchluessel> schluessel_;
};

} // namespace wuxo
