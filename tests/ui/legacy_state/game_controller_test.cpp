// The older global state: the new player's grant comes from the player state whichever start runs first, the sound
// switch is the player's, and the gems, lives, sums, scene loads and skin flags work on their own saved keys.

#include "ui/legacy_state/game_controller.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"

namespace gb {
namespace {

// Runs the older global state beside the newer player state and checks which of them writes the
// saved values. The older controller waits until the static level limit is no longer zero, and
// only then decides about its own grant from a saved marker. Tests therefore set the limit, the
// marker or the order of creation, let frames pass, and read the results from the controller and
// from the saved keys. The rules that need no waiting are tested straight after the controller is
// made.
constexpr std::array<const char*, 8> kBoosterKeys = {"ShowMoreWay", "ThreeBallShow", "RedBallBoost", "LockDead",
                                                     "LockDevil",   "RainBow",       "Dragon",       "LocksubHolo"};

// The menu's own start, which loads the player state.
struct MenuStart : Component {
    void start() override { VariableSystem::Start(); }
};

struct OlderState : testing::PlayerFixture {
    OlderState() {
        VariableSystem::levelLimited = 0;  // no player state loaded in this run yet
        // The current controller is static and would outlast a test. One left over would make the
        // next test's controller a second copy, which is removed.
        game_controller::current.reset();
    }
    ~OlderState() override { game_controller::current.reset(); }

