// Stopping a shot, and the reactions that follow it once it has stopped.
#include <array>
#include <string_view>

#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"

namespace gb {

namespace {
constexpr float kSettleDelay = 0.8f;  // a plain shot's reactions wait for its match to show
constexpr std::array<std::string_view, 8> kPlainTags = {"red",    "green", "blue",   "yellow",
                                                        "violet", "pink",  "orange", "dragon"};

bool plain(std::string_view tag) {
    for (auto t : kPlainTags)
        if (t == tag) return true;
    return false;
}

TutorialManager* tutorial() {
    auto* level = GamePlay::Instance.get();
    return level ? level->tutorialManager.get() : nullptr;
}

// The tutorial steps that a settled shot moves on.
void settle_tutorial_hooks() {
    auto* t = tutorial();
    if (!t) return;
    switch (ball_rules::level()) {
        case 10:
            // With the tutorial present, a countCombined of 0 or 2 shows the step, while exactly 1
            // holds it back.
            if (t->isHaveTutorial && (t->countCombined > 1 || t->countCombined == 0)) t->ShowTutorial();
            break;
        case 6: t->ShowTutorial(); break;
        case 61:
            if (t->isHaveTutorial) t->ShowTutorial();
            break;
        case 17:
            if (!t->isHaveTutorial) break;
            t->timeToShow = 1;
            t->ShowTutorial();
            break;
        default: break;
    }
}
}  // namespace

// Turns colliders on or off around the cell that otherBall sits in, reached through its mesh. An
// empty otherBall, or one without a ball component, takes the whole-grid branch too; without a
// creatorBall nothing happens.
void ball::SwitchCellsAround(const Ref<Object>& otherBall, bool on) {
    auto* creator = creatorBall::Instance.get();
    if (!creator) return;
    const ball* other = otherBall ? otherBall->get<ball>() : nullptr;
    Box* cell = other && other->mesh ? other->mesh->get<Box>() : nullptr;
    // A contacted bubble without a cell (a shot resting on a dark ghost, a bonus bubble) has no cells around it.
    if (cell)
        on ? creator->EnableGridCollidersAroundSquare(*cell) : creator->OffGridCollidersAroundSquare(*cell);
    else
        on ? creator->EnableGridColliders() : creator->OffGridColliders();
}

// Ends the flight: target and velocity are cleared and findMesh is set before the pull to a cell
// starts. The pull and the reactions are separate routines, so AfterReact waits for its own delay
// and not for the pull to finish.
void ball::StopBall(bool pullto, Ref<Object> otherBall) {
    if (otherBall) log::debug("======================> Stop ball: {}", otherBall->name());
    if (mainScr) mainScr->ballCurrent = this;
    // Asked before the colliders around the contact come back on; the answer only decides the
    // delay further down.
    const bool special = CheckNearestBallsSpecial();
    SwitchCellsAround(otherBall, true);
    setTarget = false;
    target = glm::vec3(0);
    if (rigid2D) rigid2D->set_velocity(glm::vec2(0));
    findMesh = true;
    if (pullto) start_routine(IEPullToMesh(otherBall));
    // A "red" shot with no special neighbour waits 0.8 s. Any special contact, or a tag outside
    // kPlainTags, gives 0.
    const float delay = !special && plain(object().tag()) ? kSettleDelay : 0;
    start_routine(AfterReact(pullto, otherBall, delay));
}

// Runs the reactions on a clock that starts after speed seconds. For a plain shot (0.8) the item
// check comes at about 0.85 s after the stop, delaymalball at 1.3 s and delaymaskball at 1.5 s.
Routine ball::AfterReact(bool pulltoMesh, Ref<Object> otherBall, float speed) {
    (void)pulltoMesh, (void)otherBall;
    co_await seconds(speed);
    if (object().compare_tag("dragon"))
        if (auto* eye = Camera::main()) tween::shake_position(eye->object(), {0, 0.1f}, 0.4f, 10, {.delay = 0.3f});
    log::debug("check afterReact");
    settle_tutorial_hooks();
    if (!ItemBall()) after(0.05f, &ball::checkNearestBallsItems);
    if (auto* level = mainScr.get()) {
        level->after(0.5f, &mainscript::delaymalball);
        level->after(0.7f, &mainscript::delaymaskball);
    }
    if (auto* play = GamePlay::Instance.get()) play->CheckPVPNumberBall();
}

Routine ball::WaitFindTarget(Ref<Object> other) {
    co_await seconds(0.1f);
    const bool scrolling = mainScr && mainScr->mapmoving;
    // The world may have changed during the 0.1 s wait, so the stop goes ahead only if the map is
    // not scrolling and targetBall is still the object this wait began with.
    if (!targetBall || scrolling || !other || &targetBall->object() != other.get()) co_return;
    // Cleared before the stop, so that a second wait on the same target finds none and ends
    // without stopping the shot again.
    targetBall.reset();
    StopBall(true, other);
    isNextBallGhost = false;
}

}  // namespace gb
