// The tutorials of levels 1 to 22 in the real game, by taps alone: a player who does what the hand shows (reads
// each card, taps what the hand points at, otherwise shoots at the nearest bubble of the loaded colour) gets to the
// tutorial's end, and no hand passes over the card it shows with; a careless player who taps and shoots anywhere is
// never held in a tutorial, and every run ends.

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "boosters/booster_bar_bottom.h"
#include "boosters/bottombar.h"
#include "boosters/tutorial/set_pos_tutorial_hand.h"
#include "boosters/tutorial/tutorial_anchor.h"
#include "boosters/tutorial_manager.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/content/resources.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/level_scene.h"
#include "tools/drive/scenario.h"
#include "ui/forms/ui_controller.h"

namespace gb::drive {
namespace {

const std::vector<int> kTutorialLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22};

// What each lesson needs of its level file: the taught bar booster, and the partner items that one match fills.
struct Need {
    int level;
    const char* property;
    const char* value;
};
const Need kNeeds[] = {
    {12, "BOOST_1", "0"},     {13, "BOOST_1", "2"},    {14, "BOOST_1", "5"},    {22, "BOOST_1", "1"},
    {10, "item_red", "1"},    {10, "item_green", "1"}, {17, "item_red", "1"},   {17, "item_green", "1"},
    {17, "item_blue", "1"},   {20, "item_red", "1"},   {20, "item_green", "1"}, {20, "item_blue", "1"},
    {20, "item_yellow", "1"}, {5, "item_red", "1"},    {8, "item_green", "1"},  {15, "item_blue", "1"},
    {18, "item_yellow", "1"},
};

// The shipped levels with their moves set, so that a careless run ends soon and a careful one has room, and
// with what each lesson needs.
std::filesystem::path levels_with_moves(const std::string& name, int moves) {
    auto folder = gb::testing::own_folder(name);
    std::filesystem::create_directories(folder / "Levels");
    for (int n : kTutorialLevels) {
        const auto file = std::to_string(n) + ".xml";
        std::string level = Resources::read_file(Resources::default_content_folder() / "Levels" / file).value();
        for (const Need& need : kNeeds)
            if (need.level == n) level = with_property(level, need.property, need.value);
        std::ofstream(folder / "Levels" / file) << with_moves(level, moves);
    }
    return folder;
}

// An item button that a tap would fire now (or, on level 7, refill for free).
bool item_full(const Object& target) {
    if (VariableSystem::levelCurrent == 7) return true;
    auto* main = mainscript::Instance.get();
    if (!main || !main->objitemsGroup || target.parent() != main->objitemsGroup.get()) return true;
    return main->itemfree[static_cast<size_t>(target.sibling_index())] >= 1;
}

TutorialManager* runner() {
    return GamePlay::Instance ? GamePlay::Instance->tutorialManager.get() : nullptr;
}
bool tutorial_runs() {
    return runner() && runner()->isHaveTutorial;
}
bool level_over() {
    if (Scenes::active().name() != kLevelScene) return true;
    if (!GamePlay::Instance) return false;
    const GameState state = GamePlay::Instance->GameStatus();
    return state == GameState::Win || state == GameState::GameOver;
}

// One driver for each suite: the game is launched once and every level loaded in turn.
struct TutorialPlayer : ::testing::TestWithParam<int> {
    Driver& driver() { return *shared(); }
    static std::unique_ptr<Driver>& shared() {
        static std::unique_ptr<Driver> d;
        return d;
    }
    static void launch(const std::filesystem::path& content, glm::ivec2 size = {720, 1280}) {
        shared() = std::make_unique<Driver>(Options{.content = content, .size = size});
        for (const char* line : {"set LauchedPolicy 1", "set RateGame 1", "set keyStory 1", "launch"})
            shared()->execute(line);
    }
    nlohmann::json ok(const std::string& line) { return expect_ok(driver(), line); }
    static std::string number(float v) { return std::to_string(v); }
    void start(int level) {
        ok("level " + std::to_string(level));
        ok("until state Playing 20");
        ok("wait 1.5");
    }
    // Closes what a run opened and leaves the level's end behind before the next level.
    void leave() {
        const auto screen = ok("screen");  // the loop must not outlive the reply
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            if (name.ends_with("/close") || name.ends_with("/nothanks")) ok("tap " + name);
        }
        ok("wait 3");
    }
};

// ---- A player who follows the hand ----

struct Follower : TutorialPlayer {
    static void SetUpTestSuite() { launch(levels_with_moves("tutorial-follower", 60)); }
    static void TearDownTestSuite() { shared().reset(); }

