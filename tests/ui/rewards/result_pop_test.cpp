// The reward popup as a player sees it: the chest opens, the lines come out one step apart into the rows of
// their kinds, collecting closes it once (by a tap or by itself), a daily-challenge win goes back to the map, and
// a failed purchase shows the failure face alone.

#include "ui/rewards/result_pop.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../forms/form_fixture.h"
#include "level/game_play.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"
#include "ui/rewards/animation_result.h"
#include "ui/rewards/item_result.h"
#include "ui/rewards/views/result_pop_view.h"

namespace gb {
namespace {

// Packs the lines into the shared list that Init takes.
RewardLines lines(std::vector<ItemRewardResult> list) {
    return std::make_shared<std::vector<ItemRewardResult>>(std::move(list));
}

// A popup with three rows and no chest, for the timing of the reveal.
struct Reveal : FormFixture {
    Object& root = Object::create("Result_Pop", &canvas);
    Result_Pop& popup = root.add<Result_Pop>();

    // The rows are added as Gold, Dragon, UnLimitTimePlay, and the lists that shown() returns
    // follow that order.
    Reveal() {
        for (BoostType type : {BoostType::Gold, BoostType::Dragon, BoostType::UnLimitTimePlay}) {
            Object& cell = Object::create(std::string(BoostTypeName(type)), &root);
            auto& row = cell.add<ItemResult>();
            row.type = type;
            // Each row writes to a Text on its own object, so hiding the row hides its text as
            // well.
            row.txtNumber = cell.add<Text>();
            popup.lstItemResult.push_back(row);
        }
    }
    // The rows by kind, "" for a hidden one.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& row : popup.lstItemResult)
            out.push_back(row->object().active_self() ? row->txtNumber->text() : "");
        return out;
    }
};

TEST_F(Reveal, LinesComeOutOneStepApartEachInTheRowOfItsKind) {
    // RemoveAds has no row here: it takes its step and shows nothing; a second Gold line replaces the first.
    popup.Init(nullptr, true,
               lines({{BoostType::Gold, "400"},
                      {BoostType::RemoveAds, "Remove Ads"},
                      {BoostType::Dragon, "2"},
                      {BoostType::Gold, "1200"},
                      {BoostType::UnLimitTimePlay, "1 Hr"}}),
               false);
    // Init alone reveals nothing; ActiveItem starts the reveal.
    EXPECT_THAT(shown(), ::testing::ElementsAre("", "", ""));
    popup.ActiveItem();
    // The first entry is the state right after ActiveItem: even the first line waits for one step.
    // Entry 2 equals entry 1 because RemoveAds uses up its step, and entry 4 has 1200 in place of
    // 400.
    const std::vector<std::vector<std::string>> after_each_step = {
        {"", "", ""}, {"400", "", ""}, {"400", "", ""}, {"400", "2", ""}, {"1200", "2", ""}, {"1200", "2", "1 Hr"},
    };
    for (size_t step = 0; step < after_each_step.size(); ++step) {
        SCOPED_TRACE(step);
        if (step > 0) seconds_pass(Result_Pop::kDefaultSpawnDelay);
        frames(1);  // just past the step's moment
        EXPECT_EQ(shown(), after_each_step[step]);
    }
}

// An empty list must pass without a step. In the second part the popup is closed between the first
// and second line, and the rest of that reveal must not go on once it is open again.
TEST_F(Reveal, AnEmptyListOrAnEarlyCloseLeavesTheRowsHidden) {
    popup.Init(nullptr, true, lines({}), false);
    popup.ActiveItem();
    seconds_pass(1);
    EXPECT_THAT(shown(), ::testing::ElementsAre("", "", ""));

    popup.Init(nullptr, true, lines({{BoostType::Gold, "50"}, {BoostType::Dragon, "1"}}), false);
    popup.ActiveItem();
    // At 0.4 seconds the first line is out and the second is still to come.
    seconds_pass(0.4f);
    popup._NoThankClick();
    // Open without a new Init starts no new reveal, so a later line could only come from the old
    // one; a second is long enough for it to appear.
    popup.Open();
    seconds_pass(1);
    EXPECT_THAT(shown(), ::testing::ElementsAre("50", "", ""));
}

// The popup as the game builds it, with the real chest.
struct Popup : FormFixture {
    Result_Pop& popup = result_pop_view(canvas);
    AnimationResult& chest = *popup.animResult;

