// The watch-video gift boxes as their view builds them: each video pays its coins and fills the bar by its segment,
// a box opens once its count is reached and pays its list, the fourth starts a new round, the day's count shows
// the countdown to midnight and a new day hides it, and the table's checks refuse a round that could never end.

#include <gtest/gtest.h>

#include "../ui/forms/form_fixture.h"
#include "daily/daily_tables.h"
#include "daily/ui_watch_video_get_gift.h"
#include "daily/views/video_gifts_view.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

// Each test gets its own view, built on emptied preferences and a fixed clock, so no count, bar or
// open box carries over. Both must be in place before Init, because the first opening already sets
// the day's count.
struct VideoGifts : FormFixture {
    UIWatchVideoGetGift* gifts = nullptr;

    void SetUp() override {
        Prefs::erase_all();
        LocalizationManager::GetOrCreate().ChooseLanguage("English");
        using namespace std::chrono;
        // The clock stands at 21:00 local time on 31 December 2026, three hours before midnight,
        // so one step forward changes the day and the year together.
        Clock::use_manual_time(from_local(LocalTime(local_days{year{2026} / December / 31} + hours(21))));
        gifts = &video_gifts_view(canvas);
        gifts->Init();
        frames(2);
    }
    // Calls the success handler directly, so no video plays and the button's own checks are
    // skipped. The frames run once, after the last of the n videos.
    void watch(int n) {
        for (int i = 0; i < n; ++i) gifts->WatchVideoSuccessful();
        frames(40);
    }
    // Ids count from 1 and the list from 0, so box(1) is lstGiftBox[0]. An id of 0 would wrap to a
    // huge index.
    GiftBoxWatchAds& box(int id) { return *gifts->lstGiftBox[static_cast<size_t>(id - 1)]; }
};

TEST_F(VideoGifts, VideosPayAndFillTheBarAndReadyBoxesPayTheirLists) {
    EXPECT_EQ(gifts->currentNumberVideoWatchedOnDay, 0) << "the first opening starts the day at 0";
    EXPECT_FALSE(gifts->objCountDownTime->object().active_self());
    VariableSystem::Coins(0);
    const int first = box(1).numberMax;
    // Stops one video short of the box: with a numberMax of 5, four videos are paid and the notice
    // must still be off.
    watch(first - 1);
    EXPECT_EQ(VariableSystem::Coins(), (first - 1) * gifts->coinsPerVideo);
    EXPECT_FALSE(box(1).objNotify->active_self());
    box(1)._Click();
    EXPECT_FALSE(gifts->IsBoxOpen(1)) << "not ready yet";
    watch(1);
    EXPECT_TRUE(box(1).objNotify->active_self());
    // The factors are percentages and the saved fill is a fraction: a first factor of 10 must be
    // saved as 0.10 once the first box is reached.
    EXPECT_NEAR(Prefs::get_float("CurrentFillAmountWatchVideo"), gifts->arrFillFactor[0] / 100, 1e-4f);
    const int coins = VariableSystem::Coins();
    box(1)._Click();
    box(1)._Click();  // once only
    EXPECT_TRUE(gifts->IsBoxOpen(1));
    EXPECT_TRUE(box(1).objTick->active_self());
    // Only the Gold items change the coins, so other kinds in the list are left out of the sum.
    // Had the second click paid again, the total would be too high.
    int paid = 0;
    for (const RewardItem& item : gifts->lstVideoGift1)
        if (item.Type == RewardType::Gold) paid += item.Number;
    EXPECT_EQ(VariableSystem::Coins(), coins + paid);
}

TEST_F(VideoGifts, TheFourthBoxStartsANewRoundAndTheBarNeverOverflows) {
    watch(gifts->videoNumberTotal + 5);
    EXPECT_EQ(gifts->currentNumberVideoWatched, gifts->videoNumberTotal) << "the count stops at the round's total";
    EXPECT_NEAR(Prefs::get_float("CurrentFillAmountWatchVideo"), 1, 1e-3f);
    gifts->_WatchVideoClick();
    EXPECT_TRUE(gifts->txtWarning->object().active_self()) << "the boxes wait to be opened";
    for (int id = 1; id <= 4; ++id) box(id)._Click();
    EXPECT_EQ(gifts->currentNumberVideoWatched, 0);
    EXPECT_EQ(gifts->WatchVideoRound(), 1);
    EXPECT_FLOAT_EQ(Prefs::get_float("CurrentFillAmountWatchVideo"), 0);
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(gifts->IsBoxOpen(id));
}

TEST_F(VideoGifts, TheDaysLastVideoShowsTheTimeToMidnightUntilANewDay) {
    watch(gifts->videoNumberTotalOnDay);
    ASSERT_TRUE(gifts->objCountDownTime->object().active_self());
    EXPECT_EQ(gifts->objCountDownTime->txtTime->text().substr(0, 4), "02:5")
        << "three hours to midnight, less the frames";
    // 21:00 plus four hours is 01:00 on 1 January, where the day of the year falls from 365 to 1.
    // Comparing for a larger day number would miss the change.
    Clock::advance(std::chrono::hours(4));  // past midnight, into a new year
    gifts->Init();
    EXPECT_FALSE(gifts->objCountDownTime->object().active_self());
}

TEST(VideoGiftTables, ARoundThatCouldNeverEndIsRefused) {
    const std::string box = R"({"numberMax": N, "rewards": [{"Type": "Gold", "Number": 5}]})";
    auto table = [&](const std::vector<int>& at, const char* factors, const char* extra = "") {
        // Puts each threshold into a copy of the box text. Replacing the first capital N is
        // enough, since the one in "Number" comes later.
        std::string boxes;
        for (int n : at) {
            std::string one = box;
            one.replace(one.find('N'), 1, std::to_string(n));
            boxes += (boxes.empty() ? "" : ",") + one;
        }
        return std::string(R"({"videoNumberTotal": 100, "videoNumberTotalOnDay": 20, "coinUpToMax": 1000,
                               "coinsPerVideo": 30, "boxes": [)") +
               boxes + R"(], "arrFillFactor": )" + factors + R"(, "arrFillStep": [5, 10, 15, 20, 50])" + extra + "}";
    };
    // The accepted table has rising thresholds, a last box within the total of 100, and factors
    // that add up to 100. Each table below breaks one of these: a box at 150, 30 placed before 15,
    // and factors that add up to 90.
    EXPECT_EQ(ReadVideoGiftTables(table({5, 15, 30, 50}, "[10, 15, 20, 25, 30]")).thresholds.size(), 4u);
    EXPECT_TRUE(ReadVideoGiftTables(table({5, 15, 30, 150}, "[10, 15, 20, 25, 30]")).thresholds.empty());
    EXPECT_TRUE(ReadVideoGiftTables(table({5, 30, 15, 50}, "[10, 15, 20, 25, 30]")).thresholds.empty());
    EXPECT_TRUE(ReadVideoGiftTables(table({5, 15, 30, 50}, "[10, 15, 20, 25, 20]")).thresholds.empty());
}

}  // namespace
}  // namespace gb
