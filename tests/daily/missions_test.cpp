// The mission and achievement counters: announcing once, cumulative achievement levels, damaged saved records,
// the minutes played, and claims that reach the saved tables at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "daily/form_mission.h"
#include "daily/missions/item_achievement.h"
#include "daily/missions/item_daily_mission.h"
#include "daily/missions/mission_notify_control.h"
#include "daily/timer_manager.h"
#include "data/data_cache.h"
#include "data/player_fixture.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"

namespace gb {
namespace {

// Follows progress from the counter calls AddMissionDaily and AddAchievement, through the
// announcement they leave in MissionNotifyControl, to the claim made on a row. The records, the
// goal tables and the announcements are all static, so the fixture empties what earlier tests
// left, writes a saved day and then loads. A row works on the level and value given to SetData,
// and its claim goes back into the cached record and the prefs. Groups count from 1 in the records
// and from 0 in the lists.
struct Missions : testing::PlayerFixture {
    Missions() {
        FormMission::Instance = {};
        FormMission::countachievement = FormMission::countdailyMission = 0;
        MissionNotifyControl::achieFinish = {};
        MissionNotifyControl::dailyMissionFinish = {};
        DataCache::dataAchievementCache.clear();
        DataCache::dataMissionDailyCache.clear();
        // Today's variants: the wheel (group 1), the first of each other group.
        Prefs::set_text(DataCache::Missiondaily_data_key,
                        "1-0-0-0-0,2-0-0-0-0,3-0-0-0-0,4-0-0-0-0,5-0-0-0-0,6-0-0-0-0,7-0-0-0-0,");
        // The loads come after the saved day is written, since the daily records are read from it.
        // Each record there is group, variant, value, Notify and Claimed, joined by dashes.
        FormMission::LoadDataAchievement();
        FormMission::LoadDataDailyMission();
    }
    // Returns a reference, so a test can change the record in place, as with mission(7).Level = 1.
    static MissionDailyCache& mission(int group) { return DataCache::dataMissionDailyCache[group - 1]; }
    static AchievementCache& achievement(int group) { return DataCache::dataAchievementCache[group - 1]; }
    // Achievement levels count from 1, unlike the daily variants, whose Level is an index from 0.
    static int target(int group, int level) { return FormMission::lstGroupAchievement[group - 1][level - 1].Target; }
};

TEST_F(Missions, TheFilesHoldEveryGroupWithTheirTitles) {
    ASSERT_EQ(FormMission::lstGroupAchievement.size(), 13u);
    ASSERT_EQ(FormMission::lstGroupDailyMission.size(), 7u);
    const std::vector<size_t> variants = {5, 3, 1, 5, 6, 1, 2};
    for (size_t g = 0; g < variants.size(); ++g) EXPECT_EQ(FormMission::lstGroupDailyMission[g].size(), variants[g]);
    for (const auto& group : FormMission::lstGroupAchievement) {
        ASSERT_EQ(group.size(), 5u);
        // The levels of a group share one running total, so the targets have to rise: a total that
        // reaches level 3 has then passed levels 1 and 2 as well.
        for (size_t l = 1; l < group.size(); ++l) EXPECT_GT(group[l].Target, group[l - 1].Target);
        EXPECT_FALSE(group[0].Title.empty());
    }
    EXPECT_EQ(FormMission::lstGroupDailyMission[6][1].Target, 60);  // the hour of play
}

TEST_F(Missions, AMissionIsAnnouncedOnceAndNotAgainAfterItsClaim) {
    // The mission wants 20 wins. 19 is one short, and 5 more make 24, so passing the target counts
    // without landing on it.
    FormMission::AddMissionDaily(6, 19);
    EXPECT_FALSE(MissionNotifyControl::dailyMissionFinish.isFinish);
    FormMission::AddMissionDaily(6, 5);
    EXPECT_TRUE(MissionNotifyControl::dailyMissionFinish.isFinish);
    EXPECT_EQ(MissionNotifyControl::dailyMissionFinish.title, "Win 20 levels");
    // Emptied by hand, so that an announcement made by the next call could be seen.
    MissionNotifyControl::dailyMissionFinish = {};
    FormMission::AddMissionDaily(6, 5);
    EXPECT_FALSE(MissionNotifyControl::dailyMissionFinish.isFinish);
    EXPECT_EQ(FormMission::countdailyMission, 1);
    // Claimed, it keeps counting without a word.
    mission(6).Notify = 0;
    // Notify is back at 0, so Claimed alone has to hold the announcement back.
    mission(6).Claimed = 1;
    FormMission::AddMissionDaily(6, 5);
    EXPECT_FALSE(MissionNotifyControl::dailyMissionFinish.isFinish);
    // All four calls counted: 19 + 5 + 5 + 5 = 34.
    EXPECT_EQ(mission(6).Value, 34);
}

TEST_F(Missions, ARunningTotalCompletesTheAchievementLevelsOneClaimAfterAnother) {
    Object& object = Object::create("Row");
    auto& row = object.add<ItemAchievement>();
    FormMission::AddAchievement(8, target(8, 3));  // past the targets of levels 1 to 3
    EXPECT_TRUE(MissionNotifyControl::achieFinish.isFinish);
    EXPECT_EQ(MissionNotifyControl::achieFinish.title, "First Luck");
    row.SetData(8, FormMission::lstGroupAchievement[7], achievement(8).Level, achievement(8).Value);
    // SetData is not called again, so after each claim the row has to move on to the next level by
    // itself. The total equals the target of level 3, so three claims pay and the saved level ends
    // at 4.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(row.finish);
        const int before = VariableSystem::Coins();
        row.Get();
        EXPECT_EQ(VariableSystem::Coins() - before, FormMission::lstGroupAchievement[7][level - 1].Reward);
        EXPECT_EQ(row.lstItemRewardResult->size(), 1u);
        EXPECT_EQ(achievement(8).Level, level + 1);
    }
    EXPECT_FALSE(row.finish);  // level 4 is not reached
    // Claimed, the next level is announced by the next counter call.
    MissionNotifyControl::achieFinish = {};
    // This comes on top of the total already there, so the target of level 4 is surely passed.
    FormMission::AddAchievement(8, target(8, 4));
    EXPECT_EQ(MissionNotifyControl::achieFinish.title, "Super Luck");
}

TEST_F(Missions, AllFiveLevelsClaimedTheProgressGrowsInSilence) {
    // Level 6 is one past the last of the five, which is how a fully claimed group is saved; there
    // is no target to look up for it.
    achievement(11) = {.Group = 11, .Level = 6, .Value = 50, .Notify = 0};
    FormMission::AddAchievement(11, 100);
    EXPECT_EQ(achievement(11).Value, 150);
    EXPECT_FALSE(MissionNotifyControl::achieFinish.isFinish);
}

// A field that did not read is loaded as 0, and a day's variant may come from an older file with more variants.
TEST_F(Missions, DamagedSavedLevelsAndVariantsCountAsTheFirst) {
    for (int saved : {0, -3}) {
        SCOPED_TRACE(saved);
        MissionNotifyControl::achieFinish = {};
        // Levels start at 1, so 0 and -3 are both out of range, and reaching the target of level 1
        // is enough for its title.
        achievement(1) = {.Group = 1, .Level = saved, .Value = 0, .Notify = 0};
        FormMission::AddAchievement(1, target(1, 1));
        EXPECT_EQ(MissionNotifyControl::achieFinish.title, "Junior Collector");
    }
    for (int saved : {9, -1}) {
        SCOPED_TRACE(saved);
        MissionNotifyControl::dailyMissionFinish = {};
        // Group 1 has five variants, 0 to 4, so 9 lies past the end and -1 before the start.
        mission(1) = {.Group = 1, .Level = saved, .Value = 0, .Notify = 0, .Claimed = 0};
        FormMission::AddMissionDaily(1, FormMission::lstGroupDailyMission[0][0].Target);
        EXPECT_EQ(MissionNotifyControl::dailyMissionFinish.title, "Spin the Lucky Wheel 3 times");
    }
    Object& object = Object::create("Row");
    auto& row = object.add<ItemDailyMission>();
    // The row is given the bad variant 9 as well and has to fall back to 0, whose target of 3 the
    // value meets.
    row.SetData(1, FormMission::lstGroupDailyMission[0], 9, 3, 0);
    EXPECT_EQ(row.IdMission, 0);
    EXPECT_TRUE(row.finish);
}

// Every counter compares the saved variant, so a damaged one is read as the first variant, the one the row shows.
TEST_F(Missions, ADamagedSavedVariantIsReadAsTheFirst) {
    // Groups 1, 2, 3 and 5 name a variant past their last, and the x of group 6 does not read, so
    // all five become 0. Groups 4 and 7 name their last variant, 4 of five and 1 of two, and keep
    // it.
    Prefs::set_text(DataCache::Missiondaily_data_key,
                    "1-9-0-0-0,2-3-0-0-0,3-1-0-0-0,4-4-0-0-0,5-6-0-0-0,6-x-0-0-0,7-1-0-0-0,");
    // The fixture has already filled the cache, so the damaged text has to be loaded over it.
    DataCache::GetMissionDailyCache();
    const int expected[] = {0, 0, 0, 4, 0, 0, 1};
    Object& object = Object::create("Row");
    auto& row = object.add<ItemDailyMission>();
    for (int group = 1; group <= 7; ++group) {
        SCOPED_TRACE(group);
        EXPECT_EQ(mission(group).Level, expected[group - 1]);
        row.SetData(group, FormMission::lstGroupDailyMission[group - 1], mission(group).Level, 0, 0);
        EXPECT_EQ(row.IdMission, mission(group).Level);
    }
}

// The map's missions badge follows the counts once a claim is made, and again when the screen closes.
TEST_F(Missions, TheMapBadgeGoesOffWithTheLastClaim) {
    auto& map = Object::create("Map").add<MapController>();
    // The counters and the screen are not handed the map, so it is registered here before the
    // first count.
    MapController::instance = map;
    Object& badge = Object::create("Badge");
    map.notifyMission = badge;
    FormMission::AddMissionDaily(3, FormMission::lstGroupDailyMission[2][0].Target);
    ASSERT_TRUE(badge.active_self());
    auto& row = Object::create("Row").add<ItemDailyMission>();
    row.SetData(3, FormMission::lstGroupDailyMission[2], 0, mission(3).Value, 0);
    row.OnclickGet();
    EXPECT_FALSE(badge.active_self()) << "nothing is left to claim";
    // Lit by hand with nothing left to claim, so that only Close can put it out.
    badge.set_active(true);
    Object::create("Missions").add<FormMission>().Close();
    EXPECT_FALSE(badge.active_self());
}

TEST_F(Missions, EveryWholeMinuteOfOneRunCounts) {
    Object& clock = Object::create("TimerManager");
    auto& timer = clock.add<TimerManager>();
    // The switch is static, so it is turned off again at the end for the tests that follow.
    TimerManager::isCanCheck = true;
    mission(7).Level = 1;  // the hour
    // Two frames of half a second for each second give 75 * 60 * 2 = 9000 frames, or 75 minutes. A
    // float holds 0.5 exactly, so no rounding error builds up over the run.
    for (int frame = 0; frame < 75 * 60 * 2; ++frame) {
        Time::delta = 0.5f;
        timer.CheckMission();
    }
    EXPECT_EQ(mission(7).Value, 75);
    // The hour was passed on the way, at 60 of the 75 minutes.
    EXPECT_TRUE(MissionNotifyControl::dailyMissionFinish.isFinish);
    TimerManager::isCanCheck = false;
}

TEST_F(Missions, AClaimIsInTheSavedTablesAtOnce) {
    Object& object = Object::create("Row");
    auto& row = object.add<ItemDailyMission>();
    FormMission::AddMissionDaily(3, 3);
    row.SetData(3, FormMission::lstGroupDailyMission[2], 0, mission(3).Value, 0);
    ASSERT_TRUE(row.finish);
    row.OnclickGet();
    // Group 3, variant 0, value 3, Notify 0 and Claimed 1: the claim is written without waiting
    // for the screen to close.
    EXPECT_THAT(Prefs::get_text(DataCache::Missiondaily_data_key), ::testing::HasSubstr("3-0-3-0-1,"));
    EXPECT_EQ(VariableSystem::Coins(), FormMission::lstGroupDailyMission[2][0].Reward);
    // A second press pays nothing.
    row.OnclickGet();
    EXPECT_EQ(VariableSystem::Coins(), FormMission::lstGroupDailyMission[2][0].Reward);

    Object& other = Object::create("Achievement");
    auto& achievementRow = other.add<ItemAchievement>();
    FormMission::AddAchievement(4, target(4, 1));
    achievementRow.SetData(4, FormMission::lstGroupAchievement[3], 1, achievement(4).Value);
    achievementRow.Get();
    // Group 4, now at level 2, total 20, Notify 0. The total is kept because the next level counts
    // on from it, and the raised level itself records the claim.
    EXPECT_THAT(Prefs::get_text(DataCache::Achievement_data_key), ::testing::HasSubstr("4-2-20-0,"));
}

}  // namespace
}  // namespace gb
