#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvaskrules_18_0 {

/// The rule of one EU member state for its VAT ids. It has no state.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;
    /// Takes any bytes. Anything but a digit in a digit's place makes the number invalid.
    virtual bool check(const std::string& nummerOhneLaenderkuerzel) const = 0;
    virtual std::string getLaenderkuerzel() const = 0;
};

/// The digit functions that the rules share.
class UstIdNrValidatorBase {
public:
    static constexpr int keineZiffer = -1;
    static constexpr int keinZeichenWert = 42;

    /// One value for each character: that of the digit, or keineZiffer.
    static std::vector<int> zerlegeInZiffern(std::string_view text);
    /// The digit sum of twice the digit.
    static int quersummeDoppelt(int ziffer);
    /// Numbers the digits and the capital letters but I and O from 0 to 33; else keinZeichenWert.
    static int zeichenWert(char zeichen);

protected:
    enum class Verdoppelt { abErster, abZweiter };

    /// The sum of the digits, of which every other one counts as its quersummeDoppelt.
    static int wechselSumme(std::string_view ziffern, Verdoppelt verdoppelt);
};

/// Null when no state has this prefix. Greece has "EL", not "GR".
std::unique_ptr<IUstIdNrValidator> erzeugeUstIdNrValidator(std::string_view laenderkuerzel);

/// Makes each validator on its first request and keeps it. Not synchronised.
class UstIdNrValidatorRegistry {
public:
    /// Null when no state has this prefix; else valid until loescheUstIdNrValidatoren.
    const IUstIdNrValidator* getUstIdNrValidator(const std::string& laenderkuerzel);
    void loescheUstIdNrValidatoren() { validatoren_.clear(); }

private:
    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren_;
};

/// Lives until the library is unloaded.
UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry();

} // namespace orvaskrules_18_0
