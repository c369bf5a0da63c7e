// A fresh install's first twenty minutes, by taps alone: the terms, the story straight into level 1, the tutorials,
// Jack's talks with the partners and their rescues, the tutorial gifts, the reveals of the second and third worlds, a
// loss, a pause, a quit and a relaunch on the way, to the win of level 21. Whatever screen stands, the player takes
// its way on without a video; a screen that offers none fails the run.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "boosters/tutorial/set_pos_tutorial_hand.h"
#include "boosters/tutorial/tutorial_anchor.h"
#include "boosters/tutorial_manager.h"
#include "level/game_play.h"
#include "platform/content/resources.h"
#include "platform/ui/rect_transform.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLastLevel = 21;
// The level without a lesson (a lesson keeps the pause closed): its first try, of a single move, is paused and
// lost; the second is left after a shot; the third is won.
constexpr int kLostLevel = 19;
constexpr int kEagerLevel = 6;   // its Play is pressed twice
constexpr int kRelaunchAt = 10;  // the highest level when the app is closed and started again
// The levels whose lessons show cards to read.
constexpr int kLessonLevels[] = {2, 5, 8, 11, 12, 13, 14, 15, 17, 18, 20, 21};

// The ways on that a player takes, the first of them shown; never a video, a purchase or a rating ("free" is a
// lesson's gift).
constexpr const char* kWaysOn[] = {"/accept",   "/go",    "/play",  "/playfree", "/nothanks", "/free",
                                   "/giftnext", "/claim", "/next",  "/continue", "/collect",  "/thanks",
                                   "/ok",       "/close", "/later", "/skip",     "/getnow"};

const std::set<std::string> kColours{"blue", "green", "red", "yellow", "violet", "pink", ""};

// What a lesson's hand points at on the interface (a booster, an item), if a hand shows there.
const Object* pointed_at() {
    TutorialManager* runner = GamePlay::Instance ? GamePlay::Instance->tutorialManager.get() : nullptr;
    if (!runner) return nullptr;
    for (const Ref<Object>& hand : runner->lstHand)
        if (hand && hand->active_in_hierarchy())
            if (auto* place = hand->get<SetPosTutorialHand>();
                place && place->ObjNeedTutorial && place->ObjNeedTutorial->get<RectTransform>())
                return place->ObjNeedTutorial.get();
    return nullptr;
}

