#pragma once

#include "runtime/base/Identifier.h"

#include <span>
#include <string>
#include <string_view>

// The tables in which a rule set describes itself. The meta model copies what it reads, so a table and its
// texts need to live only while the model is built.

namespace orvaskrules_18_0 {

/// In a table, the USB limit of something that has no sub-sheets.
inline constexpr int OHNE_USB_GRENZE = -1;

struct DatenartMerkmale {
    std::string_view datenart;
    std::string_view langName;
    /// The assessment year; 0 for none.
    int vzZahl = 0;
    /// Completes a date that is given without a year.
    int vzFuerDatumsErgaenzung = 0;
    std::string_view appVersion;
    std::string_view anwendung;
    std::string_view version;
    std::string_view branchUrsprung;
    std::string_view qrVersion;
    bool hostBasiert = false;
    /// Whether the year tells the editions of the data kind apart; else the application version does.
    bool vzBasiert = false;
    char dezimaltrenner = ',';
    long maxAnzahlUsb = OHNE_USB_GRENZE;
    std::string_view qrServletname;
    std::string_view qrHostname;
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
};

/// A group of fields and rules. It stands after its parent; a path of one part ("/KAFU") is a form as well.
struct ContainerEintrag {
    std::string_view pfad;
    /// The number of instances, for a form its copies. With 0 the group adds no index level to its fields.
    int maxIndex = 0;
    int maxUsb = OHNE_USB_GRENZE;
    /// For a form: the path of the field that numbers its sub-sheets.
    std::string_view usbIndexFeld;
};

/// The number under which one instance of a field is printed: "Kz 20.159" is `{.kz = "159", .sb = "20"}`.
struct KennzahlEintrag {
    int lfdNr = 1;
    int zeile = 1;
    std::string_view kz;
    std::string_view sb;
};

struct FeldEintrag {
    /// Rule records and the partial validation name the field by it.
    int interneNummer = 0;
    /// Unique within the data kind.
    std::string_view name;
    /// The path of its group, then the field's own part.
    std::string_view pfad;
    int maxZeile = 1;
    bool pflicht = false;
    /// The form copies in which the field is mandatory, as in "1,3". "0" stands for all.
    std::string_view pflichtLfdNr;
    /// The same for a field that is mandatory only once its form is filled in.
    std::string_view vordruckPflichtLfdNr;
    /// A blank or a zero stands for none.
    char typKennzeichen = ' ';
    /// The address of a description record that stands in the format table.
    const void* formatBeschreibung = nullptr;
    std::span<const KennzahlEintrag> kennzahlen;
    std::string_view sonderdruck;
    std::string_view eingefuegtKennzeichen;
    bool ersteSeiteFeld = false;
    std::string_view vordruckZeilennummer;
    std::string_view druckText;
};

/// The description of a rule; its code is elsewhere.
struct RegelEintrag {
    struct RefFelder {
        std::string_view name;
        std::span<const int> interneNummern;
    };

    struct RefVordruck {
        /// Counts the forms from 0 in the order of the container table.
        int position = 0;
        int nummer = 0;
    };

    /// An index or USB number of -1 stands for that of the instance on which the rule runs.
    struct RefIdentifier {
        int interneNummer = 0;
        /// As in "1,-1".
        std::string_view indices;
        int usb = KEIN_USB;
    };

    std::string_view name;
    std::string_view pfad;
    std::string_view fehlercode;
    std::string_view fehlertext;
    std::string_view regelart;
    unsigned long lfdNrStart = 1;
    unsigned long lfdNrEnde = 1;
    unsigned long zeileStart = 1;
    unsigned long zeileEnde = 1;
    /// The names of the application conditions that it reads.
    std::span<const std::string_view> refAppl;
    std::span<const RefFelder> refFelder;
    std::span<const RefVordruck> refVordrucke;
    std::span<const RefIdentifier> refIdentifier;
    bool usbRegelMuster = false;
    /// The name or path of the field that carries the finding.
    std::string_view fehlerfeld;
};

/// All that a rule set says about its data kind, but for the formats: those go to ValidatorFeldData.
struct RegelwerkTabellen {
    DatenartMerkmale merkmale;
    std::span<const FeldEintrag> felder;
    std::span<const RegelEintrag> regeln;
    std::span<const ContainerEintrag> container;
    std::span<const std::string_view> applikationsBedingungen;
    std::span<const std::string_view> usbIndexFelderNamen;
    /// Whether a validation skips the value of an unknown field instead of failing.
    bool ignoriereUnbekannteFelder = false;
    /// What the view answers to istQuelldatenart.
    bool istQuelldatenart = false;
};

/// Throws the std::runtime_error for tables that contradict themselves.
[[noreturn]] void wirfTabellenFehler(const std::string& grund);
/// The same for a record that names something which is not there.
[[noreturn]] void wirfVerweisFehler(std::string_view eintrag, const std::string& fehlend);

} // namespace orvaskrules_18_0
