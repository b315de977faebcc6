// In every rule `d` holds the digits of the number, counted from 1. Where a remainder of 10 is compared with
// a digit as it stands, the state issues no such number.

#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/Ziffern.h"
#include "runtime/fieldtypes/ustidnr/Laender.h"

#include <string_view>

namespace orvaskrules_18_0 {

bool AustriaValidator::check(const std::string& nummer) const {
    return hatForm(nummer, "U########") &&
           Ziffern(nummer)[9] ==
               ergaenzungAufZehn(wechselSumme(nummer.substr(1, 7), Verdoppelt::abZweiter) + 4);
}

bool BelgienValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    if (hatForm(nummer, "#########"))
        return d[1] >= 2 && d.zahl(8, 9) == 97 - d.zahl(1, 7) % 97;
    return hatForm(nummer, "0#########") && d[2] >= 1 && d.zahl(9, 10) == 97 - d.zahl(1, 8) % 97;
}

bool DaenemarkValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "########") && d[1] != 0 && d.gewichtet({2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool DeutschlandValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "#########") && d[1] != 0 && d.erfuelltMod11_10();
}

bool EstlandValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "10#######") && d[9] == ergaenzungAufZehn(d.gewichtet({3, 7, 1, 3, 7, 1, 3, 7}));
}

bool FinnlandValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "########") && d[8] == ergaenzungAufElf(d.gewichtet({7, 9, 10, 5, 8, 4, 2}));
}

bool GriechenlandValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "#########") && d[9] == d.gewichtet({256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
}

bool IrlandValidator::check(const std::string& nummer) const {
    constexpr std::string_view pruefbuchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
    return hatForm(nummer, "#######?") &&
           nummer.back() == pruefbuchstaben[Ziffern(nummer).gewichtet({8, 7, 6, 5, 4, 3, 2}) % 23];
}

bool ItalienValidator::check(const std::string& nummer) const {
    if (!hatForm(nummer, "###########"))
        return false;
    const Ziffern d(nummer);
    const auto amt = d.zahl(8, 10);
    const bool amtBekannt = (amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999;
    return amtBekannt &&
           d[11] == ergaenzungAufZehn(wechselSumme(nummer.substr(0, 10), Verdoppelt::abZweiter));
}

// The second sum counts whenever the first does not match, not only when the first gives 10.
bool LitauenValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    if (hatForm(nummer, "#######1#"))
        return d[9] == d.gewichtet({1, 2, 3, 4, 5, 6, 7, 8}) % 11 ||
               d[9] == d.gewichtet({3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10;
    if (hatForm(nummer, "##########1#"))
        return d[12] == d.gewichtet({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 ||
               d[12] == d.gewichtet({3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10;
    return false;
}

bool LuxemburgValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "########") && d.zahl(7, 8) == d.zahl(1, 6) % 89;
}

bool MaltaValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "########") && d.zahl(1, 6) >= 100'001 &&
           d.zahl(7, 8) == 37 - d.gewichtet({3, 4, 6, 7, 8, 9}) % 37;
}

bool NiederlandeValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "#########B##") && d.zahl(11, 12) != 0 &&
           d[9] == d.gewichtet({9, 8, 7, 6, 5, 4, 3, 2}) % 11;
}

bool PolenValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "##########") && d[10] == d.gewichtet({6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
}

bool PortugalValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "#########") &&
           d[9] == ergaenzungAufElf(d.gewichtet({9, 8, 7, 6, 5, 4, 3, 2})) % 10;
}

bool RumaenienValidator::check(const std::string& nummer) const {
    if (nummer.size() < 5 || nummer.size() > 10 || !nurZiffern(nummer))
        return false;
    const std::string zehnstellig = std::string(10 - nummer.size(), '0') + nummer;
    const Ziffern d(zehnstellig);
    return d[10] == 10 * d.gewichtet({7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10;
}

bool SchwedenValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "############") && d.zahl(11, 12) >= 1 && d.zahl(11, 12) <= 94 &&
           d[10] == ergaenzungAufZehn(wechselSumme(nummer.substr(0, 9), Verdoppelt::abErster));
}

bool SlowakeiValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "##########") && d[1] != 0 && enthaelt("234789", nummer.substr(2, 1)) &&
           d.zahl(1, 10) % 11 == 0;
}

bool SlowenienValidator::check(const std::string& nummer) const {
    if (!hatForm(nummer, "########"))
        return false;
    const Ziffern d(nummer);
    const int ergaenzung = ergaenzungAufElf(d.gewichtet({8, 7, 6, 5, 4, 3, 2}));
    return d[1] != 0 && ergaenzung != 0 && d[8] == ergaenzung % 10;
}

bool UngarnValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    return hatForm(nummer, "########") && d[8] == ergaenzungAufZehn(d.gewichtet({9, 7, 3, 1, 9, 7, 3}));
}

bool ZypernValidator::check(const std::string& nummer) const {
    if (!hatForm(nummer, "########?") || nummer.starts_with("12"))
        return false;
    constexpr int anUngeraderStelle[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    const Ziffern d(nummer);
    int summe = 0;
    for (std::size_t position = 1; position < 8; position += 2)
        summe += anUngeraderStelle[d[position]] + d[position + 1];
    return nummer.back() == 'A' + summe % 26;
}

bool KroatienValidator::check(const std::string& nummer) const {
    return hatForm(nummer, "###########") && Ziffern(nummer).erfuelltMod11_10();
}

} // namespace orvaskrules_18_0
