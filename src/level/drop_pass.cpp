// The drop pass after a pop: groups that no longer hang from the top fall, groups of clouds or balloons alone burst,
// the queue is recoloured when a colour has left, and the turn ends. Also the pop and burst effects and the death
// bubble.

#include <exception>

#include "bubble/ball.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {

constexpr int kBoardLayer = 9;
constexpr int kWalksBeforeBreath = 5;  // the pass lets a frame pass every fifth bubble walked
constexpr float kBreath = 0.01f;
constexpr float kBeforeFall = 0.1f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kDeathSeconds = 5.0f;
// This and the three numbers below are indexes into Explode_pref.
constexpr int kDeathEffect = 13;
constexpr int kRainbowEffect = 14;
constexpr int kLavaEffect = 22;
constexpr int kLargeEffect = 33;
constexpr float kLargeEffectScale = 100;

// Takes references up front, as the pass waits between bubbles and the board may change meanwhile;
// an entry whose bubble has gone then tests false.
std::vector<Ref<ball>> every_bubble() {
    std::vector<Ref<ball>> all;
    for (Object* root : Scenes::active().roots())
        for (ball* b : root->get_all_in_children<ball>(true)) all.emplace_back(*b);
    return all;
}

// In a won game the shared finish sound replaces the effect's own, which still plays when there is
// no SoundBase.
void play_effect_sound(Object& effect, bool limitsound) {
    if (!VariableSystem::isSound || limitsound) return;
    const bool won = GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Win;
    if (won && SoundBase::Instance) {
        SoundBase::Instance->PlaySound(SoundBase::Instance->ball_finish_exp);
    } else if (auto* source = effect.get_in_children<AudioSource>(true)) {
        source->play();
    }
}

void play_once(Object& effect, std::string_view animation) {
    if (auto* skeleton = effect.get_in_children<SkeletonAnimation>(true))
        if (skeleton->valid()) skeleton->skeleton().set_animation(0, animation, false);
}

}  // namespace

void mainscript::DestroyAloneBall(float _time, bool _isCountDown) {
    try {
        start_routine(destroyaloneball(_time, _isCountDown));
    } catch (const std::exception& failure) {
        log::error("Fail destroyaloneball: {}", failure.what());
    }
}

// Walks a snapshot of the bubbles; checkNearestBall gathers a group for each, and the two exist
// flags decide how it ends. With existColorball set, or existCloudball clear, the group falls. Of
// the rest, a group whose walked bubble is a balloon goes to DestroyBalloon and the others to
// destroyAloneCloud.
Routine mainscript::destroyaloneball(float delay, bool isCountDown) {
    co_await seconds(delay);
    has_fall = false;
    Notifications::post("stopAll");
    const std::vector<Ref<ball>> snapshot = every_bubble();
    controlArray.clear();
    std::vector<Ref<Object>> group;
    int walked = 0;
    for (const Ref<ball>& entry : snapshot) {
        if (!entry || entry->object().layer() != kBoardLayer || findInArray(controlArray, &entry->object())) continue;
        // Bubbles skipped by the test above do not count: 12 walked ones give two waits, at the
        // fifth and the tenth.
        if (++walked % kWalksBeforeBreath == 0) co_await seconds(kBreath);
        // The wait may have let the bubble go.
        if (!entry || entry->object().layer() != kBoardLayer) continue;
        // Both flags are cleared for each bubble, or a group would be judged by what an earlier
        // one contained.
        existColorball = existCloudball = false;
        entry->checkNearestBall(group);
        if (group.empty()) {
            baby_save = 0;
        } else if (existColorball || !existCloudball) {
            co_await seconds(kBeforeFall);
            log::debug("_____________________destroyballSameColor: {}", group.size());
            destroy(group);
        } else if (entry && entry->CheckBalloon()) {
            DestroyBalloon(group);
        } else {
            destroyAloneCloud(group);
        }
        group.clear();
    }
    start_routine(getBallsForMesh());
    if (creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get())
        if (isCountDown && !builder->ballCountdown.empty()) CheckBallCountDown();
    co_await end_of_frame();
    if (GetColorsInGame()) {
        co_await end_of_frame();
        co_await end_of_frame();
        SetColorsForNewBall("Mainscript 1");
    }
    CheckDownMap();
    randColorball();
    canonball();
    // Set after the map and queue steps have been called: DrawLine::update opens no line while
    // nextShoot is false.
    nextShoot = true;
    if (GamePlay::Instance && GamePlay::Instance->isUsingItem) GamePlay::Instance->isUsingItem = false;
}

