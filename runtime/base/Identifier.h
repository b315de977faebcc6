#pragma once

#include <concepts>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvaskrules_18_0 {

class FeldSchluessel;
struct IMetaDataValidierung;

/// The USB (sub-sheet) number of an identifier, and the USB limit of a field, where there is no sub-sheet.
inline constexpr int KEIN_USB = -2;

/// In a pattern, the index or USB number that matches every value.
inline constexpr int BELIEBIG = 0;

/// One instance of a field: its name, one index for each level (form copy first, line last), a USB number.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getIndices() const = 0;
    virtual long getUsb() const = 0;
    virtual const std::string& getKontext() const = 0;
    /// The caller owns the copy.
    virtual IIdentifier* clone() const = 0;

protected:
    IIdentifier() = default;
    IIdentifier(const IIdentifier&) = default;
    IIdentifier& operator=(const IIdentifier&) = default;
};

using PIIdentifier = const IIdentifier*;

class IdentifierImpl final : public IIdentifier {
public:
    IdentifierImpl(std::string name, std::vector<int> indices, long usb);
    IdentifierImpl(std::string name, int index1, int index2, long usb);
    explicit IdentifierImpl(const IIdentifier& anderes);

    /// From an index tuple, whose first entry is the USB number; throws std::out_of_range for an empty one.
    /// With `ohneUsb` the tuple is ignored and the identifier has neither indices nor a USB number.
    /// A template, so that an int such as KEIN_USB never counts as a bool.
    IdentifierImpl(std::string name, const std::vector<int>& tupel, std::same_as<bool> auto ohneUsb)
        : IdentifierImpl(std::move(name), {}, KEIN_USB) {
        if (!ohneUsb)
            setTupel(tupel);
    }

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    long getUsb() const override { return usb_; }
    const std::string& getKontext() const override;
    IdentifierImpl* clone() const override;

    void setName(std::string name) { name_ = std::move(name); }
    void setIndices(const std::vector<int>& indices) { indices_ = indices; }
    void setUsb(long usb) { usb_ = usb; }

    /// By name, then by USB number, then by indices.
    bool operator<(const IdentifierImpl& anderes) const;
    bool operator==(const IdentifierImpl& anderes) const;

    /// Matches with this identifier as the pattern, in which BELIEBIG stands for any value.
    bool passtZu(const IIdentifier& anderes) const;
    /// As passtZu; on a level that has only one instance, the pattern's 1 also matches the other's 0.
    bool passtZuEbenen(const IIdentifier& anderes, const IMetaDataValidierung* metaDaten) const;

private:
    void setTupel(const std::vector<int>& tupel);

    std::string name_;
    std::vector<int> indices_;
    long usb_;
};

/// The copy of an instance that a log record keeps.
class IdentifierImplForLogging final : public IIdentifier {
public:
    IdentifierImplForLogging(std::string name, std::vector<int> indices, long usb);
    /// Named by the field's path, or by the key's own name when the meta data do not know the field.
    IdentifierImplForLogging(const FeldSchluessel& schluessel, const IMetaDataValidierung* metaDaten);

    const std::string& getName() const override { return instanz_.getName(); }
    const std::vector<int>& getIndices() const override { return instanz_.getIndices(); }
    long getUsb() const override { return instanz_.getUsb(); }
    const std::string& getKontext() const override { return instanz_.getKontext(); }
    IdentifierImplForLogging* clone() const override;

private:
    IdentifierImpl instanz_;
};

/// A field whose indices and USB number may still be open.
struct FeldPfad {
    static constexpr int OFFEN = -1;

    std::string name;
    std::vector<int> indices;
    long usb = KEIN_USB;

    void sammleOffeneIndizes(std::set<std::size_t>& positionen) const;

    /// Fills each open position from the same position of `werte`, as far as that reaches. The result has the
    /// given USB number only if the path's own is open and the given one is not 0; otherwise it has none.
    IdentifierImpl erzeugeIdentifierAusIndexMap(const std::vector<int>& werte, long neuerUsb) const;
};

/// Reads `name[i,j,...]` (USB number 1) or `name[usb][i,j,...]`.
/// Throws std::invalid_argument without a "[", and boost::bad_lexical_cast for a part that is no number.
FeldPfad parseFeldPfad(std::string_view text);

} // namespace orvaskrules_18_0
