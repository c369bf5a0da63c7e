// The bot at the controls: it plays the running level to its end by what the screen shows and by taps alone.
//
//     autoplay                 the sharp player: exact aim, and a swap when the next bubble suits the board better
//     autoplay casual [SEED]   a casual one: a few degrees off, no swaps; SEED (the driver's --seed unless given)
//                              decides the misses
//     autoplay ... at-win      either, handing back as the last target goes, before the screens of the win
//
// The reply: the result (won, lost, stuck), the shots, the score and the score as the last target went, the moves
// left, the moves the run needed (the most it was ever behind its start), which the level tuning reads, and how far
// the level's tutorial went: `none` (the level has none), `finished`, or `open` (still running when the run ended).

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "boosters/tutorial/set_pos_tutorial_hand.h"
#include "boosters/tutorial/tutorial_anchor.h"
#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "drive/bot.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "map/level_screens/form_popup_win.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/interface.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game.h"

namespace gb::drive {

namespace {
constexpr float kMostSeconds = 1800;  // of game time, for a whole level
constexpr float kStuckSeconds = 90;   // without a shot that could be fired
constexpr float kSettleSeconds = 20;  // for one shot to resolve
constexpr float kSwapSeconds = 1.5f;  // for a swap to bring the next bubble in
constexpr float kResultSeconds = 30;  // from the win to its screen
constexpr int kBoardLayer = 9;
constexpr int kPressFrames = 2;
constexpr double kLookEverySeconds = 0.25;  // for a tutorial's card while no shot can be fired

std::string tag_in(const Ref<Object>& slot) {
    Grid* grid = slot ? slot->get<Grid>() : nullptr;
    return grid && grid->busy ? grid->busy->tag() : std::string();
}

SeenBoard look(const mainscript& main) {
    SeenBoard seen;
    if (main.boxCatapult) seen.cannon = glm::vec2(main.boxCatapult->position());
    seen.loaded = tag_in(main.boxCatapult);
    seen.next = tag_in(main.boxSecond);
    if (main.Balls)
        for (ball* b : main.Balls->get_all_in_children<ball>())
            if (b->object().layer() == kBoardLayer && !b->Destroyed() && !b->falling)
                seen.bubbles.push_back({glm::vec2(b->object().position()), b->object().tag(), b->isTarget});
    return seen;
}

// A touch at press that slides to release and lets go there, as a thumb aims.
void drag_world(Driver& driver, glm::vec2 press, glm::vec2 release) {
    Input::feed_press(0, Camera::main()->world_to_screen(press));
    driver.step();
    const glm::vec2 at = Camera::main()->world_to_screen(release);
    Input::feed_move(0, at);
    for (int i = 0; i < kPressFrames; ++i) driver.step();
    Input::feed_release(0, at);
    driver.step();
}

void tap_world(Driver& driver, glm::vec2 world) {
    const glm::vec2 at = Camera::main()->world_to_screen(world);
    Input::feed_press(0, at);
    for (int i = 0; i < kPressFrames; ++i) driver.step();
    Input::feed_release(0, at);
    driver.step();
}

bool clear_of_interface(glm::vec2 world) {
    return Interface::raycast(Camera::main()->world_to_screen(world)).empty();
}

// The bot's release point follows a fixed layout, but the buttons beside the cannon keep to the screen's edges, so on
// a taller or wider screen the point may lie on one: a tap on a partner item or a booster opens its shop, one on the
// pause button pauses. A player lets go elsewhere on the same line from the cannon, which aims the same; nothing
// when the whole line above the lowest release is covered.
std::optional<glm::vec2> clear_release(glm::vec2 cannon, glm::vec2 release, float low) {
    constexpr int kSteps = 20;
    for (int step = kSteps; step > 0; --step) {
        const glm::vec2 at = cannon + (release - cannon) * (static_cast<float>(step) / kSteps);
        if (at.y <= low) break;
        if (clear_of_interface(at)) return at;
    }
    return std::nullopt;
}

// A tutorial card that waits for a tap covers the screen: the bot reads it for a moment and taps it, as a player
// does, since no shot gets past it.
constexpr float kReadSeconds = 0.5f;
constexpr const char* kTutorialCard = "TutorialManager/next";

bool read_tutorial_card(Driver& driver) {
    for (const ButtonInfo& b : Interface::buttons()) {
        if (b.name != kTutorialCard) continue;
        driver.step_until([] { return false; }, kReadSeconds);
        const glm::vec2 at = b.centre;
        Input::feed_press(0, at);
        for (int i = 0; i < kPressFrames; ++i) driver.step();
        Input::feed_release(0, at);
        driver.step();
        return true;
    }
    return false;
}

// A player who follows the lessons taps what the tutorial's hand shows: the next bubble of a lesson in swapping, a
// partner item, a booster, the shop's free button. The bot does the same, once for each turn, so a hand on
// something that takes no tap (an item not yet full) costs it only one tap. The hand on the cannon shows how to aim,
// which the bot's own shot does.
bool follow_tutorial_hand(Driver& driver, int& followed_turn) {
    const mainscript* main = mainscript::Instance.get();
    const TutorialManager* runner = GamePlay::Instance ? GamePlay::Instance->tutorialManager.get() : nullptr;
    if (!main || !runner || !runner->isHaveTutorial || runner->tutorial.Index == followed_turn) return false;
    for (const Ref<Object>& hand : runner->lstHand) {
        const auto* place = hand && hand->active_in_hierarchy() ? hand->get<SetPosTutorialHand>() : nullptr;
        const Object* target = place ? place->ObjNeedTutorial.get() : nullptr;
        if (!target || target == main->boxCatapult.get()) continue;
        followed_turn = runner->tutorial.Index;
        driver.step_until([] { return false; }, kReadSeconds);
        if (target->get<RectTransform>()) {
            const glm::vec2 at = tutorial_screen_point(*target);
            Input::feed_press(0, at);
            for (int i = 0; i < kPressFrames; ++i) driver.step();
            Input::feed_release(0, at);
            driver.step();
        } else {
            tap_world(driver, glm::vec2(target->position()));
        }
        driver.step_until([] { return false; }, kSwapSeconds);
        return true;
    }
    return false;
}

bool ready_to_shoot() {
    const mainscript* main = mainscript::Instance.get();
    return main && GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing && main->nextShoot &&
           !main->mapmoving && !tag_in(main->boxCatapult).empty() && game::open_forms().empty();
}

bool over() {
    if (!GamePlay::Instance) return true;
    const GameState state = GamePlay::Instance->GameStatus();
    return state == GameState::Win || state == GameState::GameOver;
}

using Hand = std::function<std::optional<Aim>(const SeenBoard&)>;

// A shot, after a swap when the hand asks for one; false when no aim was found or the game took none.
bool play_one(Driver& driver, const Hand& hand) {
    mainscript& main = *mainscript::Instance;
    std::optional<Aim> aim = hand(look(main));
    if (!aim) return false;
    if (aim->swap_first && main.boxSecond) {
        const std::string before = tag_in(main.boxCatapult);
        tap_world(driver, glm::vec2(main.boxSecond->position()));
        driver.step_until([&] { return !mainscript::Instance || tag_in(main.boxCatapult) != before; }, kSwapSeconds);
        if (!mainscript::Instance || !ready_to_shoot()) return true;
        aim = hand(look(main));
        if (!aim) return false;
    }
    const SeenBoard seen = look(main);
    const auto release = clear_release(seen.cannon, aim->release, seen.low + 0.1f);
    if (!release || !clear_of_interface(aim->press)) return false;
    // The game spends the move as the bubble leaves; it holds off the next shot only while a match pops, so a shot
    // that lands on no match of its own is seen by the move it took.
    const float moves = LevelData::limitAmount;
    drag_world(driver, aim->press, *release);
    const auto left_the_cannon = [moves] {
        return over() || !mainscript::Instance || !mainscript::Instance->nextShoot || LevelData::limitAmount < moves;
    };
    const bool launched = driver.step_until(left_the_cannon, 1).has_value();
    driver.step_until([] { return over() || ready_to_shoot(); }, kSettleSeconds);
    return launched;
}

// The words after `autoplay`, less a trailing `at-win`, name the hand.
Hand hand_of(Driver& driver, const Arguments& args, size_t words) {
    if (words == 0) return [](const SeenBoard& board) { return choose_aim(board); };
    if (args.text(0) != "casual") throw CommandError("autoplay plays sharp, or casual [SEED]");
    CasualOptions options{.seed = driver.options().seed};
    if (words > 2) throw CommandError("autoplay plays sharp, or casual [SEED], then at-win or nothing");
    if (auto seed = words > 1 ? args.optional_number(1) : std::nullopt) {
        if (*seed < 0 || *seed != std::floor(*seed)) throw CommandError("a seed is a whole number");
        options.seed = static_cast<uint64_t>(*seed);
    }
    return [casual = std::make_shared<CasualHand>(options)](const SeenBoard& board) { return casual->choose(board); };
}

nlohmann::json autoplay(Driver& driver, const Arguments& args) {
    if (!mainscript::Instance || !GamePlay::Instance) throw CommandError("no level is running");
    const bool at_win = args.size() > 0 && args.text(args.size() - 1) == "at-win";
    const Hand hand = hand_of(driver, args, args.size() - (at_win ? 1 : 0));
    int shots = 0;
    const double start = Time::unscaled_time;
    double last_shot = start, last_look = start;
    std::string result = "stuck";
    int followed_turn = -1;
    // The most moves the run was ever behind its start, bonus moves counted: a game given that many moves, played
    // the same way, would have gone just as far.
    const float start_moves = LevelData::limitAmount;
    float fewest_left = start_moves;
    int score_at_win = 0;
    const auto tutorial_runs = [] {
        const TutorialManager* runner = GamePlay::Instance ? GamePlay::Instance->tutorialManager.get() : nullptr;
        return runner && runner->isHaveTutorial;
    };
    const bool had_tutorial = tutorial_runs();
    while (Time::unscaled_time - start < kMostSeconds && Time::unscaled_time - last_shot < kStuckSeconds) {
        if (!GamePlay::Instance) break;
        const GameState state = GamePlay::Instance->GameStatus();
        if (state == GameState::GameOver) {
            result = "lost";
            break;
        }
        if (state == GameState::Win) {
            // The score as the last target went, before the spare moves fly off as bonus bubbles.
            score_at_win = mainscript::Instance ? mainscript::Instance->Score() : 0;
            if (!at_win)
                driver.step_until(
                    [] {
                        return !GamePlay::Instance ||
                               (GamePlay::Instance->formWin && GamePlay::Instance->formWin->isOpened);
                    },
                    kResultSeconds);
            result = "won";
            break;
        }
        if (follow_tutorial_hand(driver, followed_turn)) continue;
        if (ready_to_shoot() && play_one(driver, hand)) {
            ++shots;
            fewest_left = std::min(fewest_left, LevelData::limitAmount);
            last_shot = Time::unscaled_time;
            continue;
        }
        // Looking over the buttons costs a walk of the interface: while nothing can be shot, a glance now and then.
        if (Time::unscaled_time - last_look >= kLookEverySeconds) {
            last_look = Time::unscaled_time;
            if (read_tutorial_card(driver)) continue;
        }
        driver.step();
    }
    const int score = mainscript::Instance ? mainscript::Instance->Score() : 0;
    const float left = result == "won" ? LevelData::WinAmount : LevelData::limitAmount;
    fewest_left = std::min(fewest_left, left);
    return {{"result", result},
            {"shots", shots},
            {"score", score},
            {"scoreAtWin", score_at_win},
            {"movesLeft", static_cast<int>(left)},
            {"movesNeeded", static_cast<int>(start_moves - fewest_left)},
            {"tutorial", !had_tutorial     ? "none"
                         : tutorial_runs() ? "open"
                                           : "finished"}};
}
}  // namespace

void install_autoplay_command() {
    Driver::add_command("autoplay", autoplay);
}

}  // namespace gb::drive
