#pragma once

namespace wuxo::wuxoplugin::iface {

/// The virtual base of every service. The host owns a service and deletes it through this destructor.
class IService {
public:
    virtual ~IService();
    virtual bool istGueltig() const = 0;
};

} // namespace wuxo::wuxoplugin::iface

namespace wuxo::pluginbasis::intern {

/// What all services of a plug-in share: they are valid from construction until destruction.
class Service : public virtual wuxoplugin::iface::IService {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() override;

    bool istGueltig() const override { return gueltig_; }

private:
    bool gueltig_ = true;
};

} // namespace wuxo::pluginbasis::intern
