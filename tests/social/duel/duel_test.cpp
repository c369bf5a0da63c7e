// The duel's rules: the reward slots, the warning, the outcome and the fee and the rewards each taken or paid once.

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/level_data.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/image.h"
#include "social/duel/duel_slots.h"
#include "social/duel/ui_player_versus_player.h"
#include "social/duel/ui_pvp_reward.h"
#include "social/duel/ui_rival_game_play.h"
#include "social/duel/user_pvp.h"
#include "social/race/top_race_tournament.h"
#include "social/social_fixture.h"

namespace gb {
namespace {

struct QuietManagers : GameManagers {
    void RequestRival() override {}
};

struct DuelTest : EngineFixture {
    QuietManagers* game;
    DuelTest() {
        Prefs::erase_all();
        VariableSystem::ReloadBoosts();  // the stocks mirror the erased keys, not an earlier test's
        game = &Object::create("GameManagers").add<QuietManagers>();
        game->lstPVP = {{.Level = 40,
                         .Coin = 50,
                         .RivalBall = 5,
                         .Rewards = {{BoostType::Dragon, 1}, {BoostType::Gold, 60}, {BoostType::Dragon, 2}}}};
        VariableSystem::LevelMax(40);
        VariableSystem::levelCurrent = 40;
    }
};

TEST_F(DuelTest, SlotsShowTheLaterRewardOfAKindAndDurationsReadAsMinutesOrWholeHours) {
    const auto slots = DuelSlotsOf(
        {{BoostType::Dragon, 1}, {BoostType::Gold, 60}, {BoostType::Dragon, 2}, {BoostType::UnLimitTimePlay, 90}});
    EXPECT_EQ(slots, (DuelSlotNumbers{2, 0, 0, 0, 90, 0, 0}));
    const std::pair<int, const char*> cases[] = {{45, "45 Min"}, {60, "1 Hr"}, {90, "1 Hr"}, {150, "2 Hr"}};
    for (auto [minutes, shown] : cases) {
        EXPECT_EQ(OfferRewardTime(minutes), shown);
        EXPECT_EQ(ResultRewardTime(minutes), shown);
    }
}

// Each named setter reaches the slot of its kind, and a slot shows only for a number above 0.
TEST_F(DuelTest, TheNamedSlotSettersReachTheSlotOfTheirKind) {
    struct Screen : DuelSlotSetters<Screen> {
        std::vector<std::tuple<int, bool, int>> set;
        void ActiveItemReward(int slot, bool shown, int number) { set.emplace_back(slot, shown, number); }
    } screen;
    using Setter = void (DuelSlotSetters<Screen>::*)(int);
    const std::pair<Setter, BoostType> setters[] = {
        {&Screen::ActiveDragonBall, BoostType::Dragon},           {&Screen::ActiveRainbowBall, BoostType::RainBow},
        {&Screen::ActiveThreeBallShow, BoostType::ThreeBallShow}, {&Screen::ActiveShowMoreWay, BoostType::ShowMoreWay},
        {&Screen::ActiveHeartTime, BoostType::UnLimitTimePlay},   {&Screen::ActiveLockDead, BoostType::LockDead},
        {&Screen::ActiveLockHolo, BoostType::LocksubHolo}};
    for (auto [setter, kind] : setters) {
        const int slot = static_cast<int>(std::find(kDuelSlots.begin(), kDuelSlots.end(), kind) - kDuelSlots.begin());
        for (int number : {3, 0}) {
            screen.set.clear();
            (screen.*setter)(number);
            EXPECT_EQ(screen.set, (std::vector<std::tuple<int, bool, int>>{{slot, number > 0, number}}));
        }
    }
}

TEST_F(DuelTest, TheWarningStartsWithinFiveMovesOfTheRival) {
    EXPECT_FALSE(UIRivalGamePlay::IsWarningDue(16, 10));
    EXPECT_TRUE(UIRivalGamePlay::IsWarningDue(15, 10));
    EXPECT_TRUE(UIRivalGamePlay::IsWarningDue(3, 10));
}

TEST_F(DuelTest, AcceptTakesTheFeeOnceAndALateDeclineDoesNotUndoIt) {
    VariableSystem::Coins(50);
    auto& offer = Object::create("Offer").add<UIPlayerVersusPlayer>();
    offer.Init();
    offer._AcceptClick();
    offer._AcceptClick();
    offer._CloseClick();
    EXPECT_EQ(VariableSystem::Coins(), 0) << "coins equal to the fee are enough, and only once";
    EXPECT_TRUE(VariableSystem::IsPVP());
    EXPECT_FALSE(game->CheckOpenPVPOnMap());
}

TEST_F(DuelTest, TooFewCoinsLeaveTheOfferAsItWas) {
    VariableSystem::Coins(49);
    auto& offer = Object::create("Offer").add<UIPlayerVersusPlayer>();
    offer.Init();
    offer._AcceptClick();
    EXPECT_EQ(VariableSystem::Coins(), 49);
    EXPECT_FALSE(VariableSystem::IsPVP());
    offer._CloseClick();
    EXPECT_TRUE(game->CheckOpenPVPOnMap()) << "a declined duel is offered again";
}

TEST_F(DuelTest, ATieLosesAndAWinPaysEveryRewardOnceAndEndsTheDuelOfItsOwnLevel) {
    const std::tuple<float, bool> outcomes[] = {{5, false}, {6, true}};
    for (auto [left, won] : outcomes) {
        VariableSystem::IsPVP(true);
        VariableSystem::levelCurrent = 40;
        game->SetPVPStatus(40, false);
        const int dragons = VariableSystem::GetBoosterNumber(BoostType::Dragon);
        const int coins = VariableSystem::Coins();
        LevelData::WinAmount = left;
        auto& result = Object::create("Result").add<UIPVPReward>();
        Object& card = Object::create("You");
        result.You = card.add<UserPVP>();
        result.You->ballNumber = -1;
        result.Init();
        result.Init();
        EXPECT_EQ(result.isYouWin, won) << left;
        EXPECT_EQ(result.You->ballNumber, won ? 6 : 0) << "the player's card on a lost duel shows no moves";
        EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::Dragon) - dragons, won ? 3 : 0);
        EXPECT_EQ(VariableSystem::Coins() - coins, won ? 60 : 0);
        EXPECT_FALSE(VariableSystem::IsPVP());
        // The win has moved the current level on by the time the result closes.
        VariableSystem::levelCurrent = 41;
        result._ClaimClick();
        result._ClaimClick();
        result.Close();
        EXPECT_TRUE(VariableSystem::ListPVPDone()[0]);
        EXPECT_EQ(Prefs::get_text("FbIdPvpRandom"), "");
        frame();
    }
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

struct DuelTableTest : EngineFixture {};

// The shipped table: a duel never shares a level with a race offer or a level's own first-win screen, every win
// shows at least one reward in the slots, and the rival can be beaten: a win that leaves more moves than the rival's
// needs moves to spare beyond the rival's count.
TEST_F(DuelTableTest, EveryDuelIsOfferableAndShowsWhatItPays) {
    auto& game = Object::create("GameManagers").add<GameManagers>();
    ASSERT_FALSE(game.lstPVP.empty());
    std::set<int> levels, begins;
    for (const auto& race : game.lstRaceTournament) begins.insert(race.beginLevel);
    for (const auto& duel : game.lstPVP) {
        SCOPED_TRACE(duel.Level);
        EXPECT_TRUE(levels.insert(duel.Level).second) << "one duel a level";
        EXPECT_FALSE(begins.contains(duel.Level));
        EXPECT_FALSE(std::set<int>({4, 7, 12, 13, 14, 17, 22}).contains(duel.Level));
        EXPECT_GE(duel.RivalBall, 0);
        ASSERT_TRUE(LevelData::LoadDataFromXML(duel.Level));
        EXPECT_LT(duel.RivalBall, LevelData::LimitAmount() - 1) << "the level's moves";
        const auto slots = DuelSlotsOf(duel.Rewards);
        EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](int n) { return n > 0; }));
    }
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

struct DuelPictureTest : testing::SocialFixture {};

// The network answers a picture on a later frame: the face takes it then, and a pooled race row that has moved on to
// a rival by that time keeps the rival's face.
TEST_F(DuelPictureTest, APictureThatArrivesLaterReplacesTheFaceItWasAskedFor) {
    sign_in();
    ASSERT_FALSE(VariableSystem::UserId().empty());
    auto placeholder = std::make_shared<Sprite>();
    auto& offer = Object::create("Offer").add<UIPlayerVersusPlayer>();
    auto& face = Object::create("Face").add<Image>();
    face.sprite = placeholder;
    offer.myAvatar = face;
    auto& row = Object::create("Row").add<TopRaceTournament>();
    auto& rowFace = Object::create("RowFace").add<Image>();
    row.avatar = rowFace;
    row.Init(RaceTournamentBase(placeholder, "Me", 5, 24, true));
    offer.SetMyAvatar();
    row.Init(RaceTournamentBase(placeholder, "Rival", 5, 24, false));
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_TRUE(face.sprite && face.sprite != placeholder) << "the player's picture";
    EXPECT_TRUE(rowFace.sprite == placeholder) << "the rival's face stays";
}

}  // namespace
}  // namespace gb
