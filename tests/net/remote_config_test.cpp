/*
 * Follows the remote configuration through its three places: the copy in memory, the copy saved in
 * Prefs, and a server reply handed to NetManager. Config() fills the memory from the saved text,
 * or from the defaults when that is missing or unreadable, and ClearCache() plays the part of a
 * new run by forcing the next read back to Prefs. An accepted reply replaces both copies and
 * raises OnCallback; a refused one changes neither.
 */
#include <gtest/gtest.h>

#include "net/net_fixture.h"
#include "net/remote_config/remote_config_json.h"
#include "net/remote_config_manager.h"

namespace gb {
namespace {

using QXNetWork::NetManager;

struct RemoteConfig : testing::NetFixture {
    // What an earlier run received and saved.
    void earlier_reply() {
        RemoteConfigData earlier;
        earlier.code = "200";
        // Both numbers differ from the defaults of 1.4 and 0, so a check can tell this copy from a
        // fresh one.
        earlier.data.Version = 3.0f;
        earlier.data.CountInforUpdate = 2;
        RemoteConfigManager::Config(earlier);
    }
    static void reply(std::string text) {
        // The reply goes straight to the callback without a request. Its status is 200 every time,
        // so the body alone decides whether it is taken.
        NetManager::CallbackSuccess(HttpReply{.status = 200, .text = std::move(text)});
    }
};

TEST_F(RemoteConfig, AFirstRunWithoutNetworkUsesAndSavesTheDefaults) {
    const DataRemote& config = RemoteConfigManager::Config();
    EXPECT_FLOAT_EQ(config.Version, 1.4f);
    EXPECT_EQ(config.ConditionFreeUserCoinSpend, 1000);
    EXPECT_EQ(config.TimeWatchVideoFreeCoin, "10-5-30");
    // Nothing was saved by the test, so this text was written by the Config() call above. Its
    // empty code shows that no server reply filled it.
    const std::string saved = Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY);
    EXPECT_TRUE(saved.starts_with(R"({"code":"","msg":"","data":{"Version":1.4,"VersionIOS":1.0,"VersionReview":3.1,)"))
        << saved;
    EXPECT_TRUE(saved.ends_with(R"("TimeOpenVideoRewardUIPlayLevel":15.0,"CoinVideoRewardUIPlayLevel":30}})")) << saved;

    // The next run reads the saved copy back.
    RemoteConfigManager::ClearCache();
    // The saved text is swapped after the cache is dropped. Reading 45 instead of the default 30
    // proves that the value came from Prefs.
    Prefs::set_text(RemoteConfigManager::REMOTE_CONFIG_KEY, R"({"data": {"CoinVideoRewardUIPlayLevel": 45}})");
    EXPECT_EQ(RemoteConfigManager::Config().CoinVideoRewardUIPlayLevel, 45);
}

TEST_F(RemoteConfig, ASavedCopyThatDoesNotReadIsReplacedByTheDefaults) {
    Prefs::set_text(RemoteConfigManager::REMOTE_CONFIG_KEY, R"({"data": {"Version": )");
    EXPECT_FLOAT_EQ(RemoteConfigManager::Config().Version, 1.4f);
    // The broken text was not just skipped: what is saved now parses, so the next run does not
    // meet it again.
    EXPECT_TRUE(ParseRemoteConfig(Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY)).has_value());
}

TEST_F(RemoteConfig, OnlyAnObjectWithDataIsTakenAndWhatItLacksTakesTheDefaults) {
    int raised = 0;
    NetManager::OnCallback.add([&] { ++raised; });
    earlier_reply();
    const std::string before = Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY);

    struct Ignored {
        const char* name;
        const char* text;
    };
    // Each text fails in its own way, and one bad field is enough to refuse the whole reply: the
    // text "2.0" is not converted to a number, and 1.5 is not cut to 1.
    for (const Ignored& c : std::initializer_list<Ignored>{
             {"an error reply that mentions data", R"({"code": 500, "msg": "no data for this player"})"},
             {"not JSON", "data data data"},
             {"truncated", R"({"code": 200, "data": {"Version": 2.)"},
             {"data that is no object", R"({"code": 200, "data": [2.0]})"},
             {"a value of the wrong type", R"({"code": 200, "data": {"Version": "2.0"}})"},
             {"a count with a fraction", R"({"code": 200, "data": {"CountInforUpdate": 1.5}})"},
             {"a list", "[\"data\"]"},
             {"empty", ""}}) {
        SCOPED_TRACE(c.name);
        reply(c.text);
        EXPECT_FLOAT_EQ(RemoteConfigManager::Config().Version, 3.0f);
        // Comparing the saved text as well catches a reply that was written to Prefs but not taken
        // into memory.
        EXPECT_EQ(Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY), before);
    }
    EXPECT_EQ(raised, 0);

    reply(R"({"code": 200, "msg": "ok", "data": {"Version": 2.0, "Unknown": true}})");
    // The unknown key does not spoil the reply, and the callback is raised once, for this reply
    // alone.
    EXPECT_EQ(raised, 1);
    const DataRemote& config = RemoteConfigManager::Config();
    EXPECT_FLOAT_EQ(config.Version, 2.0f);
    EXPECT_EQ(config.CountInforUpdate, 0);  // the default, not the earlier reply's 2
    // The number 200 in the reply is held as text.
    EXPECT_EQ(RemoteConfigManager::ConfigData().code, "200");
    RemoteConfigManager::ClearCache();
    EXPECT_FLOAT_EQ(RemoteConfigManager::Config().Version, 2.0f);  // saved for the next run
}

}  // namespace
}  // namespace gb
