// Following the finger and deciding, at the release, whether a shot starts.
#include <glm/geometric.hpp>

#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "data/init_script.h"
#include "level/char_controller.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/tom.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace gb {

namespace {
constexpr float kTrackFloor = -2;      // the tracking zone, and the release floor of a split shot
constexpr float kPlainFloor = -3;      // the release floor of any other shot
constexpr float kTrackCeiling = 5.5f;  // above it lies the top bar
constexpr float kLaunchDelay = 0.24f;

// Gives a point with z 0, or the world origin when there is no main camera.
glm::vec3 to_world(glm::vec2 screen) {
    auto* eye = Camera::main();
    return eye ? glm::vec3(eye->screen_to_world(screen), 0) : glm::vec3(0);
}

TutorialManager* tutorial() {
    auto* level = GamePlay::Instance.get();
    return level ? level->tutorialManager.get() : nullptr;
}

// Without a level or a tutorial nothing is blocked.
bool shooting_blocked() {
    auto* t = tutorial();
    return t && t->isBlockShoot;
}

// Both bounds are exclusive: with floor -2, a y of -2 or 5.5 is outside and 5.4 inside.
bool outside_track_zone(float y, float floor) {
    return !(y > floor && y < kTrackCeiling);
}

// The tutorial steps that a release moves on, also when the zone test then refuses it.
void release_tutorial_hooks(mainscript& level) {
    auto* t = tutorial();
    if (!t) return;
    switch (ball_rules::level()) {
        case 1:
        case 4:
        case 9: t->ShowTutorial(); break;
        case 16:
            if (t->isHaveTutorial) t->ShowTutorial();
            break;
        case 20:
            // Once isHaveTutorial is clear, later releases on this level no longer add the item
            // amounts.
            if (!t->isHaveTutorial) break;
            t->timeToShow = 1;
            for (int i = 0; i < 4; ++i) {
                level.itemfree[static_cast<size_t>(i)] += LevelData::Value_Item[static_cast<size_t>(i)];
                level.addtofullitem(i);
            }
            t->ShowTutorial();
            break;
        default: break;
    }
}
}  // namespace

// Tracks a single finger; with two down, worldPos and StopControl keep their last values.
// StopControl is shared by all bubbles, and ButtonMouseUp reads it to refuse a release.
void ball::TouchMoveDevice() {
    if (Input::touch_count() != 1 || !newBall || setTarget || !ball_rules::playing() || !mainScr) return;
    worldPos = to_world(Input::touches()[0].position);
    mainScr->under_amount = kTrackFloor;
    mainscript::StopControl = outside_track_zone(worldPos.y, mainScr->under_amount);
}

// Launches the loaded bubble: the state checks come first, then the tutorial hooks, the zone test,
// the aim lock and the flight.
void ball::ButtonMouseUp() {
    if (Input::pointer_over_interface() || !Input::pointer_up()) return;
    if (!ball_rules::playing() || shooting_blocked() || !mainScr || mainScr->mapmoving) return;
    if (setTarget || !newBall) return;
    const Grid* slot = mainScr->boxCatapult ? mainScr->boxCatapult->get<Grid>() : nullptr;
    if ((slot && slot->isMoveBoxCapapult) || !ball_rules::playing()) return;
    if (!mainScr->ballInHand || !mainScr->nextShoot) return;

    release_tutorial_hooks(*mainScr);
    worldPos = to_world(Input::pointer());
    mainScr->under_amount = mainScr->yellowBall ? kTrackFloor : kPlainFloor;
    // At y -2.5 a plain shot passes its floor of -3, while one with yellowBall fails at -2. The
    // ceiling is not tested here: it counts only through StopControl, left by the last press or
    // drag.
    if (!(worldPos.y > mainScr->under_amount) || mainscript::StopControl) return;

    SetColliderEnabled(true, true);
    const glm::vec2 from = object().position();
    FindAimLock(from, glm::vec2(worldPos) - from, false);

    target = worldPos;
    // From here the press, drag and release handlers return early, so the bubble cannot be
    // launched or re-aimed a second time.
    setTarget = true;
    dropTarget = object().position();
    if (auto* boosters = InitScript::Instance.get()) boosters->BoostActivated = false;
    PutBallPose();
    start_routine(Shoot(kLaunchDelay));
}

// The cannon character puts the bubble in from the side of the aim, in its mood, then idles on that side.
void ball::PutBallPose() {
    // The animation is optional: without a skeleton or character this returns and the shot still
    // starts.
    auto* skeleton = bigTom ? bigTom->skeletonAnimation.get() : nullptr;
    const Char_controller* character = Char_controller::main.get();
    if (!skeleton || !character) return;
    const auto* level = GamePlay::Instance.get();
    const bool worry = level && level->outofmove;
    skeleton->skeleton().set_animation(0, character->PutBallPoseFor(worldPos.x, worry, barie), false);
    // Queued on the same track, so the looping idle follows the one-time throw instead of
    // replacing it.
    skeleton->skeleton().add_animation(0, character->IdlePoseFor(worldPos.x, worry, barie), true, 0);
}

// A press outside the zone sets StopControl, so its release is refused unless the finger is
// tracked back inside first.
void ball::ButtonMouseDown() {
    if (!Input::pointer_down() || shooting_blocked() || !newBall || setTarget || !ball_rules::playing() || !mainScr)
        return;
    worldPos = to_world(Input::pointer());
    mainScr->under_amount = kTrackFloor;
    mainscript::StopControl = outside_track_zone(worldPos.y, kTrackFloor);
}

// Lifts the StopControl block two seconds after it starts, whatever the last press or drag set.
Routine ball::AllowLaunchBall() {
    co_await seconds(2);
    mainscript::StopControl = false;
}

// The finger makes no difference: the answer is for the pointer as a whole.
bool ball::IsPointerOverUI(int fingerId) const {
    (void)fingerId;
    return Input::pointer_over_interface();
}

}  // namespace gb
