// The screens around a level by taps alone, each button pressed twice as an eager thumb would: the map's pre-level
// popup (a free booster for a video, chosen and dropped again by closing, the booster information, the coin gift for
// a video), Play, the pause screen's switches and replay, a loss through the boss to the game-over screen and its
// replay, the level's own pre-level popup, and a win through the gift box's video to the win screen and Next. Two
// taps spend one life and load one scene.

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/variable_system.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 28;  // no lesson, which would keep the pause closed; its file offers the Telescope alone
constexpr const char* kMarker = "LevelFlowMarker";
constexpr float kRewardedVideo = 3.5f;  // the stand-in video pays after three seconds

struct LevelFlowScreens : ScenarioTest {
    static inline const std::filesystem::path kContent = gb::testing::own_folder("level-flow");

    LevelFlowScreens() : ScenarioTest({.content = write_level(1)}) {}
    ~LevelFlowScreens() override { std::filesystem::remove_all(kContent); }

    // The shipped level with its moves changed; the level scene reads it again at every load.
    static std::filesystem::path write_level(int moves) {
        std::filesystem::create_directories(kContent / "Levels");
        const std::string file = std::to_string(kLevel) + ".xml";
        const auto text = Resources::read_file(Resources::default_content_folder() / "Levels" / file);
        std::ofstream(kContent / "Levels" / file) << with_moves(text.value_or(""), moves);
        return kContent;
    }

    // Taps the button once its screen has come in (a popup overshoots as it opens).
    nlohmann::json press(const std::string& name) {
        ok("wait 0.4");
        return ok("tap " + name);
    }
    // The same, then its place again a few frames later.
    void double_tap(const std::string& name) {
        const auto at = press(name);
        driver.execute(fmt::format("tap {} {}", at["x"].get<float>(), at["y"].get<float>()));
    }
    // Leaves a mark in the scene that is up: a later load of any scene takes it away.
    static void mark() { Object::create(kMarker); }
    static bool marked() { return static_cast<bool>(Object::find(kMarker)); }
    // The scene stays as it is: a second load would have replaced it and the mark with it.
    void expect_one_load(const char* scene) {
        mark();
        ok("wait 3");
        EXPECT_EQ(Scenes::active().name(), scene);
        EXPECT_TRUE(marked()) << "a second tap loaded " << scene << " again";
    }
    void watch_video() {
        ok(fmt::format("wait {}", kRewardedVideo));
        ok("tap TestAdvert/close");
        ok("wait 1");  // the placeholder has gone
    }
    std::string play_button() {
        return can_tap("FormPopupPlay/playfree") ? "FormPopupPlay/playfree" : "FormPopupPlay/play";
    }
    void pause() {
        ASSERT_TRUE(wait_for("GamePlay/pause", 10));
        ok("tap GamePlay/pause");
        ASSERT_TRUE(wait_for("FormPause/resume", 2));
    }
};

