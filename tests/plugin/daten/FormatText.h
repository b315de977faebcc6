#pragma once

#include "host/wuxobasis/FeldFormat.h"

#include <sstream>
#include <string>

namespace testhilfen {

/// A format of the host's as the constructor call that makes it: "Ja(X, J)".
inline std::string formatText(const wuxo::wuxobasis::FeldFormat& format) {
    using namespace wuxo::wuxobasis;

    const auto aufruf = [&](const char* klasse, const auto&... argumente) {
        std::ostringstream text;
        text << klasse << '(';
        ((text << argumente << ", "), ...);
        return text.str() + format.formatKennzeichen + ')';
    };
    const auto numerisch = [&](const char* klasse, const FeldFormatNumerisch& f) {
        return aufruf(klasse, f.maxLaenge, f.vorzeichen, f.nachkommastellen, f.maxNachkommastellen,
                      f.vorkommastellen, f.nullErlaubt, f.fuehrendeNullen);
    };

    if (const auto* f = dynamic_cast<const FeldFormatZahl*>(&format))
        return numerisch("Zahl", *f);
    if (const auto* f = dynamic_cast<const FeldFormatGeldMitCent*>(&format))
        return numerisch("GeldMitCent", *f);
    if (const auto* f = dynamic_cast<const FeldFormatGeldOhneCent*>(&format))
        return numerisch("GeldOhneCent", *f);
    if (const auto* f = dynamic_cast<const FeldFormatString*>(&format))
        return aufruf("String", f->maxLaenge, f->muster);
    if (const auto* f = dynamic_cast<const FeldFormatDatum*>(&format))
        return aufruf("Datum", f->format);
    if (const auto* f = dynamic_cast<const FeldFormatDatumBereich*>(&format))
        return aufruf("DatumBereich", f->format);
    if (const auto* f = dynamic_cast<const FeldFormatJaNein*>(&format))
        return aufruf("JaNein", f->wertWahr, f->wertFalsch);
    if (const auto* f = dynamic_cast<const FeldFormatJa*>(&format))
        return aufruf("Ja", f->wertWahr);
    if (const auto* f = dynamic_cast<const FeldFormatVordefiniert*>(&format))
        return aufruf("Vordefiniert", f->maxLaenge, f->feldtyp);

    std::string werte;
    for (const std::string& wert : dynamic_cast<const FeldFormatEnumeration&>(format).werte)
        werte += '<' + wert + '>';
    return aufruf("Enumeration", werte);
}

} // namespace testhilfen