    // Looks at the parents as well, so a button that is active inside a hidden part does not count
    // as shown.
    bool collect_shown() const { return chest.btnGet->object().active_in_hierarchy(); }
    // Frames until the condition holds; false when it does not within the time.
    bool wait_for(const std::function<bool()>& holds, float most = 5) {
        // Counts 60 frames to a second, so the default of 5 allows 300 frames. The condition is
        // checked before each frame and once more after the last.
        for (int i = 0; i < static_cast<int>(most * 60); ++i) {
            if (holds()) return true;
            frames(1);
        }
        return holds();
    }
    int rows_shown() const {
        int n = 0;
        // A bool adds 0 or 1, so this counts the rows that are switched on themselves, whatever
        // their parents are.
        for (const auto& row : popup.lstItemResult) n += row->object().active_self();
        return n;
    }
};

// A line whose kind has no row is passed over silently, so a missing row would hide a reward from
// the player.
TEST_F(Popup, HasARowForEveryKindThatCanBeGranted) {
    std::vector<BoostType> kinds;
    for (const auto& row : popup.lstItemResult) kinds.push_back(row->Type());
    for (BoostType type : {BoostType::Gold, BoostType::UnLimitTimePlay, BoostType::RemoveAds, BoostType::Dragon,
                           BoostType::RainBow, BoostType::TenBallsBoost, BoostType::RedBallBoost})
        EXPECT_THAT(kinds, ::testing::Contains(type));
    EXPECT_THAT(kinds, ::testing::Not(::testing::Contains(BoostType::None)));
}

TEST_F(Popup, TheChestOpensRevealsTheLinesAndOffersCollect) {
    popup.Init(nullptr, true, lines({{BoostType::Gold, "400"}, {BoostType::RemoveAds, "Remove Ads"}}), false);
    EXPECT_TRUE(popup.objSuccessful->active_self());
    EXPECT_FALSE(popup.objFailed->active_self());
    EXPECT_FALSE(popup.objEffect->active_self());
    EXPECT_FALSE(collect_shown());
    ASSERT_TRUE(wait_for([&] { return popup.objEffect->active_self(); })) << "the chest never reached its open event";
    // The effect starts with the chest's open event, and the first line comes later.
    EXPECT_EQ(rows_shown(), 0);
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    // By the time collecting is offered, both lines are out.
    EXPECT_EQ(rows_shown(), 2);
    EXPECT_TRUE(tap("Result_Pop/get"));
    seconds_pass(1);
    EXPECT_FALSE(popup.isOpened);
    // The tap must also cancel the collecting that would have come by itself, or it would run on a
    // closed popup.
    EXPECT_FALSE(chest.is_pending(&AnimationResult::ClosePopup));
}

// The words that granting screens write are shown in the player's language; counts stay as written.
TEST_F(Popup, ShowsTheGrantedWordsInThePlayersLanguage) {
    // The language is chosen before Init. German writes BONUS just as the granting screen does, so
    // that row cannot show whether it was translated; the Japanese showing below settles it.
    LocalizationManager::GetOrCreate().ChooseLanguage("German");
    popup.Init(nullptr, true,
               lines({{BoostType::Gold, "400"}, {BoostType::RemoveAds, "Remove Ads"}, {BoostType::Dragon, "BONUS"}}),
               false);
    ASSERT_TRUE(wait_for([&] { return rows_shown() == 3; }));
    std::map<BoostType, std::string> texts;
    for (const auto& row : popup.lstItemResult)
        if (row->object().active_self()) texts[row->Type()] = row->txtNumber->text();
    EXPECT_EQ(texts[BoostType::Gold], "400");
    EXPECT_EQ(texts[BoostType::RemoveAds], "Werbung entfernen");
    EXPECT_EQ(texts[BoostType::Dragon], "BONUS");
    LocalizationManager::GetOrCreate().ChooseLanguage("Japanese");
    // Collects the first showing before the next begins. Waiting for exactly one row then also
    // proves that the three earlier ones were hidden again.
    popup._GetRewardClick();
    popup.Init(nullptr, true, lines({{BoostType::Dragon, "BONUS"}}), false);
    ASSERT_TRUE(wait_for([&] { return rows_shown() == 1; }));
    for (const auto& row : popup.lstItemResult)
        if (row->Type() == BoostType::Dragon) {
            EXPECT_EQ(row->txtNumber->text(), "ボーナス");
        }
}

TEST_F(Popup, CollectsByItselfThreeSecondsAfterTheChestHasOpened) {
    popup.Init(nullptr, true, lines({{BoostType::Gold, "400"}}), false);
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    // 2.8 seconds after the button appears the popup still waits. At 3.1 the banner is gone, so
    // collecting has begun, and by 3.8 the closing is over.
    seconds_pass(2.8f);
    EXPECT_TRUE(popup.isOpened);
    seconds_pass(0.3f);
    EXPECT_FALSE(popup.objSuccessful->active_self());
    seconds_pass(0.7f);
    EXPECT_FALSE(popup.isOpened);
}

// Collecting hides the banner and leaves the chest open, so Init has to put both back before the
// second showing.
TEST_F(Popup, AShowingAfterACollectShowsTheBannerAndOpensTheChestAgain) {
    popup.Init(nullptr, true, lines({{BoostType::Gold, "400"}}), false);
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    ASSERT_TRUE(tap("Result_Pop/get"));
    seconds_pass(1);
    popup.Init(nullptr, true, lines({{BoostType::Dragon, "3"}}), false);
    EXPECT_TRUE(popup.objSuccessful->active_self());
    EXPECT_FALSE(collect_shown());
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    // One row and not two: the Gold row of the first showing does not stay.
    EXPECT_EQ(rows_shown(), 1);
}

// The first showing would collect at 3 seconds. The second Init comes at 2 and the check at 3.5,
// when a timer left running would already have hidden the banner. The second showing starts its
// own wait only after its chest has opened.
TEST_F(Popup, ASecondGrantWhileTheFirstWaitsIsNotClosedByTheFirstsTimer) {
    popup.Init(nullptr, true, lines({{BoostType::Gold, "400"}}), false);
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    seconds_pass(2);
    popup.Init(nullptr, true, lines({{BoostType::Dragon, "3"}}), false);
    seconds_pass(1.5f);  // past the first showing's three seconds
    EXPECT_TRUE(popup.isOpened);
    EXPECT_TRUE(popup.objSuccessful->active_self());
}

TEST_F(Popup, AFailureShowsOnlyTheFailureFaceEvenAfterASuccess) {
    popup.Init(nullptr, true, lines({{BoostType::Gold, "400"}}), false);
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    // This Init comes while the success still waits to be collected, so it must both hide what
    // that showed and call off its timer.
    popup.Init(nullptr, false, lines({{BoostType::Dragon, "1"}}), false);
    seconds_pass(4);  // past the close that the earlier chest had planned
    EXPECT_TRUE(popup.objFailed->active_self());
    EXPECT_FALSE(popup.objSuccessful->active_self());
    EXPECT_FALSE(chest.object().active_self());
    EXPECT_FALSE(popup.objEffect->active_self());
    EXPECT_EQ(rows_shown(), 0);
    EXPECT_EQ(popup.lstReward->front().Value, "400");  // the stored lines stay as they were
    // A failure does not close by itself; it stays until the player taps ok.
    EXPECT_TRUE(popup.isOpened);
    EXPECT_TRUE(tap("Result_Pop/ok"));
    seconds_pass(1);
    EXPECT_FALSE(popup.isOpened);
}

// A failed purchase used to sound the opening chime, as a grant does.
TEST_F(Popup, OnlyAGrantSoundsTheOpeningChime) {
    auto& source = popup.object().add<AudioSource>();
    // The source is set before Init, and its clip, empty at first, records what was played.
    popup.audioSource = source;
    popup.Init(nullptr, false, lines({}), false);
    EXPECT_FALSE(source.clip);
    popup.Init(nullptr, true, lines({{BoostType::Gold, "400"}}), false);
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip.name(), popup.clipOpen);
}

