#pragma once

#include "runtime/base/TeilbekanntesDatum.h"
#include "runtime/formats/FormatBeschreibungen.h"
#include "runtime/formats/FormatDefinition.h"

#include <string>
#include <string_view>

namespace orvaskrules_18_0 {

class IDatumFormat {
public:
    virtual ~IDatumFormat() = default;
    /// The pattern of one date in the letters d, M and y. The parameter "Format" spells it with T, M and J.
    virtual const std::string& getFormat() const = 0;
    virtual TeilBekanntArt getTeilBekanntArt() const = 0;
};

class FormatDefinitionDatum : public IDatumFormat, public FormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatBeschreibungDatum* beschreibung);
    FormatDefinitionDatum(std::string_view format, bool mitWertpruefung, TeilBekanntArt teilBekanntArt);

    FormatTyp getTyp() const override { return FormatTyp::DATUM; }
    const std::string& getFormat() const override { return format_; }
    TeilBekanntArt getTeilBekanntArt() const override { return teilBekanntArt_; }
    bool istTeilBekannt() const { return teilBekanntArt_ != TeilBekanntArt::BEKANNT; }

    /// Puts `format` in the place of "%7".
    virtual std::string ersetzeFormatPlatzhalter(const char* text, const std::string& format) const;

    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

protected:
    bool mitWertpruefung() const { return mitWertpruefung_; }
    /// The value with the pattern in which the caller writes it, both completed by the year if they lack one.
    FormatiertesDatum vervollstaendige(const std::string& wert, const Umgebung& umgebung) const;
    void setzeFormatParameter(std::string_view feldtyp, const std::string& format);

private:
    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;

    std::string format_;
    bool mitWertpruefung_;
    TeilBekanntArt teilBekanntArt_;
};

/// Two dates of one pattern. With the pattern "yyyy" in a host-based rule set, it is a fiscal year.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatBeschreibungDatumBereich* beschreibung);

    FormatTyp getTyp() const override { return FormatTyp::DATUM_BEREICH; }
    const std::string& getBereichTrenner() const { return bereichTrenner_; }

    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

private:
    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;
    /// The message still holds "%7".
    std::optional<Befund> pruefeDaten(const std::string& wert, const std::string& trenner,
                                      const Umgebung& umgebung) const;

    std::string bereichTrenner_;
};

/// A pattern as messages show it: both "dd.MM.yyyy" and "d.M.yyyy" read "TT.MM.JJJJ".
std::string erforderlichesFormat(std::string format);

} // namespace orvaskrules_18_0
