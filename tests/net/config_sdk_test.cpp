/*
 * Loads the SDK settings through their cached static asset, first from the shipped resource and
 * then from files that a test writes into a scratch folder. An override folder set on Resources is
 * searched before the shipped content, which lets a test replace the settings without touching
 * them. The loaded asset is kept between calls, so the fixture drops it before and after each
 * test.
 */
#include "net/config_sdk.h"

#include <gtest/gtest.h>

#include "net/net_fixture.h"
#include "platform/content/resources.h"

namespace gb {
namespace {

struct SdkConfig : testing::NetFixture {
    testing::ScratchFolder folder;
    SdkConfig() { ConfigSdk::asset.asset.reset(); }
    ~SdkConfig() override {
        // The override must go too, or later tests would look for their resources in this test's
        // scratch folder.
        Resources::set_override_folder({});
        ConfigSdk::asset.asset.reset();
    }
};

TEST_F(SdkConfig, TheShippedSettingsLoadWithBlankKeys) {
    const auto* config = ConfigSdk::GetSDKConfigs();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->packageName, "com.velmora.glintbay");
    ASSERT_NE(ConfigSdk::maxConfigs(), nullptr);
    EXPECT_FALSE(ConfigSdk::maxConfigs()->isShowLogMediation);
    EXPECT_EQ(ConfigSdk::remoteConfigs(), "");
    EXPECT_EQ(ConfigSdk::facebookConfigs()->token, "");
}

TEST_F(SdkConfig, AFileWithoutSomeMembersKeepsTheirDefaultsAndReadsTheRest) {
    Resources::set_override_folder(folder.path());
    folder.write("Config/ConfigSDK.json", R"({"sdkConfig": {"packageName": "com.velmora.glintbay",
        "maxConfig": {"key": "max-key", "reward": {"rewardAdr": "reward-unit"}},
        "facebookConfig": {"appId": "fb-app"}}})");
    const CSGetConfigData::MaxData* max = ConfigSdk::maxConfigs();
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->key, "max-key");
    EXPECT_EQ(max->reward.rewardAdr, "reward-unit");
    // Defaults apply at each depth: the reward object is present, but the member it lacks is still
    // an empty text.
    EXPECT_EQ(max->reward.rewardIos, "");
    EXPECT_FALSE(max->isShowLogMediation);
    EXPECT_EQ(ConfigSdk::facebookConfigs()->appId, "fb-app");
    EXPECT_EQ(ConfigSdk::remoteConfigs(), "") << "no remoteConfig at all";
}

TEST_F(SdkConfig, AMissingOrFaultyResourceGivesNothingAndIsTriedAgain) {
    Resources::set_override_folder(folder.path());
    // A number stands where a text is expected. The file is valid JSON, so only the type check can
    // refuse it.
    folder.write("Config/ConfigSDK.json", R"({"sdkConfig": {"packageName": 7}})");
    EXPECT_EQ(ConfigSdk::maxConfigs(), nullptr);
    EXPECT_TRUE(logged_containing("sdkConfig.packageName must be a text"));
    // The accessors that return a text give an empty one when nothing could be loaded, while those
    // that return a pointer give null.
    EXPECT_EQ(ConfigSdk::appsFlyerConfig(), "");

    ConfigSdk::asset.path = "Config/Nowhere";
    EXPECT_EQ(ConfigSdk::GetSDKConfigs(), nullptr);
    ConfigSdk::asset.path = ConfigSdk::kPath;
    // With the override file removed, the same path finds the shipped resource. This works only
    // because a failed load is not remembered.
    std::filesystem::remove(folder / "Config/ConfigSDK.json");
    EXPECT_NE(ConfigSdk::GetSDKConfigs(), nullptr);  // the shipped one, now that the faulty one is gone
}

}  // namespace
}  // namespace gb