// Runs with true for a tap and false for waiting. The popup's flag for a daily-challenge win, the
// last argument of Init, is set only in these tests.
struct DailyWin : Popup, ::testing::WithParamInterface<bool> {
    Object& level = Object::create("GamePlay");
    DailyWin() {
        // Instance is static, so the destructor clears it and later tests do not find this level.
        GamePlay::Instance = level.add<GamePlay>();
        // An empty scene under the map's name is enough, since only the name of the active scene
        // is checked.
        Scenes::add("MapNew", [](Scene&) {});
    }
    ~DailyWin() override { GamePlay::Instance.reset(); }
};

TEST_P(DailyWin, CollectingGoesBackToTheMapByTapOrByItself) {
    const bool tapped = GetParam();
    popup.Init(nullptr, true, lines({{BoostType::Gold, "100"}}), true);
    ASSERT_TRUE(wait_for([&] { return collect_shown(); }));
    if (tapped) {
        ASSERT_TRUE(tap("Result_Pop/get"));
    }
    // Four seconds cover the three that the popup waits without a tap and leave one for closing
    // and loading the scene.
    EXPECT_TRUE(wait_for([] { return Scenes::active().name() == "MapNew"; }, 4));
}

// Each of the two values needs a name of its own, as the test names are built from it.
INSTANTIATE_TEST_SUITE_P(Collect, DailyWin, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tapped" : "ByItself"; });

}  // namespace
}  // namespace gb
