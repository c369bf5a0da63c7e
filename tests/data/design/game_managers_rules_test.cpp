// The content manager's rules around its tables, against the saved state they read and write.

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "platform/core/object.h"
#include "platform/net/http_request.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/testing/engine_fixture.h"
#include "social/felbo.h"

namespace gb {
namespace {

// Counts the rival requests instead of sending them.
struct CountingManagers : GameManagers {
    // Requests made so far. No reply follows by itself, so a test plays the server by calling
    // OnRivalReply and reads this to see whether the manager asked again.
    int asks = 0;
    void RequestRival() override { ++asks; }
};

// The saved state is erased before the manager is created, so it cannot pick up what an earlier
// test stored. UserId, levelLimited and the level fields are shared by the whole process and need
// setting for the same reason.
struct RulesTest : EngineFixture {
    CountingManagers* game;
    RulesTest() {
        Prefs::erase_all();
        Felbo::UserId.clear();
        VariableSystem::levelLimited = 1210;
        game = &Object::create("GameManagers").add<CountingManagers>();
    }
    // Sets the highest level reached and the level being played separately, because the duel rules
    // depend on whether the two agree.
    static void AtLevel(int levelMax, int levelCurrent) {
        VariableSystem::LevelMax(levelMax);
        VariableSystem::levelCurrent = levelCurrent;
    }
    static HttpReply Reply(std::string text) { return HttpReply{.status = 200, .text = std::move(text)}; }
};

TEST_F(RulesTest, BoosterPriceComesFromItsRowAndAMissingRowCostsMinusOne) {
    // Two rows share the type, so the expected 180 shows that the first match wins over the later
    // price of 1. RainBow has no row: its price is -1, which no caller can take for a free
    // booster, and its icon is null.
    game->boosters = {{.Type = BoostType::Dragon, .Price = 180}, {.Type = BoostType::Dragon, .Price = 1}};
    EXPECT_EQ(game->GetBoosterPrice(BoostType::Dragon), 180);
    EXPECT_EQ(game->GetBoosterPrice(BoostType::RainBow), -1);
    EXPECT_EQ(game->GetBoosterIcon(BoostType::RainBow), nullptr);
}

TEST_F(RulesTest, WatchVideoGiftsFollowTheLevelBands) {
    game->lstRewardGiftBoxVideo.clear();
    // Each row's only gift carries the row's own index as its number, so the gift returned tells
    // which row was chosen.
    for (int band = 0; band < 7; ++band)
        game->lstRewardGiftBoxVideo.push_back({{{.type = RewardType::Gold, .probability = 1, .number = band}}});
    // Pairs of level and expected row, placed on both sides of the edges: up to 10 is row 0, 11 to
    // 21 row 1, 23 to 70 row 3, 71 to 90 row 4, 91 to 160 row 5 and from 161 row 6. Row 2 serves
    // level 22 alone, since 21 still gives 1 and 23 already gives 3.
    const std::pair<int, int> cases[] = {{1, 0},  {10, 0}, {11, 1}, {21, 1},  {22, 2},  {23, 3},  {70, 3},
                                         {71, 4}, {90, 4}, {91, 5}, {160, 5}, {161, 6}, {1210, 6}};
    for (auto [level, band] : cases) {
        AtLevel(level, level);
        ASSERT_EQ(game->GetListGiftBoxWatchVideo().size(), 1u);
        EXPECT_EQ(game->GetListGiftBoxWatchVideo()[0].number, band) << "level " << level;
    }
}

TEST_F(RulesTest, DailyChallengeStoryLevelIsClampedToTheList) {
    // Challenge levels count from 1, so 2 gives the second entry, 15. Level 0 is raised to the
    // first entry and 99 lowered to the last, while an empty list has nothing to clamp to and
    // gives -1.
    game->lstLevelDailyChallenge = {5, 15, 25};
    EXPECT_EQ(game->GetLevelStoryFromDailyChallengeLevel(0), 5);
    EXPECT_EQ(game->GetLevelStoryFromDailyChallengeLevel(2), 15);
    EXPECT_EQ(game->GetLevelStoryFromDailyChallengeLevel(99), 25);
    game->lstLevelDailyChallenge.clear();
    EXPECT_EQ(game->GetLevelStoryFromDailyChallengeLevel(1), -1);
}

TEST_F(RulesTest, DailyChallengeFollowsTheHighestLevelUnlessAReplayIsPending) {
    // DailyChallenge holds the index of the entry whose range contains the highest level: 30 lies
    // in 23 to 50 and gives 0, 60 lies in 51 to 99 and gives 1.
    game->lstDailyChallenge = {{.LevelStoryMin = 23, .LevelStoryMax = 50}, {.LevelStoryMin = 51, .LevelStoryMax = 99}};
    AtLevel(30, 30);
    game->ResetVariableDailyChallenge();
    game->SetDailyChallenge();
    EXPECT_EQ(VariableSystem::DailyChallenge(), 0);
    AtLevel(60, 60);
    // Level 60 already belongs to the second entry, yet a pending replay holds the saved index at
    // 0 until the flag is cleared.
    VariableSystem::DailyChallengeReplay(true);
    EXPECT_FALSE(game->ChangeDailyChallenge());
    EXPECT_EQ(VariableSystem::DailyChallenge(), 0);
    VariableSystem::DailyChallengeReplay(false);
    EXPECT_TRUE(game->ChangeDailyChallenge());
    EXPECT_EQ(VariableSystem::DailyChallenge(), 1);
    // The result tells whether the index moved, not whether an entry was found: 1 is already
    // stored, so the same call now returns false.
    EXPECT_FALSE(game->ChangeDailyChallenge());
    AtLevel(10, 10);  // no entry serves it: nothing changes
    game->SetDailyChallenge();
    EXPECT_EQ(VariableSystem::DailyChallenge(), 1);
}

TEST_F(RulesTest, DuelsOpenOnlyAtTheHighestLevelUntilDone) {
    game->lstPVP = {{.Level = 15, .Coin = 50}, {.Level = 25, .Coin = 60}};
    AtLevel(25, 25);
    // Gives each duel row its done flag from the highest level: the row for 15 lies below 25 and
    // counts as done, the row for 25 is still to be played.
    game->SetInitPVPPlayerPrefs();
    EXPECT_EQ(VariableSystem::ListPVPDone(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(game->CheckOpenPVPOnMap());
    VariableSystem::levelCurrent = 15;  // replaying an older level
    EXPECT_FALSE(game->CheckOpenPVPOnMap());
    VariableSystem::levelCurrent = 25;
    // IsPVP separates the two checks. While it is off the duel can be offered on the map but is
    // not running in the game, and once it is on the answers swap.
    EXPECT_FALSE(game->CheckOpenPVPInGame());
    VariableSystem::IsPVP(true);
    EXPECT_TRUE(game->CheckOpenPVPInGame());
    EXPECT_FALSE(game->CheckOpenPVPOnMap());
    {
        // An island mini game plays at the highest level, here a duel's, and is never that duel.
        GamePlay::Instance = Object::create("Level").add<GamePlay>();
        GamePlay::Instance->isMiniGameYourIsland = true;
        EXPECT_FALSE(game->CheckOpenPVPInGame());
        GamePlay::Instance->isMiniGameYourIsland = false;
        EXPECT_TRUE(game->CheckOpenPVPInGame());
        GamePlay::Instance.reset();
    }
    // Starting from zero makes the balance equal to the reward, here the 60 coins of the row whose
    // level is 25.
    VariableSystem::Coins(0);
    game->ReturnCoinPVP(25);
    EXPECT_EQ(VariableSystem::Coins(), 60);
    game->SetPVPStatus(25, true);
    // With IsPVP off and both levels at 25 the map offered this duel earlier, so only the done
    // status set just before can close it now.
    VariableSystem::IsPVP(false);
    EXPECT_FALSE(game->CheckOpenPVPOnMap());
}

TEST_F(RulesTest, DailyGiftOpensFromTheSecondLaunchOrAboveLevelTen) {
    EXPECT_FALSE(game->CheckOpenDailyGift());  // neither the map nor the menu
    Object& menu = Object::create("Menu");
    MenuControl::instance = &menu.add<MenuControl>();
    game->LoginGameNumber = 1;
    EXPECT_FALSE(game->CheckOpenDailyGift());
    game->LoginGameNumber = 2;
    EXPECT_TRUE(game->CheckOpenDailyGift());
    // From here the map's rule applies. LoginGameNumber is still 2, which was enough in the menu,
    // but with LoginSecondTimes at 1 the gift stays shut at level 10 and opens at 11.
    MapController::instance = &Object::create("Map").add<MapController>();
    VariableSystem::LoginSecondTimes(1);
    AtLevel(10, 10);
    EXPECT_FALSE(game->CheckOpenDailyGift());
    AtLevel(11, 11);
    EXPECT_TRUE(game->CheckOpenDailyGift());
}

// The VIP benefits belong to a player who holds the tier, not to everyone.
TEST_F(RulesTest, VipBenefitsOnlyWithTheTier) {
    // SubInit turns the saved tier into the two benefit flags, so it has to run again after the
    // tier changes.
    game->SubInit();
    EXPECT_FALSE(game->IsDailyTaskDoubleRewards);
    EXPECT_FALSE(game->IsJoinRaceTournamentFree);
    VariableSystem::IsSubcriptionRemoveAds(true);
    game->SubInit();
    EXPECT_TRUE(game->IsDailyTaskDoubleRewards);
    EXPECT_TRUE(game->IsJoinRaceTournamentFree);
}

TEST_F(RulesTest, RivalIsTheLastUsableIdWithTheFirstUsableName) {
    // Opens the offer and makes its one request; the reply below holds a usable rival, so asks is
    // still 1 at the end.
    game->GetRivalRandom();
    game->OnRivalReply(Reply(R"({"records": [{"FbId": "", "UserName": "Nobody"}, {"FbId": "7", "UserName": "Ann"},
                                             {"FbId": "9", "UserName": "Bea"}]})"));
    // The id and the name may come from different records. The record with an empty id is passed
    // over along with its name, then each usable id replaces the one before while the first usable
    // name stays, which leaves 9 with Ann.
    EXPECT_EQ(Prefs::get_text(KeyData::keyFbIdPvP), "9");
    EXPECT_EQ(game->GetRivalNamePVP(), "Ann");
    EXPECT_TRUE(game->CheckRivalExist());
    game->ResetRival();
    EXPECT_FALSE(game->CheckRivalExist());
    EXPECT_EQ(game->asks, 1);
}

// A server that keeps returning the player is asked once more for each duel offer, then no more.
TEST_F(RulesTest, ThePlayersOwnRecordIsSkippedAndAskedAgainOncePerOffer) {
    Felbo::UserId = "me";
    const auto self = Reply(R"({"records": [{"FbId": "me", "UserName": "Me"}, {"FbId": "me", "UserName": "Me"}]})");
    game->GetRivalRandom();
    game->OnRivalReply(self);
    game->OnRivalReply(self);
    game->OnRivalReply(self);
    // The offer asks once and the first reply holding only the player asks once more, giving 2.
    // The other two replies find the repeat already used and add nothing.
    EXPECT_EQ(game->asks, 2);
    EXPECT_FALSE(game->CheckRivalExist());
    game->GetRivalRandom();  // a new offer
    game->OnRivalReply(self);
    // A new offer allows one repeat again: 2 so far, plus the offer's own request, plus the repeat
    // makes 4.
    EXPECT_EQ(game->asks, 4);
}

TEST_F(RulesTest, RivalRepliesThatAreNotRecordsChangeNothing) {
    // The shapes fail at different depths: no text, no JSON, records that is not a list, a list at
    // the top, and a list holding a number and a record without a name. Each must be passed over
    // without throwing or storing a rival.
    for (const char* text : {"", "records", R"({"records": 3})", R"([{"records": []}])", R"({"records": [5,
                             {"FbId": "7"}]})"})
        game->OnRivalReply(Reply(text));
    EXPECT_FALSE(game->CheckRivalExist());
}

TEST_F(RulesTest, RivalNameFallsBackToASavedBotNameCutToNineCharacters) {
    // With no rival stored, the first call picks a bot name and saves it, so the player sees the
    // same opponent on every later call.
    const std::string name = game->GetRivalNamePVP();
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 9u);
    EXPECT_EQ(game->GetRivalNamePVP(), name);
    // The length counts characters, not bytes: the first letter takes two bytes in UTF-8, so a cut
    // after three bytes would lose the g. A length beyond the text keeps it whole, and a negative
    // one gives an empty text.
    EXPECT_EQ(GameManagers::GetNewCharsByLength("Ångström Bay", 3), "Ång");
    EXPECT_EQ(GameManagers::GetNewCharsByLength("Jo", 9), "Jo");
    EXPECT_EQ(GameManagers::GetNewCharsByLength("Jo", -1), "");
}

TEST_F(RulesTest, HeroSkinsRoundTripAndNoelNeedsOwning) {
    EXPECT_EQ(game->GetHeroSkin(), HeroSkins::Normal);
    // Wearing and owning are stored apart. Choosing Noel makes it the current skin at once, but it
    // counts as owned only after ActiveHeroSkin. None can be chosen too, yet is not reported as
    // owned.
    game->SetHeroSkin(HeroSkins::Noel);
    EXPECT_EQ(game->GetHeroSkin(), HeroSkins::Noel);
    EXPECT_FALSE(game->CheckHeroSkinActived(HeroSkins::Noel));
    game->ActiveHeroSkin(HeroSkins::Noel);
    EXPECT_TRUE(game->CheckHeroSkinActived(HeroSkins::Noel));
    EXPECT_FALSE(game->CheckHeroSkinActived(HeroSkins::None));
    game->SetHeroSkin(HeroSkins::None);
    EXPECT_EQ(game->GetHeroSkin(), HeroSkins::None);
}

TEST_F(RulesTest, TimeUnitsAndDurations) {
    // A month counts as 30 days of 86400 seconds. A value outside the enumeration gets the factor
    // 1, so its amount is taken as seconds.
    EXPECT_EQ(GameManagers::GetTimeFactor(Times::Month), 2592000);
    EXPECT_EQ(GameManagers::GetTimeFactor(static_cast<Times>(42)), 1);
    EXPECT_EQ(GameManagers::TimeConvertToSeconds(1.5f, Times::Hours), 5400);
    EXPECT_EQ(GameManagers::GetTimeToString(59), "[0d/0h/0m/59s]");
    // 93784 is 86400 + 7200 + 180 + 4, and the fraction is dropped rather than rounded. For a
    // negative time each part carries its own sign.
    EXPECT_EQ(GameManagers::GetTimeToString(93784.9), "[1d/2h/3m/4s]");
    EXPECT_EQ(GameManagers::GetTimeToString(-93784), "[-1d/-2h/-3m/-4s]");
    EXPECT_EQ(GameManagers::GetTimeToString(1e300), GameManagers::GetTimeToString(1e300));  // no overflow
}

TEST_F(RulesTest, RemindersLogTheirTimes) {
    VariableSystem::Heart(5);
    game->HeartLocalPush();
    game->RaceTournamentPush(0);
    // Searches everything logged so far, and the log keeps growing. A check that a line is absent
    // must therefore come before the step that writes it, as with the heart reminder below.
    const auto has = [&](std::string_view text) {
        return std::any_of(logged().begin(), logged().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Heart current=5/Heart push=0"));
    EXPECT_FALSE(has("TIME HEART PUSH"));
    // The two steps lie 30 and 15 before the end of the race. With no time left both are negative,
    // so no race reminder is set.
    EXPECT_TRUE(has("TIME RACE=0/step1=-30/step2=-15"));
    EXPECT_FALSE(has("RACE 1 PUSH"));
    // Two lives are now missing, so there is a refill to announce, unlike with the full five
    // above.
    VariableSystem::Heart(3);
    game->HeartLocalPush();
    EXPECT_TRUE(has("TIME HEART PUSH===========>"));
}

TEST_F(RulesTest, TheLastWeekReminderIsSetOnMondayAndClearedOnSaturday) {
    // Sets the clock to noon, local time, on the given day, well away from midnight, so the
    // weekday the manager sees is the one meant.
    const auto on = [](std::chrono::year_month_day day) {
        Prefs::set_int("keyUseCheatTime", 0);
        Clock::use_manual_time(from_local(LocalTime{std::chrono::local_days{day}} + std::chrono::hours{12}));
    };
    on(std::chrono::year{2025} / 3 / 10);  // a Monday
    game->LastWeekPush();
    EXPECT_TRUE(VariableSystem::IsLastWeekPush());
    // A Thursday: the days in between neither set nor clear the flag, so Monday's value must
    // survive.
    on(std::chrono::year{2025} / 3 / 13);
    game->LastWeekPush();
    EXPECT_TRUE(VariableSystem::IsLastWeekPush());
    on(std::chrono::year{2025} / 3 / 15);  // Saturday
    game->LastWeekPush();
    EXPECT_FALSE(VariableSystem::IsLastWeekPush());
    Clock::use_real_time();
}

}  // namespace
}  // namespace gb
