// The older daily features that no current screen shows: the random daily tasks are drawn once and kept until the
// reset, a file without the drawn ids gives no tasks, and the older calendar wraps from its last day to the first.

#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "daily/legacy/daily_gift.h"
#include "daily/legacy/dailyreward_data.h"
#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

// A task file with the given ids, each task's goal its id times ten.
std::string tasks(int first, int last) {
    std::string list;
    for (int id = first; id <= last; ++id)
        list += fmt::format(R"({}{{"id": {}, "isRevealed": 0, "isClaimed": 0, "strInfor": "task {}", )"
                            R"("giftreward": "5", "value": {}, "type": 1}})",
                            id == first ? "" : ",", id, id, id * 10);
    return R"({"dailyreward": [)" + list + "]}";
}

std::multiset<int> ids(const std::vector<DailyReward>& list) {
    std::multiset<int> out;
    for (const DailyReward& task : list) out.insert(task.Id);
    return out;
}

using OlderDaily = testing::PlayerFixture;

TEST_F(OlderDaily, TheDaysTasksAreDrawnOnceAndKeptUntilTheReset) {
    const std::string file = tasks(0, 22);
    const auto first = DailyrewardFactory::LoadDailyRewardsData(file);
    ASSERT_EQ(first.size(), 7u);  // four easy ones, one share, one hard and one online
    EXPECT_EQ(first.front().GiftReward, 5);
    EXPECT_EQ(first.front().ValueMax, first.front().Id * 10);
    EXPECT_EQ(Prefs::get_int("randomMission"), 1);
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(ids(DailyrewardFactory::LoadDailyRewardsData(file)), ids(first));
    // A flag set on a task is read back by the next load.
    auto list = DailyrewardFactory::LoadDailyRewardsData(file);
    DailyrewardFactory::SaveClaim(0, list);
    const auto reloaded = DailyrewardFactory::LoadDailyRewardsData(file);
    EXPECT_EQ(reloaded.front().IsClaim, 1);

    Prefs::set_int("GiftedAll5", 2);
    DailyrewardFactory::ResetKey(file);
    EXPECT_EQ(Prefs::get_int("randomMission"), 0);
    EXPECT_EQ(Prefs::get_int("GiftedAll5"), 0) << "the chest keys go as well";
    EXPECT_EQ(DailyrewardFactory::LoadDailyRewardsData(file).front().IsClaim, 0);
}

TEST_F(OlderDaily, AFileWithoutTheDrawnIdsGivesNoTasks) {
    EXPECT_TRUE(DailyrewardFactory::LoadDailyRewardsData(tasks(100, 110)).empty());
    EXPECT_TRUE(DailyrewardFactory::LoadDailyRewardsData("not json").empty());
}

TEST_F(OlderDaily, TheOlderCalendarWrapsFromItsLastDay) {
    Object& root = Object::create("DailyGift");
    auto& gift = root.add<DailyGift>();
    Text& coins = Object::create("Coins", &root).add<Text>();
    gift.txtCoinPopup = Ref<Text>(coins);
    Prefs::set_int("dailygift", DailyGift::kDays);
    gift.Init();
    EXPECT_EQ(gift.dailygift, 0);
    EXPECT_EQ(coins.text(), "+10");
    EXPECT_EQ(Prefs::get_int("dailygift"), 0);
    EXPECT_EQ(Prefs::get_int("DailyReset"), 1);
}

}  // namespace
}  // namespace gb
