#include "host/wuxobasis/HostServices.h"

#include <gtest/gtest.h>

namespace wuxo::service {
namespace {

class HostServices : public testing::Test {
protected:
    ~HostServices() override {
        setUfaVzDatenServiceFabrik({});
        setXPathMappingServiceFabrik({});
    }

    std::unique_ptr<WuxoUfaVzDatenService> datenService(int unterfallart) const {
        return std::unique_ptr<WuxoUfaVzDatenService>(
            getUfaVzDatenService(Unterfallart(unterfallart), zeitraum_));
    }
    std::unique_ptr<WuxoXPathMappingService> xpathService() const {
        return std::unique_ptr<WuxoXPathMappingService>(getXPathMappingService(Unterfallart(77), zeitraum_));
    }

    int status(const char* feld) const {
        data::KennzahlMetaInformation information;
        EXPECT_TRUE(datenService(77)->getKennzahlMetaInformation({feld, 1, 3}, information));
        return information.getMasterDatenStatus();
    }

private:
    Veranlagungszeitraum zeitraum_{2011, "YYYY"};
};

TEST_F(HostServices, EveryFieldHasState0UnlessTheFactorySaysOtherwise) {
    setUfaVzDatenServiceFabrik([](const Unterfallart& unterfallart, const Veranlagungszeitraum&) {
        WuxoUfaVzDatenService::Felder felder;
        felder["6000016"].setMasterDatenStatus(2);
        return unterfallart.getNummer() == 77 ? std::make_unique<WuxoUfaVzDatenService>(felder) : nullptr;
    });
    EXPECT_EQ(status("6000016"), 2);
    EXPECT_EQ(status("6000017"), 0);
    EXPECT_EQ(datenService(10), nullptr);

    setUfaVzDatenServiceFabrik({});
    EXPECT_EQ(status("6000016"), 0);
}

TEST_F(HostServices, XPathsAreMappedInBothDirections) {
    EXPECT_EQ(xpathService()->getXPath({"Name", 1, 2}), "");

    setXPathMappingServiceFabrik([](const Unterfallart&, const Veranlagungszeitraum&) {
        common::XPathMapper mapper;
        mapper.addMapping({"Name", 1, 1}, "/A/B[1]");
        mapper.addMapping({"Name", 1, 2}, "/A/B[2]");
        return std::make_unique<WuxoXPathMappingService>(mapper);
    });
    const auto service = xpathService();
    EXPECT_EQ(service->getXPath({-1, "Name", 1, 2}), "/A/B[2]");
    EXPECT_EQ(service->getXPath({"Name", 2, 1}), "");

    FeldSchluessel schluessel;
    EXPECT_TRUE(service->getFeldSchluessel("/A/B[2]", schluessel));
    EXPECT_FALSE(service->getFeldSchluessel("/A/B[3]", schluessel));
    EXPECT_EQ(schluessel.toString(), "Name/1.2");
}

} // namespace
} // namespace wuxo::service
