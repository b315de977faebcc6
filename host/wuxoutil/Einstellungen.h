#pragma once

namespace wuxo::wuxoutil {

/// A view of the host's settings, which hold for the whole process.
class Einstellungen {
public:
    virtual ~Einstellungen();

    /// Whether a plug-in adds the label of its rule set when it registers. Off at first.
    bool testSystemcheckMitLabelInformationen() const;
    static void setzeSystemcheckMitLabelInformationen(bool wert);
};

} // namespace wuxo::wuxoutil
