#pragma once

#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/ValidatorFeldData.h"

namespace testhilfen {

/// The meta data of the test rule set: application "test", data kind "TEST", year 2011.
///
///     /F      3 copies            /U      2 copies, USB 1 to 9
///     /F/G    no level            /U/G    no level
///     /F/N    4 instances
///
/// TestMeta.cpp lists the fields and the rule records.
class TestMeta {
public:
    struct Optionen {
        bool ignoriereUnbekannteFelder = false;
        /// Makes "usbNummer" the field that numbers the sub-sheets of /U.
        bool mitUsbIndexFeld = false;
    };

    TestMeta() : TestMeta(Optionen{}) {}
    explicit TestMeta(Optionen optionen);

    orvaskrules_18_0::MetaDatenartVZApp& datenart() { return datenart_; }
    const orvaskrules_18_0::MetaDatenartVZApp& datenart() const { return datenart_; }
    const orvaskrules_18_0::IMetaDataValidierung* sicht() const { return datenart_.getMetaDataValidierung(); }

private:
    orvaskrules_18_0::ValidatorFeldData feldData_;
    orvaskrules_18_0::MetaDatenartVZApp datenart_;
};

} // namespace testhilfen
