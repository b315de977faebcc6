#pragma once

#include "host/wuxobasis/FeldSchluessel.h"

#include <string>
#include <utility>
#include <vector>

namespace wuxo {

/// Names the rule behind a finding, by a number or by a text.
struct RegelId {
    explicit RegelId(long nummer);
    explicit RegelId(std::string name) : text(std::move(name)) {}

    long code = 0;
    std::string text;
};

/// Names the kind of a finding, by a number or by a text.
struct FehlerId {
    explicit FehlerId(long nummer);
    explicit FehlerId(std::string name, long nummer = 0) : text(std::move(name)), code(nummer) {}

    std::string text;
    long code;
};

/// The findings of a validation, in the order in which they were added.
class WuxoPruefErgebnis {
public:
    using Nummer = FeldSchluessel::Nummer;

    enum class Art { fehler, hinweis };

    struct Meldung {
        Art art;
        RegelId regelId;
        FehlerId fehlerId;
        /// With the numbers as they were passed. The name is empty for the whole case; for a list it holds
        /// the names of its fields, separated by commas.
        FeldSchluessel feld;
        std::string text;
    };

    virtual ~WuxoPruefErgebnis();

    /// An error of the whole case.
    virtual void addFehler(const RegelId& regelId, const FehlerId& fehlerId, const std::string& text);
    virtual void addFehler(const RegelId& regelId, const FehlerId& fehlerId, int usb, const std::string& feld,
                           Nummer lfdNr, Nummer zeile, const std::string& text);
    virtual void addFehler(const RegelId& regelId, const FehlerId& fehlerId,
                           const FeldSchluesselListe& felder, int usb, Nummer lfdNr, Nummer zeile,
                           const std::string& text);
    virtual void addHinweis(const RegelId& regelId, const FehlerId& fehlerId, int usb,
                            const std::string& feld, Nummer lfdNr, Nummer zeile, const std::string& text);

    /// Ids are compared by their texts. Hints do not count.
    virtual bool enthaeltFehler(const FehlerId& fehlerId) const;

    const std::vector<Meldung>& getMeldungen() const { return meldungen_; }

private:
    std::vector<Meldung> meldungen_;
};

} // namespace wuxo
