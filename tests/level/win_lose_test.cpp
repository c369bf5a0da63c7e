#include "daily/daily_challenge_main.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level_fixture.h"
#include "map/level_screens/form_show_partner.h"
#include "map/prompts/form_gift_tutorial.h"
#include "map/prompts/form_rate.h"
#include "map/prompts/ui_push.h"
#include "platform/prefs/prefs.h"
#include "shop/ui_pack.h"

namespace gb {
namespace {

struct EndOfLevel : testing::LevelFixture {
    void SetUp() override {
        load_level(5, 1, 30);
        start_playing();
        VariableSystem::LevelMax(30);
        main->score = 4200;
        main->stars = 2;
        Prefs::set_int("RateGame", 1);  // rated already: no rating request in the way
    }
    void win_with_no_moves() {
        LevelData::limitAmount = 0;
        play->set_GameStatus(GameState::Win);
    }
    LevelDataSave& record(int level) { return DataCache::dataLevelCache[level - 1]; }
};

TEST_F(EndOfLevel, AWinCelebratesOpensTheWinPopupAndThenRecordsTheResult) {
    int hearts = VariableSystem::Heart();
    LevelData::Id_item = {true, false, false, true};
    creatorBall::Instance = main->creatBall;  // the fixture's builder is switched off before its start
    main->creatBall->createItemfree(LevelData::Id_item);
    Object& items = *main->objitemsGroup;
    ASSERT_TRUE(main->btnPause && main->btnPause->active_in_hierarchy());
    win_with_no_moves();
    EXPECT_FALSE(main->btnPause->active_self()) << "a won level has nothing left to pause";
    EXPECT_EQ(VariableSystem::Heart(), std::min(hearts + 1, VariableSystem::maxOfHeart));
    EXPECT_FALSE(play->isDuration);
    // The level's partner items shrink away as the celebration starts, a second after the win.
    run(1.3f);
    EXPECT_TRUE(items.child(3).active_self());
    EXPECT_LT(items.child(3).local_scale().x, 0.9f) << "on its way out";
    run(0.3f);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(items.child(i).active_self()) << i;
    // 1 s, then the 1.5-s wait after the last bonus bubble and until it has burst (1.5 to 1.7 s after its release).
    run(1.15f);
    EXPECT_TRUE(win->isOpened);
    EXPECT_EQ(VariableSystem::levelCurrent, 30);  // recorded a second after the screen opened
    run(1.05f);
    EXPECT_EQ(VariableSystem::levelCurrent, 31);
    EXPECT_EQ(VariableSystem::LevelMax(), 31);
    EXPECT_TRUE(play->isWinNewLevel);
    EXPECT_EQ(record(31).Open, 1);
    // The two bubbles of the queue went up as bonus bubbles and scored on their way out.
    const int final_score = main->Score();
    EXPECT_GT(final_score, 4200);
    EXPECT_EQ(record(30).Star, main->stars);
    EXPECT_EQ(record(30).Score, final_score);
    EXPECT_EQ(VariableSystem::TotalStar(), main->stars);
    EXPECT_EQ(VariableSystem::HighScore(), final_score);
}

TEST_F(EndOfLevel, AReplayOnlyImprovesTheRecordButAlwaysAddsItsScore) {
    record(30) = {30, 9000, 3, 1};
    record(31).Open = 1;
    VariableSystem::LevelMax(35);
    VariableSystem::HighScore(100);
    win_with_no_moves();
    run(3.7f);
    EXPECT_EQ(record(30).Star, 3);
    EXPECT_EQ(record(30).Score, 9000);
    EXPECT_EQ(VariableSystem::TotalStar(), 0);
    EXPECT_EQ(VariableSystem::HighScore(), 100 + main->Score());
    EXPECT_FALSE(play->isWinNewLevel);
    EXPECT_EQ(VariableSystem::LevelMax(), 35);
}

// A daily challenge plays under another level's number: its stars and score must not land in that level's record
// nor in the player's star total, and it opens no level, even one that its win would open.
TEST_F(EndOfLevel, ADailyChallengeWinLeavesTheLevelRecordAndStarsAlone) {
    DailyChallengeMain::Instance = Object::create("daily").add<DailyChallengeMain>();
    const int highest = VariableSystem::LevelMax();
    std::vector<int> opened;
    opened.reserve(DataCache::dataLevelCache.size());
    for (const LevelDataSave& level : DataCache::dataLevelCache) opened.push_back(level.Open);
    ASSERT_EQ(record(30).Open, 0);
    DataCache::GetAchievementCacheData();
    const int completed = DataCache::dataAchievementCache[9].Value;
    win_with_no_moves();
    run(3.7f);
    for (size_t i = 0; i < opened.size(); ++i) EXPECT_EQ(DataCache::dataLevelCache[i].Open, opened[i]) << i + 1;
    EXPECT_EQ(DataCache::dataAchievementCache[9].Value, completed) << "no level completed";
    EXPECT_EQ(record(30).Star, 0);
    EXPECT_EQ(record(30).Score, 0);
    EXPECT_EQ(VariableSystem::TotalStar(), 0);
    EXPECT_FALSE(win->isOpened);  // the challenge shows its own result
    // The highest level stays, and the map offers the player's own level.
    EXPECT_EQ(VariableSystem::LevelMax(), highest);
    EXPECT_LE(VariableSystem::levelCurrent, highest);
}

TEST_F(EndOfLevel, AFirstWinOfAGiftOrPartnerLevelOpensItsScreenOnce) {
    auto& gift = Object::create("gift").add<FormGiftTutorial>();
    auto& thanks = Object::create("thanks").add<FormShowPartner>();
    play->formGiftTutorial = gift;
    play->formShowPartner = thanks;
    struct Case {
        int level;
        FormBase* screen;
        int value;
    };
    for (Case c : {Case{14, &gift, 3}, Case{22, &gift, 1}, Case{7, &thanks, 1}, Case{17, &thanks, 3}}) {
        for (int time = 0; time < 2; ++time) {
            gift.isOpened = thanks.isOpened = win->isOpened = false;
            VariableSystem::levelCurrent = c.level;
            play->ShowScreenAfterWin();
            EXPECT_EQ(c.screen->isOpened, time == 0) << c.level;
            EXPECT_EQ(win->isOpened, time == 1) << c.level;
        }
        EXPECT_EQ(c.screen == &gift ? gift.IndexItems : thanks.id, c.value) << c.level;
    }
    // A duel on a gift level already given: the screen after the win, not the duel reward.
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    GameManagers::Instance()->lstPVP = {{.Level = 14, .Coin = 50}};
    VariableSystem::IsPVP(true);
    VariableSystem::LevelMax(14);
    VariableSystem::levelCurrent = 14;
    ASSERT_TRUE(GameManagers::Instance()->CheckOpenPVPInGame());
    gift.isOpened = win->isOpened = false;
    play->ShowScreenAfterWin();
    EXPECT_FALSE(gift.isOpened);
    EXPECT_TRUE(win->isOpened);
}

// Which one screen follows a won level: the rating request, the cross-promotion, or the win popup.
TEST_F(EndOfLevel, TheScreenAfterAWinIsTheRatingThePromotionOrTheWinPopup) {
    auto& rate = Object::create("rate").add<FormRate>();
    auto& push = Object::create("push").add<UIPush>();
    play->formRate = rate;
    play->formPush = push;
    enum Shown { Rating, Push, Win, Pack };
    struct Case {
        int rated, levelMax, level;
        Shown shown;
    };
    const Case cases[] = {
        {0, 5, 5, Rating},  // the first request at its level
        {0, 9, 9, Rating},  // every later win while the step is 0
        {0, 1, 1, Win},     // too early to ask
        {1, 24, 24, Push},  // the promotion's own level, once
        {1, 24, 24, Win},   // and not again
        {1, 40, 40, Win},   // later wins count towards it; the promoted game is not configured
        {1, 23, 23, Pack},  // the first timed offer: the Island pack, whose closing opens the win popup
        {1, 10, 10, Win},
    };
    for (const Case& c : cases) {
        rate.isOpened = push.isOpened = win->isOpened = false;
        Prefs::set_int("RateGame", c.rated);
        VariableSystem::LevelMax(c.levelMax);
        VariableSystem::levelCurrent = c.level;
        play->ShowPopupComplete();
        EXPECT_EQ(rate.isOpened, c.shown == Rating) << c.level;
        EXPECT_EQ(push.isOpened, c.shown == Push) << c.level;
        EXPECT_EQ(win->isOpened, c.shown == Win) << c.level;
        EXPECT_EQ(play->uiPack->isOpened, c.shown == Pack) << c.level;
        if (c.shown == Pack) {
            EXPECT_EQ(play->uiPack->type, PACK::Island);
            play->uiPack->Close();
            EXPECT_TRUE(win->isOpened);
            run(1);
        }
    }
    EXPECT_EQ(Prefs::get_int("NumberShowPushCurrent"), 1);
}

TEST_F(EndOfLevel, TheMovesLeftGoUpAsBonusBubblesBeforeTheScreen) {
    LevelData::limitAmount = 8;
    const int before = main->Score();
    play->set_GameStatus(GameState::Win);
    run(1.0f);
    EXPECT_FALSE(win->isOpened);  // still firing: the bubbles spend the moves themselves
    EXPECT_GT(LevelData::limitAmount, 0);
    for (int i = 0; i < 20 * 60 && !win->isOpened; ++i) frame();
    EXPECT_TRUE(win->isOpened);
    EXPECT_EQ(LevelData::limitAmount, 0);
    EXPECT_GT(main->Score(), before);
}

TEST_F(EndOfLevel, ALossIsCountedAndTheOfferOpensTwoSecondsLater) {
    DataCache::dataMissionDailyCache = {{1, 0, 5, 0, 0}, {2, 0, 7, 0, 0}};
    play->set_GameStatus(GameState::GameOver);
    run(1.9f);
    EXPECT_FALSE(offer->isOpened);
    run(0.2f);
    EXPECT_TRUE(offer->isOpened);
    EXPECT_EQ(DataCache::dataMissionDailyCache[1].Value, 0);
}

// The last shot freed the last target during the lose sequence's wait: the win stands, and no loss is counted or
// offered over it.
TEST_F(EndOfLevel, ALossOvertakenByAWinEndsAfterItsWait) {
    DataCache::dataMissionDailyCache = {{1, 0, 5, 0, 0}, {2, 0, 7, 0, 0}};
    play->set_GameStatus(GameState::GameOver);
    run(1.0f);
    LevelData::limitAmount = 0;
    play->set_GameStatus(GameState::Win);
    run(1.1f);
    EXPECT_FALSE(offer->isOpened);
    EXPECT_EQ(DataCache::dataMissionDailyCache[1].Value, 7);
}

TEST_F(EndOfLevel, AnIslandMiniGameWinGrantsItsBoosterAndRecordsNothing) {
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    play->isMiniGameYourIsland = true;
    VariableSystem::MiniGameMode("GodSea2");
    GameManagers::Instance()->YourIslandNumberBenefit = 2;
    int dragons = VariableSystem::GetBoosterNumber(BoostType::Dragon);
    win_with_no_moves();
    run(3.7f);
    EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::Dragon), dragons + 2);
    EXPECT_EQ(GameManagers::Instance()->YourIslandNumberBenefit, -1);
    EXPECT_EQ(VariableSystem::levelCurrent, 30);
    EXPECT_FALSE(win->isOpened);
}

}  // namespace
}  // namespace gb
