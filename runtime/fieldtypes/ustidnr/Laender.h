#pragma once

#include "runtime/fieldtypes/ustidnr/UstIdNrValidator.h"

#include <string>

namespace orvaskrules_18_0 {

template <char erster, char zweiter>
struct LandesValidator : IUstIdNrValidator, UstIdNrValidatorBase {
    static constexpr char laenderkuerzel[] = {erster, zweiter, '\0'};
    std::string getLaenderkuerzel() const final { return laenderkuerzel; }
};

// States with one kind of number: LaenderEinfach.cpp

struct AustriaValidator final : LandesValidator<'A', 'T'> {
    bool check(const std::string& nummer) const override;
};
struct BelgienValidator final : LandesValidator<'B', 'E'> {
    bool check(const std::string& nummer) const override;
};
struct DaenemarkValidator final : LandesValidator<'D', 'K'> {
    bool check(const std::string& nummer) const override;
};
struct DeutschlandValidator final : LandesValidator<'D', 'E'> {
    bool check(const std::string& nummer) const override;
};
struct EstlandValidator final : LandesValidator<'E', 'E'> {
    bool check(const std::string& nummer) const override;
};
struct FinnlandValidator final : LandesValidator<'F', 'I'> {
    bool check(const std::string& nummer) const override;
};
struct GriechenlandValidator final : LandesValidator<'E', 'L'> {
    bool check(const std::string& nummer) const override;
};
struct IrlandValidator final : LandesValidator<'I', 'E'> {
    bool check(const std::string& nummer) const override;
};
struct ItalienValidator final : LandesValidator<'I', 'T'> {
    bool check(const std::string& nummer) const override;
};
struct LitauenValidator final : LandesValidator<'L', 'T'> {
    bool check(const std::string& nummer) const override;
};
struct LuxemburgValidator final : LandesValidator<'L', 'U'> {
    bool check(const std::string& nummer) const override;
};
struct MaltaValidator final : LandesValidator<'M', 'T'> {
    bool check(const std::string& nummer) const override;
};
struct NiederlandeValidator final : LandesValidator<'N', 'L'> {
    bool check(const std::string& nummer) const override;
};
struct PolenValidator final : LandesValidator<'P', 'L'> {
    bool check(const std::string& nummer) const override;
};
struct PortugalValidator final : LandesValidator<'P', 'T'> {
    bool check(const std::string& nummer) const override;
};
struct RumaenienValidator final : LandesValidator<'R', 'O'> {
    bool check(const std::string& nummer) const override;
};
struct SchwedenValidator final : LandesValidator<'S', 'E'> {
    bool check(const std::string& nummer) const override;
};
struct SlowakeiValidator final : LandesValidator<'S', 'K'> {
    bool check(const std::string& nummer) const override;
};
struct SlowenienValidator final : LandesValidator<'S', 'I'> {
    bool check(const std::string& nummer) const override;
};
struct UngarnValidator final : LandesValidator<'H', 'U'> {
    bool check(const std::string& nummer) const override;
};
struct ZypernValidator final : LandesValidator<'C', 'Y'> {
    bool check(const std::string& nummer) const override;
};
struct KroatienValidator final : LandesValidator<'H', 'R'> {
    bool check(const std::string& nummer) const override;
};

// States with several kinds, some with a date of birth or with letters: LaenderZusammengesetzt.cpp

struct BritannienValidator final : LandesValidator<'G', 'B'> {
    bool check(const std::string& nummer) const override;
};
struct BulgarienValidator final : LandesValidator<'B', 'G'> {
    bool check(const std::string& nummer) const override;
};
struct FrankreichValidator final : LandesValidator<'F', 'R'> {
    bool check(const std::string& nummer) const override;
};
struct LettlandValidator final : LandesValidator<'L', 'V'> {
    bool check(const std::string& nummer) const override;
};
struct SpanienValidator final : LandesValidator<'E', 'S'> {
    bool check(const std::string& nummer) const override;
};
struct TschechienValidator final : LandesValidator<'C', 'Z'> {
    bool check(const std::string& nummer) const override;
};

} // namespace orvaskrules_18_0
