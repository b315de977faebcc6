// A number is valid when it is sound as one of its state's kinds. In every rule `d` holds the digits of the
// number, counted from 1.

#include "runtime/base/Datum.h"
#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/Ziffern.h"
#include "runtime/fieldtypes/ustidnr/Laender.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <cstdint>
#include <string_view>

namespace orvaskrules_18_0 {
namespace {

bool liegtZwischen(std::int64_t zahl, std::int64_t von, std::int64_t bis) {
    return zahl >= von && zahl <= bis;
}

bool istEinesVon(char zeichen, std::string_view auswahl) {
    return auswahl.find(zeichen) != std::string_view::npos;
}

/// True when the number begins with a date as year, month and day. A state may raise the month by `zuschlag`
/// to encode the century or the sex.
bool beginntMitDatum(const std::string& nummer, int zuschlag) {
    const int monat = parseInt(nummer.substr(2, 2)) - zuschlag;
    if (!liegtZwischen(monat, 1, 12))
        return false;
    const std::string monatText = (monat < 10 ? "0" : "") + intToString(monat);
    return istDatumGueltig(nummer.substr(0, 2) + monatText + nummer.substr(4, 2), "yyMMdd");
}

/// Two series share the nine digits; each has its own remainder and its own gaps.
bool istBritischeStammnummer(const Ziffern& d) {
    if (d.zahl(1, 9) == 0)
        return false;
    const int summe = d.gewichtet({8, 7, 6, 5, 4, 3, 2, 10, 1});
    const auto stamm = d.zahl(1, 7);
    if (summe % 97 == 0)
        return !liegtZwischen(stamm, 100'000, 999'999) && !liegtZwischen(stamm, 9'490'001, 9'700'000) &&
               !liegtZwischen(stamm, 9'990'001, 9'999'999);
    return (summe + 55) % 97 == 0 && !liegtZwischen(stamm, 1, 1'000'000);
}

bool istBulgarischeFirma(const Ziffern& d) {
    const int rest = d.gewichtet({1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    return d[9] == (rest < 10 ? rest : d.gewichtet({3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10);
}

bool istBulgarischePerson(const std::string& nummer) {
    const Ziffern d(nummer);
    return (beginntMitDatum(nummer, 0) || beginntMitDatum(nummer, 20) || beginntMitDatum(nummer, 40)) &&
           d[10] == d.gewichtet({2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
}

/// The check letter of a Spanish person, whose number is the seven digits with `vorziffer` before them.
char spanischerPersonenbuchstabe(int vorziffer, const Ziffern& d) {
    constexpr std::string_view buchstaben = "TRWAGMYFPDXBNJZSQVHLCKE";
    return buchstaben[static_cast<std::size_t>((vorziffer * 10'000'000 + d.zahl(2, 8)) % 23)];
}

bool beginntMitTschechischemGeburtstag(const std::string& nummer) {
    return beginntMitDatum(nummer, 0) || beginntMitDatum(nummer, 50);
}

/// Czech birth numbers have nine digits up to this year of birth and ten after it.
constexpr int letztesJahrMitNeunStellen = 53;

bool istTschechischeSondernummer(const Ziffern& d) {
    const int abstand = 11 - d.gewichtet({0, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return d[1] == 6 && d[9] == (19 - abstand) % 10;
}

bool istZehnstelligeTschechischeGeburtsnummer(const std::string& nummer) {
    const Ziffern d(nummer);
    const int diesesJahr = boost::gregorian::day_clock::local_day().year() % 100;
    return d.zahl(1, 10) % 11 == 0 &&
           !liegtZwischen(d.zahl(1, 2), diesesJahr + 1, letztesJahrMitNeunStellen) &&
           beginntMitTschechischemGeburtstag(nummer);
}

} // namespace

bool BritannienValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    if (hatForm(nummer, "GD###"))
        return d.zahl(3, 5) < 500;
    if (hatForm(nummer, "HA###"))
        return d.zahl(3, 5) >= 500;
    if (hatForm(nummer, "############"))
        return d.zahl(10, 12) != 0 && istBritischeStammnummer(d);
    return hatForm(nummer, "#########") && istBritischeStammnummer(d);
}

bool BulgarienValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    if (hatForm(nummer, "#########"))
        return istBulgarischeFirma(d);
    if (!hatForm(nummer, "##########"))
        return false;
    return istBulgarischePerson(nummer) || d[10] == d.gewichtet({21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 ||
           d[10] == ergaenzungAufElf(d.gewichtet({4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

// A key of two characters, digits or letters, checks the nine digits after it.
bool FrankreichValidator::check(const std::string& nummer) const {
    if (!hatForm(nummer, "??#########"))
        return false;
    const Ziffern d(nummer);
    const auto stamm = d.zahl(3, 11);
    if (hatForm(nummer, "###########"))
        return d.zahl(1, 2) == (100 * stamm + 12) % 97;

    const int erstes = zeichenWert(nummer[0]);
    const int zweites = zeichenWert(nummer[1]);
    if (erstes == keinZeichenWert || zweites == keinZeichenWert)
        return false;
    const int schluessel = istZiffer(nummer[0]) ? 24 * erstes + zweites - 10 : 34 * erstes + zweites - 100;
    return schluessel % 11 == (stamm + schluessel / 11 + 1) % 11;
}

// A person's number begins with the date of birth and has no check digit.
bool LettlandValidator::check(const std::string& nummer) const {
    if (!hatForm(nummer, "###########"))
        return false;
    return Ziffern(nummer).gewichtet({9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3 ||
           istDatumGueltig(nummer.substr(0, 6), "ddMMyy");
}

// The first character tells the kind of holder, and with it how the last one is computed.
bool SpanienValidator::check(const std::string& nummer) const {
    if (!hatForm(nummer, "?#######?"))
        return false;
    const Ziffern d(nummer);
    const char art = nummer.front();
    const char pruefzeichen = nummer.back();

    if (istZiffer(art))
        return pruefzeichen == spanischerPersonenbuchstabe(d[1], d);
    if (istEinesVon(art, "KLMX"))
        return pruefzeichen == spanischerPersonenbuchstabe(0, d);
    if (istEinesVon(art, "YZ"))
        return pruefzeichen == spanischerPersonenbuchstabe(art == 'Y' ? 1 : 2, d);

    const int pruefziffer = ergaenzungAufZehn(wechselSumme(nummer.substr(1, 7), Verdoppelt::abErster));
    if (istZiffer(pruefzeichen))
        return istEinesVon(art, "ABCDEFGHJUV") && d[9] == pruefziffer;
    return istEinesVon(art, "ABCDEFGHNPQRSW") && pruefzeichen == "JABCDEFGHI"[pruefziffer];
}

bool TschechienValidator::check(const std::string& nummer) const {
    const Ziffern d(nummer);
    if (hatForm(nummer, "########"))
        return d[1] != 9 && d[8] == (11 - d.gewichtet({8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
    if (hatForm(nummer, "#########"))
        return (d.zahl(1, 2) <= letztesJahrMitNeunStellen && beginntMitTschechischemGeburtstag(nummer)) ||
               istTschechischeSondernummer(d);
    return hatForm(nummer, "##########") && istZehnstelligeTschechischeGeburtsnummer(nummer);
}

} // namespace orvaskrules_18_0
