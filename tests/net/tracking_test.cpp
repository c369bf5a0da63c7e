#include <gtest/gtest.h>

#include "net/firebase_analytics.h"
#include "net/hx_fb_analytics.h"
#include "net/hx_tracking.h"
#include "net/net_fixture.h"
#include "platform/core/object.h"

namespace gb {
namespace {

struct Tracking : testing::NetFixture {
    HX_FB_Analytics& client = Object::create("HX_FB_Analytics").add<HX_FB_Analytics>();
};

TEST_F(Tracking, AdvertMilestonesAreSentOncePerInstallation) {
    frame();  // the analytics check passes
    ASSERT_TRUE(client.isActive);
    std::vector<std::string> expected;
    for (int shown = 1; shown <= 11; ++shown) HX_Tracking::LogInter();
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"inters_3", "inters_5", "inters_10"}));
    HX_Tracking::LogReward();
    EXPECT_EQ(analytics->events.back(), "reward_1");
    EXPECT_EQ(attribution->events,
              (std::vector<std::string>{"af_inters_3", "af_inters_5", "af_inters_10", "af_reward_1"}));
    EXPECT_EQ(Prefs::get_int(HX_Tracking::kInterCount), 11);
}

TEST_F(Tracking, BeforeTheAnalyticsCheckPassesOnlyTheAttributionEventGoes) {
    analytics->answer = DependencyStatus::Missing;
    Object::create("Firebase").add<Firebase_Analytics>();
    frame();
    EXPECT_FALSE(client.isActive);
    EXPECT_FALSE(Firebase_Analytics::current->isInit_firebase);
    EXPECT_FALSE(analytics->collecting);
    HX_Tracking::LogEvent("enter_yourisland");
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(attribution->events, std::vector<std::string>{"af_enter_yourisland"});
}

}  // namespace
}  // namespace gb
