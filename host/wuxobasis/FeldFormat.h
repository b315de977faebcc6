#pragma once

#include <set>
#include <string>
#include <utility>

// How the host displays and prints a field. A length or a number of places is -1 where the field has no
// limit.

namespace wuxo::wuxobasis {

struct FeldFormat {
    virtual ~FeldFormat() = default;

    const char formatKennzeichen;

protected:
    explicit FeldFormat(char formatKennzeichen) : formatKennzeichen(formatKennzeichen) {}
};

/// What plain numbers and amounts have in common.
struct FeldFormatNumerisch : FeldFormat {
    FeldFormatNumerisch(long maxLaenge, std::string vorzeichen, long nachkommastellen,
                        long maxNachkommastellen, long vorkommastellen, char nullErlaubt,
                        char fuehrendeNullen, char formatKennzeichen)
        : FeldFormat(formatKennzeichen),
          maxLaenge(maxLaenge),
          vorzeichen(std::move(vorzeichen)),
          nachkommastellen(nachkommastellen),
          maxNachkommastellen(maxNachkommastellen),
          vorkommastellen(vorkommastellen),
          nullErlaubt(nullErlaubt),
          fuehrendeNullen(fuehrendeNullen) {}

    const long maxLaenge;
    /// "NurMinusVorzeichen" or "OhneVorzeichen".
    const std::string vorzeichen;
    const long nachkommastellen;
    const long maxNachkommastellen;
    const long vorkommastellen;
    /// 'Y' or 'N'.
    const char nullErlaubt;
    /// 'Y' or 'N'.
    const char fuehrendeNullen;
};

struct FeldFormatZahl final : FeldFormatNumerisch {
    using FeldFormatNumerisch::FeldFormatNumerisch;
};

struct FeldFormatGeldMitCent final : FeldFormatNumerisch {
    using FeldFormatNumerisch::FeldFormatNumerisch;
};

struct FeldFormatGeldOhneCent final : FeldFormatNumerisch {
    using FeldFormatNumerisch::FeldFormatNumerisch;
};

struct FeldFormatString final : FeldFormat {
    FeldFormatString(long maxLaenge, std::string muster, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), maxLaenge(maxLaenge), muster(std::move(muster)) {}

    const long maxLaenge;
    const std::string muster;
};

struct FeldFormatDatum final : FeldFormat {
    FeldFormatDatum(std::string format, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), format(std::move(format)) {}

    const std::string format;
};

struct FeldFormatDatumBereich final : FeldFormat {
    FeldFormatDatumBereich(std::string format, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), format(std::move(format)) {}

    const std::string format;
};

struct FeldFormatJaNein final : FeldFormat {
    FeldFormatJaNein(std::string wertWahr, std::string wertFalsch, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), wertWahr(std::move(wertWahr)), wertFalsch(std::move(wertFalsch)) {}

    const std::string wertWahr;
    const std::string wertFalsch;
};

struct FeldFormatJa final : FeldFormat {
    FeldFormatJa(std::string wertWahr, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), wertWahr(std::move(wertWahr)) {}

    const std::string wertWahr;
};

struct FeldFormatEnumeration final : FeldFormat {
    FeldFormatEnumeration(std::set<std::string> werte, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), werte(std::move(werte)) {}

    const std::set<std::string> werte;
};

/// A type that the host knows by its name, such as "IBAN".
struct FeldFormatVordefiniert final : FeldFormat {
    FeldFormatVordefiniert(long maxLaenge, std::string feldtyp, char formatKennzeichen)
        : FeldFormat(formatKennzeichen), maxLaenge(maxLaenge), feldtyp(std::move(feldtyp)) {}

    const long maxLaenge;
    const std::string feldtyp;
};

} // namespace wuxo::wuxobasis
