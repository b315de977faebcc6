#pragma once

#include "runtime/base/Identifier.h"
#include "runtime/base/IndexIterator.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvaskrules_18_0 {

class MetaDatenartVZApp;

/// Field instances under their unique names; an index BELIEBIG stands for any value.
using Instanzen = std::set<IdentifierImpl>;

/// Whether every instance of `menge` is matched by one of `muster`.
bool ueberdeckt(const Instanzen& muster, const Instanzen& menge, const IMetaDataValidierung* metaDaten);

/// An inclusive range of index values.
struct IndexBereich {
    /// Reads "from-to"; the empty text is 0 to 0. Throws std::runtime_error for any other text.
    explicit IndexBereich(std::string_view text);

    bool enthaelt(int index) const { return von <= index && index <= bis; }

    int von = 0;
    int bis = 0;
};

/// One local mandatory-field rule: where the fields of its condition are given, those of its consequence are
/// required. Open index positions of its paths take the values that the instances in question have there.
///
/// The owner outlives the rule. In the checks, `usb` fills the open USB numbers.
class MetaLokalePflichtInfo {
public:
    static MetaLokalePflichtInfo erzeugePflichtfeld(const MetaDatenartVZApp* owner,
                                                    std::vector<FeldPfad> bedingung,
                                                    std::vector<FeldPfad> folge,
                                                    std::string_view lfdNrBereich,
                                                    std::string_view zeilenBereich);
    static MetaLokalePflichtInfo erzeugePflichtmenge(const MetaDatenartVZApp* owner,
                                                     std::vector<FeldPfad> bedingung,
                                                     std::vector<FeldPfad> folge,
                                                     std::string_view lfdNrBereich,
                                                     std::string_view zeilenBereich);
    /// A rule whose condition is that the form is present.
    static MetaLokalePflichtInfo erzeugeVordruckPflicht(const MetaDatenartVZApp* owner,
                                                        std::vector<FeldPfad> folge, std::string vordruck,
                                                        std::string_view lfdNrBereich);

    /// Empty unless the rule is bound to a form.
    const std::string& getVordruck() const { return vordruck_; }
    bool istUnbedingtePflichtmenge() const { return art_ == Art::Pflichtmenge && bedingung_.empty(); }

    /// Adds the consequence wherever the condition covers `menge`.
    void sammlePflichtfelder(const Instanzen& menge, long usb, Instanzen& ergebnis) const;
    /// Adds the condition wherever `menge` covers the consequence.
    void sammlePflichtmenge(const Instanzen& menge, long usb, Instanzen& ergebnis) const;
    /// Adds the condition wherever `menge` and the consequence overlap.
    void sammleBetroffenePflichtfelder(const Instanzen& menge, long usb, Instanzen& ergebnis) const;
    /// Whether `menge` covers the consequence somewhere.
    bool istMengeVorhanden(const Instanzen& menge, long usb) const;
    /// Whether this is a rule of the form, and `menge` and the consequence overlap somewhere.
    bool istVordruckPflichtfeldBetroffen(const Instanzen& menge, const std::string& vordruck, long usb) const;

private:
    enum class Art { Pflichtfeld, Pflichtmenge };

    /// Both field lists at one index tuple.
    struct Belegung {
        Instanzen bedingung;
        Instanzen folge;
    };

    MetaLokalePflichtInfo(const MetaDatenartVZApp* owner, Art art, std::vector<FeldPfad> bedingung,
                          std::vector<FeldPfad> folge, std::string_view lfdNrBereich,
                          std::string_view zeilenBereich);

    /// Each open position runs from the lowest to the highest value in range that `menge` has there.
    IndexIterator getIndexTupel(const Instanzen& menge) const;
    Belegung getBelegung(const std::vector<int>& tupel, long usb) const;
    bool liegtImBereich(const std::vector<int>& indices, std::size_t position) const;

    std::vector<FeldPfad> bedingung_;
    std::vector<FeldPfad> folge_;
    Art art_;
    IndexBereich lfdNrBereich_;
    IndexBereich zeilenBereich_;
    std::string vordruck_;
    std::set<std::size_t> offenePositionen_;
    const IMetaDataValidierung* metaDaten_;
};

} // namespace orvaskrules_18_0