    static game_controller& make() { return Object::create("game_controller").add<game_controller>(); }
};

struct FreshInstall : OlderState, ::testing::WithParamInterface<bool> {};

TEST_P(FreshInstall, GetsThePlayerStatesGrantWhicheverStartComesFirst) {
    const bool legacy_first = GetParam();
    // The order of creation decides which start runs first. The flag is captured by value because
    // the builder is stored and runs later, when the scene loads.
    Scenes::add("menuNew", [legacy_first](Scene&) {
        if (legacy_first) make();
        Object::create("MenuControl").add<MenuStart>();
        if (!legacy_first) make();
    });
    Scenes::load("menuNew");
    run(0.2f);
    ASSERT_TRUE(game_controller::current);
    EXPECT_EQ(VariableSystem::Coins(), 50);
    EXPECT_EQ(VariableSystem::Heart(), 5);
    // Zero gems, lives and boosters show that the older grant was skipped: the new player gets
    // only the 50 coins and 5 hearts of the player state.
    EXPECT_EQ(game_controller::current->Gems(), 0);
    EXPECT_EQ(game_controller::current->Lifes(), 0);
    for (const char* key : kBoosterKeys) EXPECT_EQ(Prefs::get_int(key), 0) << key;
    // The cap changes only after the wait is over, so this proves that the zeros above come from a
    // decision and not from a controller that is still waiting.
    EXPECT_EQ(game_controller::current->CapOfLife, game_controller::kCapOfLife);
}

INSTANTIATE_TEST_SUITE_P(Order, FreshInstall, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OlderStateFirst" : "MenuFirst"; });

TEST_F(OlderState, WaitsForThePlayerStateAndGrantsOnlyWhileTheMarkerIsClear) {
    game_controller& older = make();
    run(0.5f);
    EXPECT_EQ(older.CapOfLife, game_controller::kStartCapOfLife);  // still waiting

    // A player state that has been loaded while the marker is still clear: the older grant with its own cap.
    VariableSystem::levelLimited = 1210;
    run(0.1f);
    EXPECT_EQ(older.Gems(), 50);
    // The lives are granted with the starting cap, and the cap is raised afterwards. In the other
    // order the player would get the larger number.
    EXPECT_EQ(older.Lifes(), game_controller::kStartCapOfLife);
    // The grant sets the marker, which keeps it from being given again.
    EXPECT_EQ(Prefs::get_int("Lauched"), 1);
    for (const char* key : kBoosterKeys) EXPECT_EQ(Prefs::get_int(key), 1) << key;
    EXPECT_EQ(older.CapOfLife, game_controller::kCapOfLife);
    // The level is drawn from 100 up to and including 199, so the test checks the range and not
    // one value.
    EXPECT_GE(older.levelShowRateCoins, 100);
    EXPECT_LT(older.levelShowRateCoins, 200);
}

TEST_F(OlderState, ItsSoundIsThePlayersSwitchWhateverTheOlderKeySays) {
    Prefs::set_int("Sound", 0);  // the older key reads "on"
    game_controller& older = make();
    VariableSystem::isSound = false;
    EXPECT_FALSE(older.sound());
    // The check must leave the player's switch alone, although the older key says the opposite.
    older.soundcheck();
    EXPECT_FALSE(older.sound());
    VariableSystem::isSound = true;
    EXPECT_TRUE(older.sound());
}

TEST_F(OlderState, ASecondCopyGoesAndTheFirstStaysCurrent) {
    game_controller& first = make();
    // A reference that empties when its object goes, so the removal of the second copy can be seen
    // a frame later.
    Ref<game_controller> second = make();
    frame();
    EXPECT_EQ(game_controller::current.get(), &first);
    EXPECT_FALSE(second);
}

TEST_F(OlderState, LivesAndGemsKeepTheirRulesAndTheirKeys) {
    game_controller& older = make();
    older.CapOfLife = 10;
    older.Lifes(9);
    // 9 and 3 would make 12, but the cap of 10 holds.
    older.AddLife(3);
    EXPECT_EQ(older.Lifes(), 10);
    older.Lifes(14);
    // Setting 14 directly runs into the same cap when read.
    EXPECT_EQ(older.GetLife(), 10);
    // While unlimited time is on, spending leaves the lives as they are.
    older.UnLimitTime = true;
    older.SpendLife(1);
    EXPECT_EQ(older.Lifes(), 10);
    older.UnLimitTime = false;
    older.Lifes(0);
    // Lives stop at zero and do not go negative.
    older.SpendLife(1);
    EXPECT_EQ(older.Lifes(), 0);
    older.RestoreLifes();
    EXPECT_EQ(Prefs::get_int("Lifes"), 10);

    older.AddGems(250);
    older.SpendGems(300);
    // Gems have no such floor: 250 less 300 is saved as -50.
    EXPECT_EQ(Prefs::get_int("Gems"), -50);
    older.current_level(7);
    EXPECT_EQ(Prefs::get_int("OpenLevel"), 7);
}

TEST_F(OlderState, SumsCoverTheLevelsBelowMaxlevel) {
    game_controller& older = make();
    older.maxlevel = 30;
    // Levels 0 to 24 get 100 each, which makes the active count 25 and the score 2500.
    for (int i = 0; i < 25; ++i) Prefs::set_int(LegacyScoreKey(i), 100);
    // The sums stop below maxlevel, so index 30 is the first one left out, and its 5000 would show
    // at once in the total.
    Prefs::set_int(LegacyScoreKey(30), 5000);  // beyond the sums
    // Star keys carry the level as three digits counted from zero; 3 and 2 give the 5 expected
    // below.
    Prefs::set_int("Level.000.StarsCount", 3);
    Prefs::set_int("Level.007.StarsCount", 2);
    EXPECT_EQ(older.get_level_active(), 25);
    EXPECT_EQ(older.get_gate_active(), 2);
    EXPECT_EQ(older.HighScore(), 2500);
    EXPECT_EQ(older.HighStar(), 5);
}

TEST_F(OlderState, TheLevelSceneCostsALifeAndALoadUnderWayIsNotStartedAgain) {
    Scenes::add("game", [](Scene&) {});
    game_controller& older = make();
    older.Lifes(0);
    older.LoadScene("game");
    // With no lives left the load still starts, and the count stays at zero.
    EXPECT_EQ(older.Lifes(), 0);
    const auto first = older.async;
    ASSERT_TRUE(first);
    older.Lifes(3);
    // No frame has passed, so the first load is still under way. The call takes a life, 3 to 2,
    // but keeps the same load object.
    older.LoadScene("game");
    EXPECT_EQ(older.Lifes(), 2);
    EXPECT_EQ(older.async, first);
}

TEST_F(OlderState, OlderSkinFlagsAreCarriedForwardAndNeverCleared) {
    Prefs::set_int("Skin_1_4", 1);
    Prefs::set_int("Skin_3", 1);
    Prefs::set_int("Skin_2:9", 1);
    // No frame follows, so the flags are carried over while the controller is being added, before
    // its start.
    make();
    EXPECT_EQ(Prefs::get_int("Skin_3:4"), 1);
    EXPECT_EQ(Prefs::get_int("Skin_0_3"), 1);
    EXPECT_EQ(Prefs::get_int("Skin_1:3"), 1);
    EXPECT_EQ(Prefs::get_int("Skin_2:9"), 1);
    // Asks whether the key exists at all, since a missing flag and a saved 0 could both read as 0.
    EXPECT_FALSE(Prefs::has("Skin_2:4"));
}

}  // namespace
}  // namespace gb
