#pragma once

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/fieldtypes/Feldtyp.h"

#include <string>

// The checks of the predefined types, but for the tax number, which has SteuernummerVerifier.h. `pruefe`
// takes any bytes and answers with one of the type's codes. A check that takes `defdaten` passes every value
// when that is null.

namespace orvaskrules_18_0 {

/// "31.12.11". The year lies between 2000 and 2099.
class DatumTTMMJJVerifier final
    : public VerifierBasis<DatumTTMMJJVerifier, FormalFehlerCode::ungueltigesDatumTTMMJJ> {
public:
    enum Code { GUELTIG, UNGUELTIG };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

/// "12.11".
class DatumMMJJVerifier final
    : public VerifierBasis<DatumMMJJVerifier, FormalFehlerCode::ungueltigesDatumMMJJ> {
public:
    enum Code { GUELTIG, UNGUELTIG };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

class BICVerifier final : public VerifierBasis<BICVerifier, FormalFehlerCode::ungueltigeBIC> {
public:
    enum Code { GUELTIG, AUFBAU_FALSCH, LAND_UNBEKANNT };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

class IBANVerifier final : public VerifierBasis<IBANVerifier, FormalFehlerCode::ungueltigeIBAN> {
public:
    enum Code { GUELTIG, AUFBAU_FALSCH, LAND_UNBEKANNT, AUFBAU_PASST_NICHT_ZUM_LAND, PRUEFZIFFER_FALSCH };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

/// A person's tax identification number. A test number, which begins with 0, is valid here.
class IDNrVerifier final : public VerifierBasis<IDNrVerifier, FormalFehlerCode::ungueltigeIDNummer> {
public:
    enum Code { UNGUELTIG, GUELTIG };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

class EMailVerifier final : public VerifierBasis<EMailVerifier, FormalFehlerCode::ungueltigeEmail> {
public:
    enum Code { UNGUELTIG, GUELTIG };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

class BundesfinanzamtsnummerVerifier final
    : public VerifierBasis<BundesfinanzamtsnummerVerifier,
                           FormalFehlerCode::ungueltigeBundesfinanzamtsnummer> {
public:
    enum Code { AUFBAU_FALSCH, FINANZAMT_UNBEKANNT, GUELTIG };
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    const char* getMeldung(int code) const override;
};

/// The abbreviation of a federal state.
class LaenderkuerzelVerifier final
    : public VerifierBasis<LaenderkuerzelVerifier, FormalFehlerCode::ungueltigesLaenderkuerzel> {
public:
    enum Code { UNGUELTIG, GUELTIG };
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    const char* getMeldung(int code) const override;
};

/// The VAT id of an EU member state, with its country prefix.
class UStIdNrVerifier final : public VerifierBasis<UStIdNrVerifier, FormalFehlerCode::ungueltigeUStIDNr> {
public:
    enum Code { GUELTIG, AUFBAU_FALSCH, DEUTSCHE_LAENGE_FALSCH, ZU_KURZ, ZU_LANG, UNGUELTIG };
    int pruefe(const std::string& wert) const;
    const char* getMeldung(int code) const override;
};

/// A tax number that begins with 911608. What `defdaten` throws passes through.
class BundessteuernummerVerifier final
    : public VerifierBasis<BundessteuernummerVerifier, FormalFehlerCode::ungueltigeBundessteuernummer> {
public:
    enum Code { UNGUELTIG, GUELTIG };
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    const char* getMeldung(int code) const override;
};

} // namespace orvaskrules_18_0