struct FirstTwentyMinutes : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("glintbay-first-minutes-{}", getpid());
    std::unique_ptr<Driver> driver;
    std::set<std::string> forms_seen;
    std::set<int> started;  // the levels of this visit to the level scene whose intro has passed
    std::set<std::pair<int, const Object*>> touched;
    std::set<int> lessons;  // the levels whose lesson cards were read
    bool lost = false, paused = false, quit = false, relaunched = false;

    void SetUp() override {
        std::filesystem::create_directories(folder / "content" / "Levels");
        for (int level = 1; level <= kLastLevel; ++level) write_level(level, level == kLostLevel ? 1 : 40);
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    // The shipped level with room enough for the bot to finish its lesson.
    void write_level(int level, int moves) {
        const std::string file = std::to_string(level) + ".xml";
        const auto text = Resources::read_file(Resources::default_content_folder() / "Levels" / file);
        ASSERT_TRUE(text.has_value()) << file;
        std::ofstream(folder / "content" / "Levels" / file) << with_moves(*text, moves);
    }
    void launch() {
        driver.reset();  // the app before is gone, its state saved, before the next one starts
        driver = std::make_unique<Driver>(Options{.save = folder / "save", .content = folder / "content"});
        ok("launch");
        ok("wait 8.2");  // the launch cover
    }
    nlohmann::json ok(std::string_view line) { return expect_ok(*driver, line); }
    int pref(const std::string& key) {
        const auto value = ok("get " + key)["value"];
        return value.is_number() ? value.get<int>() : 0;
    }
    const nlohmann::json* button(const nlohmann::json& screen, std::string_view name) {
        for (const auto& b : screen["buttons"])
            if (b["name"] == std::string(name)) return &b;
        return nullptr;
    }

    // The level's own turn: its tutorial cards read, a pause, a quit, or the bot plays it out.
    void play(const nlohmann::json& screen, int level) {
        if (button(screen, "TutorialManager/next")) {
            ok("wait 0.4");  // the card comes to rest
            if (drive::can_tap(*driver, "TutorialManager/next")) {
                ok("tap TutorialManager/next");
                lessons.insert(level);
            }
            return;
        }
        if (started.insert(level).second) {
            // A lesson's first card comes after the board's intro.
            for (int i = 0; i < 20 && !drive::can_tap(*driver, "TutorialManager/next"); ++i) ok("wait 0.5");
            return;
        }
        if (const Object* target = pointed_at(); target && touched.insert({level, target}).second) {
            const glm::vec2 at = tutorial_screen_point(*target);
            ok(fmt::format("tap {} {}", at.x, at.y));
            ok("wait 1");
            return;
        }
        if (level == kLostLevel && !paused) {
            ok("tap GamePlay/pause");
            ASSERT_TRUE(wait_for(*driver, "FormPause/resume", 2));
            ok("tap FormPause/resume");
            paused = true;
            return;
        }
        if (level == kLostLevel && lost && !quit) {
            // One shot, then home: past the first shot the game asks, and quitting leaves the life spent.
            ok("shoot 0 4");
            ok("wait 2");
            ok("tap GamePlay/pause");
            ASSERT_TRUE(wait_for(*driver, "FormPause/home", 2));
            ok("tap FormPause/home");
            ASSERT_TRUE(wait_for(*driver, "FormQuit/quit", 2));
            ok("tap FormQuit/quit");
            ok("until scene MapNew 10");
            quit = true;
            return;
        }
        if (const auto board = ok("board"); !kColours.contains(board["loaded"].get<std::string>())) {
            // A lesson's special bubble (a rainbow matches any colour): the player fires it at the lowest bubble.
            const auto& bubbles = board["bubbles"];
            const auto lowest = std::min_element(bubbles.begin(), bubbles.end(),
                                                 [](const auto& a, const auto& b) { return a["y"] < b["y"]; });
            if (lowest != bubbles.end()) {
                ok(fmt::format("shoot {} {}", (*lowest)["x"].get<float>(),
                               std::min((*lowest)["y"].get<float>(), 4.5f)));
                ok("wait 1.5");
                return;
            }
        }
        const auto played = ok("autoplay");
        if (played["result"] == "lost") {
            EXPECT_EQ(level, kLostLevel) << "only the single move runs out";
            lost = true;
            write_level(kLostLevel, 40);
        }
    }

    // The pre-level popup's Play, pressed twice as an eager thumb would: one life, one level scene.
    void eager_play(const nlohmann::json& play) {
        const int lives = pref("heart");
        const std::string at = fmt::format("{} {}", play["x"].get<float>(), play["y"].get<float>());
        for (int i = 0; i < 2; ++i) {
            ok("press " + at);
            ok("release");
        }
        ok("until scene gameNew 10");
        EXPECT_EQ(pref("heart"), lives - 1) << "one life for two taps";
    }

    // One look at the screen and the way on from it; false once level 21 is won.
    bool step(int& idle) {
        const auto screen = ok("screen");
        const std::string scene = screen["scene"];
        for (const auto& form : screen["forms"]) forms_seen.insert(form.get<std::string>());
        if (scene != "gameNew") started.clear();  // each try of a level has its intro
        if (pref("levelMax") > kLastLevel && scene == "MapNew") return false;
        if (!relaunched && scene == "MapNew" && pref("levelMax") == kRelaunchAt) {
            ok("quit");
            launch();
            // The progress is kept and the terms are not asked again.
            EXPECT_EQ(pref("levelMax"), kRelaunchAt);
            EXPECT_FALSE(drive::can_tap(*driver, "FormPolicy/accept"));
            relaunched = true;
            return true;
        }
        if (scene == "gameNew" && screen["forms"].empty()) {
            const auto board = ok("board");
            if (board["state"] == "Playing") {
                play(screen, board["level"].get<int>());
                idle = 0;
                return true;
            }
        }
        if (scene == "menuNew" && screen["forms"].empty() && button(screen, "MenuControl/play")) {
            ok("tap MenuControl/play");
            ok("until scene MapNew 10");
            return true;
        }
        for (const char* way : kWaysOn)
            for (const auto& b : screen["buttons"]) {
                const std::string name = b["name"];
                if (!name.ends_with(way) || name.starts_with("Map/")) continue;
                if (name == "FormPopupPlay/play" && scene == "MapNew" && pref("levelMax") == kEagerLevel)
                    eager_play(b);
                else
                    ok("tap " + name);
                ok("wait 0.5");
                idle = 0;
                return true;
            }
        // The map with nothing open: the player taps the newest level.
        if (scene == "MapNew" && screen["forms"].size() <= 2 && ++idle > 8) {
            const std::string newest = "Map/level/" + std::to_string(pref("levelMax"));
            if (button(screen, newest)) ok("tap " + newest);
            ok("wait 1");
            return true;
        }
        EXPECT_LT(++idle, 60) << "no way on from " << scene << " " << screen["forms"].dump() << " "
                              << screen["buttons"].dump();
        ok("wait 0.5");
        return idle < 60;
    }
};

TEST_F(FirstTwentyMinutes, AFreshInstallPlaysToLevel21ByTapsAlone) {
    launch();
    int idle = 0;
    for (int steps = 0; steps < 6000 && !HasFatalFailure() && step(idle); ++steps) {
    }
    EXPECT_GT(pref("levelMax"), kLastLevel);
    EXPECT_EQ(pref("keyStory"), 1);
    EXPECT_TRUE(lost && paused && quit && relaunched) << lost << paused << quit << relaunched;
    for (const char* talk :
         {"JackAndAlfredSaid4", "JackAndAlfredSaid5", "JackAndCurlySaid7", "JackAndCurlySaid8", "JackAndMermewSaid14",
          "JackAndMermewSaid15", "JackAndArthurSaid17", "JackAndArthurSaid18"})
        EXPECT_EQ(pref(talk), 1) << talk;
    for (int partner = 0; partner < 4; ++partner) EXPECT_GT(pref(fmt::format("keyPartner{}", partner)), 0) << partner;
    for (int level : {12, 13, 14}) EXPECT_EQ(pref(fmt::format("GiftedTutorialLevel_{}", level)), 1) << level;
    for (int world : {2, 3}) EXPECT_EQ(ok(fmt::format("get KeyShowFirstWorld{}", world))["value"], "true") << world;
    for (const char* form :
         {"FormPolicy", "StoryBossMoveOnMap", "BossMoveOnMap", "FormPopupPlay", "FormPopupWin", "FormRate",
          "FormGiftTutorial", "UIWatchVideoGiftBox", "PreGameOver", "FormGameOver", "FormPause", "FormDailyReward"})
        EXPECT_TRUE(forms_seen.count(form)) << form << " never showed";
    // Every lesson with cards was read, from the aim of level 2 to the boosters of level 21.
    for (int level : kLessonLevels) EXPECT_TRUE(lessons.contains(level)) << "no lesson in level " << level;
    EXPECT_TRUE(driver->all_ok());
}

}  // namespace
}  // namespace gb::drive