    // What the shown hand points at, if a hand shows.
    static Object* pointed_at() {
        for (const Ref<Object>& hand : runner()->lstHand)
            if (hand && hand->active_in_hierarchy())
                if (auto* place = hand->get<SetPosTutorialHand>(); place && place->ObjNeedTutorial)
                    return place->ObjNeedTutorial.get();
        return nullptr;
    }
    void touch(const Object& target) {
        if (target.get<RectTransform>()) {
            const glm::vec2 at = tutorial_screen_point(target);
            ok("tap " + number(at.x) + " " + number(at.y));
        } else {
            ok("shoot " + number(target.position().x) + " " + number(target.position().y));
        }
    }
    // The nearest bubble of the loaded colour that a straight shot reaches, or the nearest such bubble of all.
    void aimed_shot() {
        const auto board = ok("board");
        const glm::vec2 cannon{0, -3.15f};
        auto at = [](const nlohmann::json& b) { return glm::vec2(b["x"].get<float>(), b["y"].get<float>()); };
        // Another bubble this close to the way there stops the shot first.
        constexpr float kBlocks = 0.5f;
        auto reachable = [&](const nlohmann::json& target) {
            const glm::vec2 to = at(target);
            const glm::vec2 way = to - cannon;
            const float length = glm::length(way);
            for (const auto& b : board["bubbles"]) {
                if (&b == &target) continue;
                const float along = glm::dot(at(b) - cannon, way / length);
                if (along <= 0 || along >= length - 0.3f) continue;
                if (glm::distance(cannon + way / length * along, at(b)) < kBlocks) return false;
            }
            return true;
        };
        const nlohmann::json *aim = nullptr, *any = nullptr;
        for (const auto& b : board["bubbles"]) {
            if (!reachable(b)) continue;
            if (b["tag"] == board["loaded"] && (!aim || b["y"] < (*aim)["y"])) aim = &b;
            if (!any || b["y"] < (*any)["y"]) any = &b;
        }
        if (!aim) aim = any;
        // A bubble under the top bar is aimed at from below it: a release there is no shot.
        constexpr float kHighestAim = 4.5f;
        if (aim)
            ok("shoot " + number((*aim)["x"].get<float>()) + " " +
               number(std::min((*aim)["y"].get<float>(), kHighestAim)));
    }
    // On the combine lessons the arrows point at every item: each full one is fired.
    bool fire_full_items(int level) {
        if (level != 10 && level != 17 && level != 20) return false;
        const char* names[] = {"red", "green", "blue", "yellow"};
        bool fired = false;
        const auto charges = ok("board")["charges"];
        for (int i = 0; i < 4; ++i)
            if (charges[i].get<float>() >= 1 && drive::can_tap(driver(), std::string("GamePlay/item/") + names[i])) {
                ok(std::string("tap GamePlay/item/") + names[i]);
                ok("wait 0.6");
                fired = true;
            }
        return fired;
    }
    static bool strip_over_screens() {
        const auto& strip = runner()->tables[1];
        const auto* canvas = strip ? strip->object().get<Canvas>() : nullptr;
        return strip && strip->object().active_in_hierarchy() && canvas && canvas->enabled() && canvas->sorts_itself();
    }
    // A shown glove and the text of a shown card, on the screen.
    static std::optional<Rect> shown_glove() {
        for (const Ref<Object>& hand : runner()->lstHand)
            if (hand && hand->active_in_hierarchy())
                if (const Object* glove = hand->find_child("Reach/Glove"))
                    return glove->get<RectTransform>()->screen_rect(InterfaceView::current());
        return std::nullopt;
    }
    static std::optional<Rect> shown_hint() {
        for (size_t t = 0; t < runner()->tables.size(); ++t)
            if (runner()->tables[t] && runner()->tables[t]->object().active_in_hierarchy())
                return runner()->lstTxtInfors[t]->object().get<RectTransform>()->screen_rect(InterfaceView::current());
        return std::nullopt;
    }
    static bool overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    }
    // The hint stays readable: over the whole of its motion, a turn's hand never passes over its card's text.
    void expect_hand_clear_of_hint(int level) {
        if (runner()->tutorial.Index == checkedTurn) return;
        checkedTurn = runner()->tutorial.Index;
        // The hand's loop of 1.8 seconds, in whole steps.
        constexpr float kStep = 0.1f;
        constexpr int kSteps = 18;
        for (int i = 0; i < kSteps; ++i) {
            const auto glove = shown_glove();
            const auto hint = shown_hint();
            if (!glove || !hint) return;
            if (overlap(*glove, *hint)) {
                ADD_FAILURE() << "level " << level << ", turn " << checkedTurn << ": the hand covers the hint";
                return;
            }
            ok("wait " + number(kStep));
        }
    }
    int checkedTurn = -1;
    // Plays the level's tutorial through, as the hand shows.
    void follow_to_the_end(int level);

    void act(int level) {
        expect_hand_clear_of_hint(level);
        if (drive::can_tap(driver(), "TutorialManager/next")) {
            ok("wait 0.4");  // the card comes to rest
            ok("tap TutorialManager/next");
        } else if (Object* target = pointed_at();
                   target && target != mainscript::Instance->boxCatapult.get() && item_full(*target)) {
            touch(*target);
        } else if (!fire_full_items(level)) {
            aimed_shot();
        }
        ok("wait 1.5");
        if (drive::can_tap(driver(), "BoostShop/free")) {
            // The strip that tells of the free item reads over the shop, not dimmed under its cover.
            if (level == 7) {
                EXPECT_TRUE(strip_over_screens());
            }
            ok("tap BoostShop/free");
        }
    }
};

