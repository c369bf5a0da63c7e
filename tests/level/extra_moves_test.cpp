#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/offers/popup_more_ball.h"
#include "level/offers/smoot_plus_limit.h"
#include "level/pre_game_over.h"
#include "level_fixture.h"
#include "net/remote_config_manager.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"

namespace gb {
namespace {

// The offer as the level scene builds it, opened over a lost level.
struct ExtraMoves : testing::LevelFixture {
    void SetUp() override {
        load_level(3, 2, 30);
        start_playing();
        form = play->formPreGameOver.get();
        LevelData::limitAmount = 0;
        VariableSystem::Coins(1000);
        Prefs::set_int("IsTypeUser", 1);
    }
    Object& offers() { return *Object::find("CanvasOffers"); }
    PreGameOver& scene_offer() { return *offers().get_in_children<PreGameOver>(true); }
    std::string loss_key() const {
        return std::string(KeyData::keyTimesLoseInlevel) + std::to_string(VariableSystem::levelCurrent);
    }
    Object* named(std::string_view wanted) {
        std::vector<Object*> open{&offers()};
        while (!open.empty()) {
            Object* at = open.back();
            open.pop_back();
            if (at->name() == wanted) return at;
            open.insert(open.end(), at->children().begin(), at->children().end());
        }
        return nullptr;
    }
    // A buy row of the offer by its name ("buy3"), shown exactly when the player can see it.
    bool coin_row_shown(std::string_view name) {
        Object* row = named("Row_" + std::string(name));
        if (!row) ADD_FAILURE() << "no row " << name;
        return row && row->active_in_hierarchy();
    }
    void TearDown() override { RemoteConfigManager::ClearCache(); }
    // The remote setting that shows the offer's video button (off by default).
    static void videos_on() {
        RemoteConfigData config = RemoteConfigManager::ConfigData();
        config.data.ShowVideoAdsEndGame = true;
        RemoteConfigManager::Config(config);
    }
    PreGameOver* form = nullptr;
};

TEST(ExtraMovesVideo, EachVideoGrantsWhatTheLevelsThreeVideoMovesHaveLeft) {
    struct Case {
        int granted;
        float draw;
        int moves;
    };
    for (Case c : {Case{0, 0.0f, 1}, {0, 0.5f, 2}, {0, 0.99f, 3}, {1, 0.0f, 1}, {1, 0.99f, 2}, {2, 0.99f, 1}})
        EXPECT_EQ(PreGameOver::VideoMoves(c.granted, c.draw), c.moves) << c.granted << " " << c.draw;
    EXPECT_EQ(PreGameOver::PriceOf(3), 300);
    EXPECT_EQ(PreGameOver::PriceOf(5), 450);
    EXPECT_EQ(PreGameOver::PriceOf(4), 450);
}

TEST_F(ExtraMoves, CoinsBuyMovesOnceEvenWhenTheButtonIsPressedAgainBeforeTheOfferCloses) {
    PreGameOver& offer = scene_offer();
    offer.Open();
    run(0.1f);
    ASSERT_TRUE(offer.txtCoins);
    EXPECT_EQ(offer.txtCoins->text(), "1000") << "the balance reads as every other coin counter, ungrouped";
    offer.AddMoreBall(3);
    offer.AddMoreBall(3);
    offer.Add10ball();
    EXPECT_EQ(VariableSystem::Coins(), 700);
    run(0.2f);
    EXPECT_EQ(LevelData::limitAmount, 3);
    EXPECT_EQ(state(), GameState::WaitAfterClose);
    run(1.1f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(offer.isOpened);

    // Opened again after the next loss, its buttons sell again.
    LevelData::limitAmount = 0;
    offer.Open();
    offer.AddMoreBall(5);
    EXPECT_EQ(VariableSystem::Coins(), 250);
}

TEST_F(ExtraMoves, CoinButtonsDoNothingWhileMovesAreLeftOrCoinsAreShort) {
    PreGameOver& offer = scene_offer();
    offer.Open();
    LevelData::limitAmount = 1;
    offer.AddMoreBall(3);
    EXPECT_EQ(VariableSystem::Coins(), 1000);
    LevelData::limitAmount = 0;
    VariableSystem::Coins(299);
    offer.AddMoreBall(3);
    run(0.2f);
    EXPECT_EQ(VariableSystem::Coins(), 299);
    EXPECT_EQ(LevelData::limitAmount, 0);
    EXPECT_TRUE(offer.isOpened);  // no no-coin popup in the scene: the choice stays open
}

TEST_F(ExtraMoves, AFreeUserWhoLostOftenSeesOnlyTheVideoUntilTheSecondVideo) {
    videos_on();
    PreGameOver& offer = scene_offer();
    Prefs::set_int(loss_key(), 3);
    offer.Open();
    for (const char* row : {"buy3", "buy5", "buy10"}) EXPECT_FALSE(coin_row_shown(row)) << row;
    EXPECT_TRUE(offer.objVideo->active_self());

    offer.WatchVideoAdsSuccessful();
    EXPECT_EQ(Prefs::get_int(loss_key()), 3);
    offer.WatchVideoAdsSuccessful();
    EXPECT_EQ(Prefs::get_int(loss_key()), 1);
    offer.Open();
    for (const char* row : {"buy3", "buy5", "buy10"}) EXPECT_TRUE(coin_row_shown(row)) << row;
}

TEST_F(ExtraMoves, VideosStopBeingOfferedOnceTheyGaveThreeMoves) {
    videos_on();
    PreGameOver& offer = scene_offer();
    int given = 0;
    while (offer.numberWatchVideoAds < PreGameOver::kMostVideoMoves) {
        offer.Open();
        ASSERT_TRUE(offer.objVideo->active_self());
        offer.WatchVideoAdsSuccessful();
        ++given;
    }
    EXPECT_EQ(offer.numberWatchVideoAds, 3);
    EXPECT_LE(given, 3);
    offer.Open();
    EXPECT_FALSE(offer.objVideo->active_self());
}

// "You'll miss out on:" heads the life a loss costs: with unlimited lives neither shows, and both come back once
// they have run out, even in the same level.
TEST_F(ExtraMoves, UnlimitedLivesHideTheLifeThatALossCostsAndItsHeading) {
    PreGameOver& offer = scene_offer();
    for (bool unlimited : {true, false}) {
        VariableSystem::isLimitedTime = unlimited;
        offer.Open();
        VariableSystem::isLimitedTime = false;
        EXPECT_EQ(offer.gridItemLose[0]->active_self(), !unlimited) << "unlimited lives " << unlimited;
        EXPECT_EQ(offer.gridItemLose[1]->active_self(), !unlimited) << "unlimited lives " << unlimited;
    }
}

// Top and bottom of an element in the world, y up.
std::pair<float, float> vertical_span(const Object& element) {
    const auto corners = element.get<RectTransform>()->world_corners();
    return {corners[2].y, corners[0].y};
}

// Whichever lines the offer's rules leave, those that show close up under the coins, the give-up button follows the
// last of them, and the panel ends under it.
TEST_F(ExtraMoves, ThePanelClosesUpAroundTheLinesItShows) {
    constexpr float kMostGap = 40, kMostMargin = 70;  // design pixels
    struct Case {
        bool videos, coinsHidden, unlimitedLives;
    };
    PreGameOver& offer = scene_offer();
    for (Case c : {Case{false, false, false},
                   {true, false, false},
                   {true, true, false},
                   {false, true, false},
                   {false, false, true}}) {
        const std::string label =
            fmt::format("videos {} coins hidden {} unlimited lives {}", c.videos, c.coinsHidden, c.unlimitedLives);
        RemoteConfigManager::ClearCache();
        if (c.videos) videos_on();
        Prefs::set_int(loss_key(), c.coinsHidden ? 3 : 0);
        VariableSystem::isLimitedTime = c.unlimitedLives;
        offer.Open();
        VariableSystem::isLimitedTime = false;
        run(0.5f);  // the popup has come to rest
        Object* frame = named("Frame");
        ASSERT_TRUE(frame);
        const auto [frameTop, frameBottom] = vertical_span(*frame);
        const float design = frame->get<RectTransform>()->size().y / (frameTop - frameBottom);
        std::vector<std::pair<float, float>> shown;
        for (const char* name :
             {"Coins", "SmallBuys", "Row_buy10", "MissOut", "PreGameOver/video", "PreGameOver/giveup"}) {
            Object* line = named(name);
            ASSERT_TRUE(line) << name;
            if (line->active_in_hierarchy()) shown.push_back(vertical_span(*line));
        }
        for (size_t i = 1; i < shown.size(); ++i) {
            const float gap = (shown[i - 1].second - shown[i].first) * design;
            EXPECT_GE(gap, 0) << "line " << i << " overlaps the one above, " << label;
            EXPECT_LE(gap, kMostGap) << "a gap above line " << i << ", " << label;
        }
        EXPECT_GE((shown.back().second - frameBottom) * design, 0) << label;
        EXPECT_LE((shown.back().second - frameBottom) * design, kMostMargin) << label;
    }
}

// A lost mini game offers its free replay to every player, VIP or not, and keeps the video replay hidden.
TEST_F(ExtraMoves, TheIslandPanelOffersTheFreeReplayToEveryPlayer) {
    PreGameOver& offer = scene_offer();
    play->isMiniGameYourIsland = true;
    for (bool vip : {false, true}) {
        VariableSystem::IsSubcriptionRemoveAds(vip);
        offer.Open();
        EXPECT_FALSE(offer.popupNormal->active_self());
        EXPECT_TRUE(offer.objButtonReplayVip->active_self()) << vip;
        EXPECT_FALSE(offer.objButtonReplayNormal->active_self()) << vip;
    }
    VariableSystem::IsSubcriptionRemoveAds(false);
    play->isMiniGameYourIsland = false;
}

// The developer switch skips the replay's video, and the hub still counts and reports it as a watched one.
TEST_F(ExtraMoves, TheDeveloperSwitchReplaysTheIslandGameThroughTheVideoReward) {
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    GameManagers::Instance()->isSkipVideoAds = true;
    Object::create("Hub").add<HX_Interface>();
    frame();
    play->isMiniGameYourIsland = true;
    PreGameOver& offer = scene_offer();
    offer.Open();
    offer._ReplayNormalClick();
    EXPECT_EQ(Prefs::get_int(HX_Interface::kRewardCountKey), 1);
    GameManagers::Instance()->isSkipVideoAds = false;
    play->isMiniGameYourIsland = false;
}

TEST_F(ExtraMoves, TheLevelStartOfferSellsItsMovesForCoinsOnce) {
    LevelData::limitAmount = 20;
    PopupMoreBall& start = *offers().get_in_children<PopupMoreBall>(true);
    start.object().set_active(true);
    frame();
    EXPECT_EQ(state(), GameState::BlockedGame);
    const int gift = start.valueGift;
    EXPECT_GE(gift, 1);
    EXPECT_LE(gift, 3);
    start.BuyBallByCoins();
    start.BuyBallByCoins();
    EXPECT_EQ(VariableSystem::Coins(), 900);
    run(1.2f);  // out in 0.1 s; the "+N" waits 0.7 s and flies 0.3 s
    EXPECT_FALSE(start.object().active_self());
    EXPECT_EQ(LevelData::limitAmount, 20 + gift);
    EXPECT_EQ(state(), GameState::Playing);
}

// A scene whose offer lost its sliding panel still lets the level go on once the moves are bought.
TEST_F(ExtraMoves, TheLevelStartOfferWithoutItsPanelLeavesAtOnce) {
    PopupMoreBall& start = *offers().get_in_children<PopupMoreBall>(true);
    start.objPopup = {};
    start.object().set_active(true);
    frame();
    start.BuyBallByCoins();
    frame();
    EXPECT_FALSE(start.object().active_self());
    EXPECT_FALSE(start.isOutFast);
    EXPECT_EQ(state(), GameState::Playing);
}

struct MovesIcon : testing::LevelFixture {
    void SetUp() override {
        load_level(1, 2, 30);
        start_playing();
        // The last shot is under way: no moves, no bubble in the cannon.
        Grid& cannon = slot(main->boxCatapult);
        if (cannon.busy) Object::destroy(*cannon.busy);
        cannon.busy.reset();
        LevelData::limitAmount = 0;
        frame();
    }
    void arrive(int moves) {
        Object& icon = Object::create("icon");
        auto& plus = icon.add<SmootPlusLimit>();
        plus.limitmovePlus = moves;
        plus.endmove();
    }
};

// Moves that arrive while a partner item or Poseidon holds the level fill the cannon once play resumes, so that the
// level does not sit with moves and nothing to shoot.
TEST_F(MovesIcon, MovesArrivingInWaitForItemFillTheCannonWhenPlayResumes) {
    play->set_GameStatus(GameState::WaitForItem);
    arrive(2);
    EXPECT_EQ(LevelData::limitAmount, 2);
    run(0.5f);
    EXPECT_FALSE(slot(main->boxCatapult).busy);
    play->set_GameStatus(GameState::Playing);
    run(0.5f);
    EXPECT_TRUE(slot(main->boxCatapult).busy);
}

TEST_F(MovesIcon, AnIconArrivingAfterTheLevelEndedChangesNothing) {
    play->set_GameStatus(GameState::Pause);
    arrive(2);
    EXPECT_EQ(LevelData::limitAmount, 0);
    play->set_GameStatus(GameState::Playing);
    LevelData::limitAmount = 3;
    arrive(-2);
    EXPECT_EQ(LevelData::limitAmount, 1);
}

}  // namespace
}  // namespace gb