TEST_F(LevelFlowScreens, EachScreenIsUsedAndLeftAndTwoTapsDoOneThing) {
    ok("set KeyShowFirstWorld3 \"true\"");
    arrive_on_map(kLevel);

    // The map's popup: with no Telescope in stock it offers one for a video, which selects it; the booster is
    // dropped and taken again, the information panel and the coin gift are seen, and closing drops the choice.
    ok("tap Map/level/" + std::to_string(kLevel));
    ASSERT_TRUE(wait_for("FormPopupPlay/video", 3));
    press("FormPopupPlay/video");
    watch_video();
    EXPECT_TRUE(VariableSystem::IsUseShowMoreWay && VariableSystem::IsUseShowMoreWayFree);
    ASSERT_TRUE(wait_for("FormPopupPlay/play", 1)) << "the video's booster stands in for the offer";
    press("FormPopupPlay/booster/1");
    EXPECT_FALSE(VariableSystem::IsUseShowMoreWay);
    press("FormPopupPlay/booster/1");
    EXPECT_TRUE(VariableSystem::IsUseShowMoreWay);
    press("FormPopupPlay/info");
    ASSERT_TRUE(wait_for("UIBoosterInformation/close", 2));
    press("UIBoosterInformation/close");
    ASSERT_TRUE(wait_for("FormPopupPlay/gift", 2));
    const int coins = VariableSystem::Coins();
    press("FormPopupPlay/gift");
    watch_video();
    EXPECT_EQ(VariableSystem::Coins(), coins + 30);
    ASSERT_TRUE(wait_for("FormPopupPlay/toast", 1));
    press("FormPopupPlay/toast");
    ok("wait 0.5");
    EXPECT_FALSE(can_tap("FormPopupPlay/gift")) << "the gift waits out its cooldown";
    press("FormPopupPlay/close");
    ok("wait 0.8");
    EXPECT_FALSE(can_tap("FormPopupPlay/close"));
    EXPECT_FALSE(VariableSystem::IsUseShowMoreWay || VariableSystem::IsUseShowMoreWayFree)
        << "a booster chosen for a level not started stays unspent";

    // Play, twice: one life, one level.
    ok("tap Map/level/" + std::to_string(kLevel));
    ASSERT_TRUE(wait_for("FormPopupPlay/close", 3));
    const int lives = VariableSystem::Heart();
    double_tap(play_button());
    ok("until scene gameNew 10");
    ok("until state Playing 20");
    EXPECT_EQ(VariableSystem::Heart(), lives - 1);
    expect_one_load("gameNew");

    // The pause screen: both switches off and on again, then replay, twice: one life, one reload.
    pause();
    press("FormPause/sound");
    press("FormPause/music");
    EXPECT_EQ(Prefs::get_text("keySound"), "False");
    EXPECT_EQ(Prefs::get_text("keyMusic"), "False");
    press("FormPause/sound");
    press("FormPause/music");
    EXPECT_TRUE(VariableSystem::isSound && VariableSystem::isMusic);
    double_tap("FormPause/replay");
    ok("until state BlockedGame 10");
    ok("until state Playing 20");
    EXPECT_FALSE(marked());
    EXPECT_EQ(VariableSystem::Heart(), lives - 2);
    expect_one_load("gameNew");

    // Lost with its single move: the offer's give-up, the boss, the game-over screen; its replay, twice, opens the
    // level's popup once, and that Play, twice, spends one life.
    EXPECT_EQ(ok("autoplay")["result"], "lost");
    ASSERT_TRUE(wait_for("PreGameOver/giveup", 6));
    ok("wait 1.5");  // the offer's motion
    press("PreGameOver/giveup");
    ok("until form FormPreGameOver 3");
    ASSERT_TRUE(wait_for("FormGameOver/replay", 10));
    double_tap("FormGameOver/replay");
    ASSERT_TRUE(wait_for("FormPopupPlay/close", 4));
    write_level(40);
    const int before = VariableSystem::Heart();
    double_tap(play_button());
    ok("until state BlockedGame 10");
    ok("until state Playing 20");
    EXPECT_EQ(VariableSystem::Heart(), before - 1);
    expect_one_load("gameNew");

    // Won: the gift box's video pays, tapping on ends it, and Next, twice, goes to the map once.
    EXPECT_EQ(ok("autoplay")["result"], "won");
    ASSERT_TRUE(wait_for("FormPopupWin/giftvideo", 14));
    press("FormPopupWin/giftvideo");
    watch_video();
    ASSERT_TRUE(wait_for("FormPopupWin/continue", 2));
    press("FormPopupWin/continue");
    ASSERT_TRUE(wait_for("FormPopupWin/next", 3));
    EXPECT_TRUE(can_tap("FormPopupWin/replay"));
    double_tap("FormPopupWin/next");
    ok("until scene MapNew 10");
    expect_one_load("MapNew");
    EXPECT_GT(VariableSystem::LevelMax(), kLevel);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
