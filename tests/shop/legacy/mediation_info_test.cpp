// The advert networks' diagnostic text, read into records.

#include "shop/legacy/mediation_info.h"

#include <gtest/gtest.h>

namespace gb::WrenlySDK {
namespace {

// The bridge is static, so it is taken away after each test. The case of a missing plugin relies
// on that, and no lambda is left behind for other tests.
struct MediationInfoTest : ::testing::Test {
    ~MediationInfoTest() override { MediationInfo::bridge = nullptr; }
};

TEST_F(MediationInfoTest, RecordsAreSplitAndABrokenOneIsSkipped) {
    MediationInfo::bridge = [] {
        // Records are split at "$$$" and their fields at "~~~". The doubled separator leaves an
        // empty record between the first two, which is skipped, as are the one whose JSON does not
        // parse and the one with two fields.
        return std::optional<std::string>(
            R"(1~~~SupersonicAds~~~1~~~{"placementId":"p1"}$$$$$$2~~~Vungle~~~0~~~{"unitId":"u2"})"
            R"($$$3~~~Broken~~~1~~~{not json}$$$4~~~Short)");
    };
    const auto records = MediationInfo::GetAdsInformation();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    // The id comes from placementId here and from unitId in the next record, and the flag 1 or 0
    // becomes True or False.
    EXPECT_EQ((*records)[0].ToString(), "SupersonicAds;True;p1;IronSource");
    EXPECT_EQ((*records)[1].ToString(), "Vungle;False;u2;Vungle");
    EXPECT_EQ(MediationInfo::GetAvailableAdsInformation()->Id, "p1");
}

TEST_F(MediationInfoTest, AnIdMissingIsTakenFromTheDemandGroupsInstancesInTurn) {
    MediationInfo::bridge = [] {
        // Both records carry the same text and neither has an id of its own, so the position in
        // the instances has to move on from one record to the next: "a", then "b".
        const std::string json =
            R"({"controllerConfig":{"instancesMap":{"rewardedVideo":[{"demandGroupName":"SupersonicAds","instances":["a","b"]}]}}})";
        return std::optional<std::string>("1~~~X~~~1~~~" + json + "$$$2~~~Y~~~1~~~" + json);
    };
    const auto records = MediationInfo::GetAdsInformation();
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].Id, "a");
    EXPECT_EQ((*records)[1].Id, "b");
}

TEST_F(MediationInfoTest, OnlyTheDemandGroupsFirstEntryGivesInstances) {
    MediationInfo::bridge = [] {
        // The first matching entry has no instances. The search ends there, so the id stays empty
        // and "late" is not taken from the second.
        return std::optional<std::string>(
            R"(1~~~X~~~1~~~{"controllerConfig":{"instancesMap":{"rewardedVideo":[)"
            R"({"demandGroupName":"SupersonicAds"},{"demandGroupName":"SupersonicAds","instances":["late"]}]}}})");
    };
    const auto records = MediationInfo::GetAdsInformation();
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].Id, "");
}

TEST_F(MediationInfoTest, AFailingOrMissingPluginGivesNone) {
    EXPECT_FALSE(MediationInfo::GetAdsInformation());
    // An exception from the bridge does not reach the caller; it ends in the same empty result as
    // having no bridge.
    MediationInfo::bridge = []() -> std::optional<std::string> { throw std::runtime_error("no bridge"); };
    EXPECT_FALSE(MediationInfo::GetAdsInformation());
}

}  // namespace
}  // namespace gb::WrenlySDK