void Follower::follow_to_the_end(int level) {
    if (level == 22) {
        // The lesson is about the Poseidon button: it glows from the level's first frame, before any is loaded.
        ok("level 22");
        const auto& buttons = GamePlay::Instance->bottombarScr->lstBooster;
        const auto poseidon = std::ranges::find_if(buttons, [](const auto& b) { return b->type == BoostType::Dragon; });
        ASSERT_NE(poseidon, buttons.end());
        EXPECT_TRUE((*poseidon)->objEffectUse->active_self());
    }
    start(level);
    ASSERT_TRUE(tutorial_runs()) << "level " << level;
    int actions = 0;
    for (; actions < 60 && tutorial_runs() && !level_over(); ++actions) act(level);
    const auto board = ok("board");
    EXPECT_TRUE(!tutorial_runs() || board["state"] == "Win")
        << "level " << level << " still at turn " << runner()->tutorial.Index << " after " << actions << " actions, "
        << board["state"] << ", charges " << board["charges"] << ", moves " << board["moves"];
    EXPECT_FALSE(GamePlay::Instance && runner()->isBlockShoot) << "shooting is free after the tutorial";
    EXPECT_TRUE(driver().all_ok());
    leave();
}

TEST_P(Follower, DoingWhatTheHandShowsEndsTheTutorial) {
    follow_to_the_end(GetParam());
}

// Every tutorial level from 1 to 22 (19 has none).
const std::vector<int> kFollowedLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22};
INSTANTIATE_TEST_SUITE_P(TutorialLevels, Follower, ::testing::ValuesIn(kFollowedLevels));

// The same player on a tall screen, whose camera looks lower than on the design's: the cards keep to their places
// over the board, clear of their hands.
struct TallFollower : Follower {
    static void SetUpTestSuite() { launch(levels_with_moves("tutorial-tall-follower", 60), {720, 1680}); }
};

TEST_P(TallFollower, DoingWhatTheHandShowsEndsTheTutorial) {
    follow_to_the_end(GetParam());
}

// The levels whose cards show with a hand.
INSTANTIATE_TEST_SUITE_P(TutorialLevels, TallFollower, ::testing::Values(1, 3, 5, 7, 8, 10, 12, 13, 14, 15, 18, 22));

// ---- A careless player ----

struct CarelessPlayer : TutorialPlayer {
    static void SetUpTestSuite() { launch(levels_with_moves("tutorial-careless", 6)); }
    static void TearDownTestSuite() { shared().reset(); }
    std::mt19937 random{static_cast<std::mt19937::result_type>(static_cast<uint32_t>(GetParam()) * 7919u)};
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

    void act() {
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
            case 0:
            case 1:
            case 2:  // a shot anywhere above the cannon
                ok("shoot " + number(uniform(-3.8f, 3.8f)) + " " + number(uniform(-4, 6)));
                break;
            case 3:
            case 4:
            case 5: {  // a tap anywhere: the overlay, an item, a bar booster, the shop's buttons
                const std::string at = number(uniform(0, 720)) + " " + number(uniform(0, 1280));
                ok("press " + at);
                ok("wait 0.03");
                ok("release " + at);
                break;
            }
            case 6:  // the pause, which a tutorial refuses
                if (drive::can_tap(driver(), "GamePlay/pause")) ok("tap GamePlay/pause");
                if (drive::can_tap(driver(), "FormPause/resume")) ok("tap FormPause/resume");
                break;
            default: ok("wait " + number(uniform(0, 1.2f)));
        }
    }
};

// The run stops once the tutorial has ended or the level has: what the level does after its tutorial is not this
// test's concern.
TEST_P(CarelessPlayer, IsNeverHeldInATutorial) {
    const int level = GetParam();
    start(level);
    int actions = 0;
    const auto let_go = [] { return level_over() || !tutorial_runs(); };
    for (; actions < 500 && !let_go(); ++actions) act();
    EXPECT_TRUE(let_go()) << "level " << level << " still " << ok("board")["state"] << " at tutorial turn "
                          << (runner() ? runner()->tutorial.Index : -1) << ", blocked "
                          << (runner() && runner()->isBlockShoot) << ", moves " << ok("board")["moves"];
    EXPECT_TRUE(driver().all_ok());
    leave();
}

INSTANTIATE_TEST_SUITE_P(TutorialLevels, CarelessPlayer, ::testing::ValuesIn(kTutorialLevels));

}  // namespace
}  // namespace gb::drive
