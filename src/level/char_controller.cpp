/*
 * Poses the cannon character by where the player aims and plays its sounds and its win and lose
 * animations. On update a held single touch becomes a world point, and PoseFor picks the left,
 * middle or right pose from it; buttonMouseDown does the same for a held pointer. Running out of
 * moves switches the idle poses to their worried set. The two rotate routines share isIdle: one
 * sets it when done, the other starts from it, clears it and sets it again.
 */
#include "level/char_controller.h"

#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/system/random.h"

namespace gb {

namespace {
// With a yellowBall the edge is higher: a touch at y = -2.5 changes the pose for a plain shot but
// not for a split one.
constexpr float kSplitUnder = -2, kPlainUnder = -3;  // the aiming band's lower edge

bool Worried() {
    return GamePlay::Instance && GamePlay::Instance->outofmove;
}
bool ShootBlocked() {
    return GamePlay::Instance && GamePlay::Instance->ShootBlocked();
}
bool CatapultMoving(const mainscript& main) {
    // No catapult, or one without a Grid, counts as standing still.
    Grid* slot = main.boxCatapult ? main.boxCatapult->get<Grid>() : nullptr;
    return slot && slot->isMoveBoxCapapult;
}
}  // namespace

void Char_controller::awake() {
    main = this;
    if (!Tom.skeletonAnimation) Tom.skeletonAnimation = object().get<SkeletonAnimation>();
}

void Char_controller::start() {
    mainScr = mainscript::Instance;
    if (font_object) font_animator = font_object->get<Animator>();
    tomSkeleton = Tom.skeletonAnimation;
    CharIdle();
}

void Char_controller::on_destroy() {
    // The shared pointer is cleared only while it still names this object, so a controller that
    // has since taken over keeps its place.
    if (main == this) main.reset();
}

void Char_controller::update() {
    // start may have run before the level controller existed, so the lookup is repeated until it
    // succeeds; the code below relies on mainScr being set.
    if (!mainScr) mainScr = mainscript::Instance;
    if (!mainScr) return;
    // A pointer over the interface leaves the pose alone unless isHittedUI is set.
    if (Input::pointer_over_interface() && !mainScr->isHittedUI) return;
    touchMoveDevice();
}

// The borders belong to the middle: with side 1, x = 1.5 gives the right pose, -1.5 the left one,
// and 1 or -1 the middle one. The reference points into Tom, so it must not outlive this
// controller.
const std::string& Char_controller::IdlePoseFor(float x, bool worried, float side) const {
    if (x > side) return worried ? Tom.idleWorryRight : Tom.idleNormalRight;
    if (x < -side) return worried ? Tom.idleWorryLeft : Tom.idleNormalLeft;
    return worried ? Tom.idleWorry : Tom.idleNormal;
}

const std::string& Char_controller::PutBallPoseFor(float x, bool worried, float side) const {
    if (x > side) return worried ? Tom.putBallWorryRight : Tom.putBallNormalRight;
    if (x < -side) return worried ? Tom.putBallWorryLeft : Tom.putBallNormalLeft;
    return worried ? Tom.putBallWorry : Tom.putBallNormal;
}

// Callers set under_amount first, as it is the lower edge here. Both edges are exclusive, and
// worldPos is stored even when the point lies outside the band.
void Char_controller::PoseFor(glm::vec2 world) {
    worldPos = world;
    if (world.y > mainScr->under_amount && world.y < kAimTop) Tom.Play(IdlePoseFor(world.x, Worried()), true);
}

void Char_controller::touchMoveDevice() {
    // A second finger stops the posing altogether, rather than letting either touch steer it.
    if (Input::touch_count() != 1 || !Camera::main()) return;
    const Touch& touch = Input::touches().front();
    bool held =
        touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    bool playing = GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing;
    if (!held || !playing || CatapultMoving(*mainScr) || !mainScr->nextShoot || ShootBlocked()) return;
    mainScr->under_amount = mainScr->yellowBall ? kSplitUnder : kPlainUnder;
    PoseFor(Camera::main()->screen_to_world(touch.position));
}

void Char_controller::buttonMouseDown() {
    if (!mainScr || !Camera::main() || !Input::pointer_held()) return;
    bool playing = GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing;
    // Stricter than the touch path: a ball must be in hand and the map at rest.
    if (!playing || CatapultMoving(*mainScr) || !mainScr->nextShoot || ShootBlocked() || !mainScr->ballInHand ||
        mainScr->mapmoving)
        return;
    // The edge is -2 here whatever yellowBall says.
    mainScr->under_amount = kSplitUnder;
    PoseFor(Camera::main()->screen_to_world(Input::pointer()));
}

void Char_controller::CharIdle() {
    Tom.Play(Worried() ? Tom.idleWorry : Tom.idleNormal, true);
}

void Char_controller::SetSound(AudioSource* source, const AudioClip& clip) {
    // A busy source is left to finish: the new clip is dropped, not queued.
    if (!VariableSystem::isSound || !source || source->is_playing()) return;
    source->clip = clip;
    source->play();
}

void Char_controller::Play_CannonAnim() {
    if (clipsCanon.empty()) return;
    SetSound(audioCanon.get(), clipsCanon[Random::cosmetic().range(0, static_cast<int>(clipsCanon.size()))]);
}

void Char_controller::PlaySoundSmile() {
    constexpr int kTalkClips = 3;
    // The counter moves before it is used and even when nothing plays, so from 0 it runs 1, 2, 0.
    // With two clips in the list, the step to 2 stays silent.
    _countClips = (_countClips + 1) % kTalkClips;
    if (!Worried() && _countClips < static_cast<int>(lstClipsTalk.size()))
        SetSound(audioJack.get(), lstClipsTalk[_countClips]);
}

void Char_controller::Celeb() {
    SetSound(audioJack.get(), clipsWin);
    Tom.Play(Tom.aniMeowWin, true);
}

void Char_controller::Lose() {
    Tom.Play(Tom.aniMeowLose, false);
}

void Char_controller::ShowThreeBall() {
    if (bag_back) bag_back->set_active(true);
    if (bag_shoulder) bag_shoulder->set_active(true);
}

bool Char_controller::IsAvailable() const {
    // font_animator is taken from font_object in start, so before that, or without the object, the
    // answer is false.
    return font_animator && font_animator->current_state().name == "canon_stop";
}

void Char_controller::pushball() {
    start_routine(IEPushWait());
}

// Kept for the scene's timeline: two waits that change nothing.
Routine Char_controller::IEPushWait() {
    co_await seconds(0.1f);
    co_await seconds(0.8f);
    co_await seconds(0.5f);
}

Routine Char_controller::RotateImmediate() {
    for (Ref<Object>* part : {&long_1, &long_2})
        if (*part) tween::rotate(**part, 0, 0.2f);
    // Matches the length of the turn, so the parts are upright before the wait for nextShoot
    // begins.
    co_await seconds(0.2f);
    while (!mainScr || !mainScr->nextShoot) co_await next_frame();
    // Set after the wait for nextShoot; until then IRotateOriginal returns at once if the flag was
    // clear.
    isIdle = true;
    CharIdle();
}

Routine Char_controller::IRotateOriginal() {
    if (!isIdle) co_return;
    co_await next_frame();
    // Cleared for the whole return, so a call made meanwhile ends at its first test. The two waits
    // add up to 1 s, and the flag comes back after that, once nextShoot allows a shot.
    isIdle = false;
    co_await seconds(0.6f);
    CharIdle();
    for (Ref<Object>* part : {&long_1, &long_2})
        if (*part) tween::rotate(**part, 0, 0.4f);
    co_await seconds(0.4f);
    while (!mainScr || !mainScr->nextShoot) co_await next_frame();
    isIdle = true;
}

}  // namespace gb
