#pragma once

#include "ruleset/rules/Regelgruppen.h"
#include "runtime/meta/Tabellen.h"

#include <span>

// What the rule set says about itself. The formats stand in Formate.h.

namespace wuxo_77_2011 {

inline constexpr char FILEVERSION[] = "2014, 02, 28, 0";

inline constexpr orvaskrules_18_0::DatenartMerkmale MERKMALE = {
    .datenart = "77",
    .langName = "77",
    .vzZahl = VERANLAGUNGSJAHR,
    .vzFuerDatumsErgaenzung = VERANLAGUNGSJAHR,
    .appVersion = "",
    .anwendung = "wuxo",
    .version = "1.5.12.8.13",
    .branchUrsprung = "",
    .qrVersion = "18.6.0_r26695_20140226-1102",
    .hostBasiert = true,
    .vzBasiert = true,
    .dezimaltrenner = ',',
    .maxAnzahlUsb = orvaskrules_18_0::OHNE_USB_GRENZE,
    .qrServletname = "CodegeneratorVorversion",
    .qrHostname = "localhost",
    .feldnamenEindeutig = true,
    .teilgenerierung = false,
    .mitOberflaeche = false,
    .jahressteuer = true,
};

/// The two forms, each with one copy, and their groups of fields and of rules.
inline constexpr orvaskrules_18_0::ContainerEintrag CONTAINER_TABELLE[] = {
    {.pfad = "/ESt1A", .maxIndex = 1},
    {"/ESt1A/Nicht_zugeordnet"},
    {.pfad = "/KAFU", .maxIndex = 1},
    {"/KAFU/Summenpruefung"},
    {"/KAFU/Schuldzinsen"},
    {"/KAFU/WirtschaftsgutEinzelaufstellung"},
    {"/KAFU/AnlKAFU801"},
    {"/KAFU/AnlKAFU802"},
    {"/KAFU/AnlKAFU803"},
    {"/KAFU/AnlEPRZins821"},
    {"/KAFU/AnlKAFUAnlV811"},
    {"/KAFU/AnlagegueterSummenpruefung"},
    {"/KAFU/Nicht_zugeordnet"},
    {"/KAFU/PruefungUebertraege"},
    {"/KAFU/AllgemeineAngaben"},
    {"/KAFU/Neuaufnahmen"},
    {"/KAFU/Sachbereich20"},
    {"/KAFU/Sachbereich25"},
    {"/KAFU/Sachbereich27"},
    {"/KAFU/Sachbereich29"},
    {"/KAFU/Sachbereich15"},
};

inline constexpr std::string_view APPLIKATIONS_BEDINGUNGEN[] = {STEUERFALL_IST_NEUAUFNAHME};

/// A field's internal number is its position. Built on the first call.
std::span<const orvaskrules_18_0::FeldEintrag> getFeldTabelle();

} // namespace wuxo_77_2011
