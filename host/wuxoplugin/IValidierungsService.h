#pragma once

#include "host/wuxobasis/PruefErgebnis.h"
#include "host/wuxobasis/SteuerFall.h"
#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"
#include "host/wuxoplugin/IService.h"

#include <set>

/// What the operations of a check service answer.
namespace wuxo::PruefStatus {

inline constexpr int BESTANDEN = 0;
/// The case has errors, or could not be checked.
inline constexpr int FEHLER = 1;
/// The host has no master data for the sub-case and period.
inline constexpr int KEIN_DATEN_SERVICE = 3;
inline constexpr int NICHT_UNTERSTUETZT = 4;

} // namespace wuxo::PruefStatus

namespace wuxo::wuxoplugin::iface {

/// Checks cases, for one thread at a time.
class IValidierungsService : public virtual IService {
public:
    /// Asks for a check of the first page only.
    static constexpr int FLAG_TEILPRUEFUNG = 2;

    ~IValidierungsService() override;

    virtual bool istFlagGesetzt(const int& flag) const = 0;
    /// False, and without effect, for a flag that the service does not support.
    virtual bool setzeFlag(const int& flag, bool wert) = 0;
    virtual bool istFlagUnterstuetzt(const int& flag) const = 0;

    /// Adds the findings to `ergebnis` and answers a PruefStatus; it may write into a case that passes. An
    /// exception of the host's own objects can come back out. The last two arguments are reserved.
    virtual int validate(data::WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                         const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis,
                         void* reserviert1 = nullptr, void* reserviert2 = nullptr) = 0;
    virtual int pruefeZusatz(data::WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                             const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis) = 0;
};

} // namespace wuxo::wuxoplugin::iface

namespace wuxo::pluginbasis::intern {

/// The base of a plug-in's check service. It supports no flag and no additional check.
class ValidierungsService : public Service, public virtual wuxoplugin::iface::IValidierungsService {
public:
    ~ValidierungsService() override;

    bool istFlagGesetzt(const int& flag) const override;
    bool setzeFlag(const int& flag, bool wert) override;
    bool istFlagUnterstuetzt(const int& flag) const override;
    int pruefeZusatz(data::WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                     const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis) override;

private:
    std::set<int> gesetzteFlags_;
};

} // namespace wuxo::pluginbasis::intern