void mainscript::destroy(const std::vector<Ref<Object>>& group) {
    for (const Ref<Object>& member : group) {
        ball* b = member ? member->get<ball>() : nullptr;
        if (!b) continue;
        // Each member has its own try, so one that fails is logged and the rest still fall.
        try {
            if (b->isTarget) ++baby_save;
            // Off layer 9, the bubble is passed over if the walk in destroyaloneball reaches it
            // later.
            if (member->name().starts_with("ball")) member->set_layer(0);
            // The falling flag guards against a second StartFall when a bubble is handed in again.
            if (!b->Destroyed() && !b->falling) {
                b->StartFall(false, 0);
                b->falling = true;
            }
        } catch (const std::exception& failure) {
            log::debug("a falling bubble failed: {}", failure.what());
        }
    }
}

void mainscript::explode(int id, glm::vec3 position, bool limitsound, float time, std::optional<Color> tint) {
    (void)time;
    // Id 0 takes Explode_template and a positive id its entry in Explode_pref, so entry 0 of the
    // list is not reached here. A negative or too large id gives an empty name and no effect. The
    // choice yields a temporary string, which the reference keeps alive to the end of the
    // function.
    const std::string& name =
        id == 0 ? Explode_template
                : (id > 0 && static_cast<size_t>(id) < Explode_pref.size() ? Explode_pref[static_cast<size_t>(id)]
                                                                           : std::string());
    if (name.empty()) return;
    Object& effect = Pool::spawn(name, EffectParent());
    // A pooled effect keeps the colour of its last burst unless it is given one again.
    if (auto* particles = effect.get<ParticleEffect>()) particles->set_color(tint.value_or(Color::white()));
    if (id == kRainbowEffect) {
        log::debug("_________rainbow");
        play_once(effect, "ball_rainbow_break");
    }
    if (id == kLavaEffect) play_once(effect, "ball_lava_broken");
    effect.set_position(position);
    // The scale is set on every use, because a pooled object may still carry the 100 of an earlier
    // large burst.
    effect.set_local_scale(id == kLargeEffect ? kLargeEffectScale : 1.0f);
    effect.set_active(true);
    play_effect_sound(effect, limitsound);
    // Every effect goes back to the pool, so that a long level does not pile them up.
    start_routine(DelaydestroyPop(effect, kEffectSeconds));
}

// Effects play in the world: under the score canvas only when it is a world one.
Object* mainscript::EffectParent() const {
    return CanvasScore && !CanvasScore->get<RectTransform>() ? CanvasScore.get() : nullptr;
}

void mainscript::GotoDie(glm::vec3 position) {
    if (!gotodie) return;
    // Cleared first, so a second call ends at the test above and the loss is handled once until
    // gotodie is set again.
    gotodie = false;
    LevelData::LimitAmount(0);
    for (const Ref<Object>& slot : Object::find_all_with_tag("Box"))
        if (Grid* grid = slot ? slot->get<Grid>() : nullptr) grid->SubLimitBall();
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::GameOver);
    explodeToDie(position);
}

void mainscript::explodeToDie(glm::vec3 position) {
    // Index 13 needs a list of at least 14 entries; with a shorter one no effect is shown.
    if (static_cast<size_t>(kDeathEffect) >= Explode_pref.size()) return;
    Object& effect = Templates::instantiate(Explode_pref[kDeathEffect], EffectParent());
    effect.set_position(position);
    effect.set_active(true);
    effect.set_local_scale(1.0f);
    // This effect is instantiated, not taken from the pool, so it is destroyed after five seconds
    // rather than handed back.
    Object::destroy(effect, kDeathSeconds);
}

}  // namespace gb
