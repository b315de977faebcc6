#pragma once

#include "runtime/base/FeldSchluessel.h"
#include "runtime/base/IMeta.h"
#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/meta/MetaElement.h"
#include "runtime/meta/Tabellen.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

class MetaContainer;
class MetaFeld;
class MetaLokalePflichtInfo;
class MetaRegel;
class MetaVordruck;
class QuelldatenartMerkmale;
class ValidatorFeldData;

/// The root of the meta model. It owns the forms, groups, fields and rules of one data kind, and the view of
/// them that a validation reads. Built once and then only read.
///
/// The field data, the reference date and a target data kind must outlive it. The constructors throw
/// std::runtime_error for a record that names something which the tables lack.
class MetaDatenartVZApp final : public MetaElement<IMetaDatenartVZApp> {
public:
    /// The data kind of a rule set.
    MetaDatenartVZApp(const RegelwerkTabellen& tabellen, const ValidatorFeldData* feldData,
                      const boost::gregorian::date* bezugsdatum);
    /// A source data kind, whose values fill fields of `zielDatenart`. It has fields and nothing else.
    MetaDatenartVZApp(const QuelldatenartMerkmale& merkmale, const IMetaDatenartVZApp* zielDatenart,
                      std::span<const FeldEintrag> felder, const ValidatorFeldData* feldData,
                      const boost::gregorian::date* bezugsdatum);
    ~MetaDatenartVZApp() override;

    /// Stores copies of the rule set's local mandatory-field rules, in place of any earlier ones.
    void setPflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                         const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                         const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                         const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge);

    /// The application, the data kind, the year or application version, and the rule language's version.
    const std::string& getName() const override { return name_; }
    /// Throws std::runtime_error for a key that needs a parameter, or that only a source data kind answers.
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::vector<const IMetaVordruck*>& getVordrucke() const override { return vordruckListe_; }

    // Each lookup answers null when there is none.
    const IMetaFeld* getMetaFeld(const std::string& name) const override;
    const IMetaFeld* getMetaFeldZuPfad(const std::string& pfad) const;
    /// A text that begins with "/" is a path, any other a name.
    const IMetaFeld* getMetaFeldZuNameOderPfad(const std::string& text) const;
    const IMetaRegel* getMetaRegel(const std::string& name) const override;
    const IMetaRegel* getMetaRegelZuPfad(const std::string& pfad) const;
    const IMetaContainer* getMetaContainer(const std::string& pfad) const;

    /// The form that holds a field, which is named by its name or its path.
    /// Throws FeldInRegelMengeNichtDefiniertException, and std::runtime_error for a field without a form.
    std::string getVordruckName(const IIdentifier& feld) const;

    /// Source value to target value, from the field at `pfad` to the field `text`; empty when none is known.
    std::map<std::string, std::string> getWertZuordnung(const std::string& pfad,
                                                        const std::string& text) const;

    IMetaDataValidierung* getMetaDataValidierung() { return sicht_.get(); }
    const IMetaDataValidierung* getMetaDataValidierung() const { return sicht_.get(); }

    bool istQuelldatenart() const { return quelldatenart_; }

    /// The fields flagged as mandatory, each with copy and line 0.
    const std::set<FeldSchluessel>& getPflichtfeldSchluessel() const { return pflichtfeldSchluessel_; }
    /// The flagged fields, then those with a "Pflichtfeld" list: a field with both stands here twice.
    const std::vector<const MetaFeld*>& getPflichtfeldListe() const { return pflichtfelder_; }
    /// For the name of every form, its fields that have a "VordruckPflichtfeld" list.
    const std::map<std::string, std::vector<const MetaFeld*>>& getPflichtfelderJeVordruck() const {
        return pflichtfelderJeVordruck_;
    }

private:
    template <class Element>
    using Verzeichnis = boost::unordered_flat_map<std::string, Element*>;

    void baueContainer(const ContainerEintrag& eintrag);
    void baueFeldImVordruck(const FeldEintrag& eintrag, bool nameEindeutig);
    void baueRegel(const RegelEintrag& eintrag);
    std::unique_ptr<MetaFeld> erzeugeMetaFeld(const FeldEintrag& eintrag, const MetaVordruck* vordruck) const;
    std::unique_ptr<MetaRegel> erzeugeMetaRegel(const RegelEintrag& eintrag,
                                                const MetaVordruck* vordruck) const;
    const MetaFeld& registriereFeld(const FeldEintrag& eintrag, std::unique_ptr<MetaFeld> feld);
    void verbindeUsbIndexFelder();
    void sammlePflichtfelder();
    void setzeMerkmale(const DatenartMerkmale& merkmale);
    void veroeffentlicheFelder();
    void veroeffentlicheListen(const RegelwerkTabellen& tabellen);

    MetaVordruck* findeVordruck(const std::string& name) const;
    MetaVordruck& getVordruckVon(std::string_view pfad) const;
    MetaContainer& getGruppeVon(std::string_view pfad) const;
    const MetaFeld& getFeldZuNummer(int interneNummer, const RegelEintrag& regel) const;

    const IMetaFeld* getMetaFeldEindeutig(const std::string& name) const;
    boost::any getEinfuelldaten(const std::vector<boost::any>& parameter) const;
    boost::any getBenoetigteZielFelder(const std::vector<boost::any>& parameter) const;
    /// Throws unless this is a source data kind, since only those answer the key.
    void pruefeQuelldatenart(const std::string& schluessel) const;

    std::string name_;
    const ValidatorFeldData* feldData_;
    bool quelldatenart_ = false;

    // The elements, in table order. The lookups below only point to them, so a path or name that occurs
    // twice loses nothing.
    std::vector<std::unique_ptr<MetaVordruck>> vordrucke_;
    std::vector<std::unique_ptr<MetaContainer>> container_;
    std::vector<std::unique_ptr<MetaFeld>> felder_;
    std::vector<std::unique_ptr<MetaRegel>> regeln_;

    std::vector<const IMetaVordruck*> vordruckListe_;
    /// The group of each form, at the form's position.
    std::vector<MetaContainer*> wurzeln_;
    Verzeichnis<MetaContainer> containerNachPfad_;
    boost::unordered_flat_map<int, const MetaFeld*> felderNachNummer_;
    Verzeichnis<const MetaFeld> felderNachPfad_;
    Verzeichnis<const MetaFeld> felderNachName_;
    /// Filled only when the rule set declares its field names unique.
    Verzeichnis<const MetaFeld> felderNachEindeutigemNamen_;
    Verzeichnis<const MetaRegel> regelnNachPfad_;
    Verzeichnis<const MetaRegel> regelnNachName_;

    std::set<FeldSchluessel> pflichtfeldSchluessel_;
    std::vector<const MetaFeld*> pflichtfelder_;
    std::map<std::string, std::vector<const MetaFeld*>> pflichtfelderJeVordruck_;

    /// By the source field's path, ";" and the target field's name. No table has such entries so far.
    std::map<std::string, std::map<std::string, std::string>> wertZuordnungen_;
    // A source data kind's own copies of the identifiers that its attributes point to.
    IdentifierMenge quellfelder_;
    IdentifierMenge referenzierteQuellfelder_;

    std::unique_ptr<IMetaDataValidierung> sicht_;
};

} // namespace orvaskrules_18_0
