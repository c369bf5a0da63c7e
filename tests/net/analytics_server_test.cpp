/*
 * Checks the player profile against the stored preferences: totals written through its setters
 * must reach the saved keys, and GetData must fill its public fields from them. Each test saves
 * its values first and creates the profile afterwards, so the profile starts from existing data as
 * it would on a later launch. The flag parser is static and is tested without a profile.
 */
#include "net/analytics_server.h"

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "net/net_fixture.h"
#include "platform/core/object.h"

namespace gb {
namespace {

struct Profile : testing::NetFixture {
    static AnalyticsServer& make() { return Object::create("AnalyticsServer").add<AnalyticsServer>(); }
};

TEST_F(Profile, ANewProfileAddsToTheSavedTotals) {
    Prefs::set_int("keyCoinsCollect", 900);
    Prefs::set_int("keyCoinsSpend", 400);
    Prefs::set_text("keyPayIndex", "-5$");
    Prefs::set_text("KeyIsPayer", "True");
    AnalyticsServer& profile = make();
    EXPECT_EQ(AnalyticsServer::instance.get(), &profile);
    profile.CoinsCollect(profile.CoinsCollect() + 50);
    profile.CoinsSpend(profile.CoinsSpend() + 10);
    // The payment index is a text that grows by appending. Nothing is added up, so the order of
    // payments is kept.
    profile.PaysIndex(profile.PaysIndex() + "-100$");
    EXPECT_TRUE(profile.IsPayer());
    EXPECT_EQ(Prefs::get_int("keyCoinsCollect"), 950);
    EXPECT_EQ(Prefs::get_int("keyCoinsSpend"), 410);
    EXPECT_EQ(Prefs::get_text("keyPayIndex"), "-5$-100$");
}

TEST_F(Profile, GetDataCountsWholeDaysSinceInstallAndReadsTheFlagLeniently) {
    // The clock is fixed at 10:00 on 2 February. From 31 January that is two days and some hours,
    // and the part day is dropped, giving 2.
    at_local(LocalTime(std::chrono::local_days{std::chrono::year{2024} / 2 / 2} + std::chrono::hours(10)));
    Prefs::set_text("DayInstalled", "01/31/2024");
    Prefs::set_int("KeyDaysActivity", 6);
    Prefs::set_text("KeyIsPayer", "  TRUE ");
    AnalyticsServer& profile = make();
    profile.GetData();
    EXPECT_EQ(profile.daysSinceInstall, "2");
    EXPECT_EQ(profile.daysActivity, 6);
    EXPECT_TRUE(profile.isPayer);
    // Reading also writes the flag back in its plain form, without the spaces and capitals it was
    // stored with.
    EXPECT_EQ(Prefs::get_text("KeyIsPayer"), "True");

    // Another form of date leaves the day fields as they were.
    Prefs::set_text("DayInstalled", "2024-01-31");
    // A changed count shows that a date in the wrong form stops both day fields from updating, and
    // not just the one computed from it.
    Prefs::set_int("KeyDaysActivity", 9);
    profile.GetData();
    EXPECT_EQ(profile.daysSinceInstall, "2");
    EXPECT_EQ(profile.daysActivity, 6);
}

TEST_F(Profile, FlagsOtherThanTrueReadAsFalse) {
    // Case and surrounding white space are ignored, but the whole word must match, so "truest" is
    // false.
    for (const char* text : {"true", "True ", "\tTRUE"}) EXPECT_TRUE(AnalyticsServer::ParseFlag(text)) << text;
    for (const char* text : {"", "1", "yes", "truest"}) EXPECT_FALSE(AnalyticsServer::ParseFlag(text)) << text;
}

}  // namespace
}  // namespace gb
