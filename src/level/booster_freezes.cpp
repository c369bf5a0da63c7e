// The three freezes: each walks the board once and turns the bubbles it freezes into harmless plain bubbles.
#include <string_view>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/mainscript.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr int kMostFreezeSounds = 5;
constexpr float kFreezeEffectSeconds = 2.0f;

bool collider_active(const ball& b) {
    const auto* circle = b.object().get<CircleCollider>();
    return circle && circle->active_and_enabled();
}

bool between(BallColor kind, BallColor lo, BallColor hi) {
    return kind >= lo && kind <= hi;
}

using FreezeTest = bool (*)(const ball&);

void freeze_board(mainscript& level, FreezeTest frozen, std::string_view reason) {
    if (!level.Balls) return;
    const std::vector<Ref<Object>> children(level.Balls->children().begin(), level.Balls->children().end());
    int sounds = 0;
    for (const Ref<Object>& child : children) {
        ball* b = child ? child->get<ball>() : nullptr;
        if (!b || !frozen(*b)) continue;
        if (sounds < kMostFreezeSounds) {
            ++sounds;
            ball_rules::play_clip(&SoundBase::Randchange);
        }
        level.LockBallEffect(*child);
        b->InitBall(BallColor::bubble, reason);
    }
}
}  // namespace

bool mainscript::CheckBallLockSubHolo(BallColor _ball) {
    return between(_ball, BallColor::ball_holo_clean1, BallColor::ball_holo_clean9);
}

void mainscript::lockdevil() {
    freeze_board(
        *this,
        [](const ball& b) {
            return between(b.mainColor, BallColor::blue_sub, BallColor::pink_sub) && collider_active(b);
        },
        "Lock devil");
}

void mainscript::lockdead() {
    freeze_board(
        *this, [](const ball& b) { return b.mainColor == BallColor::die && collider_active(b); }, "Lock dead");
}

// A countdown bubble freezes even with its collider off: it may be counting down while it is covered.
void mainscript::locksubholo() {
    freeze_board(
        *this,
        [](const ball& b) {
            return (b.mainColor == BallColor::holo_clean && collider_active(b)) || CheckBallLockSubHolo(b.mainColor);
        },
        "Lock subholo");
}

void mainscript::LockBallEffect(Object& obj) {
    if (!FrezenEffect_template) return;
    Object& effect = Pool::spawn(FrezenEffect_template->name());
    // It rides with the board beside the bubble, not under it: the freeze gives the bubble a new kind, which
    // replaces everything under it.
    if (const ball* b = obj.get<ball>(); b && b->mesh) effect.set_parent(obj.parent());
    effect.set_position(obj.position());
    effect.set_active(true);
    Ref<Object> shown = effect;
    after(kFreezeEffectSeconds, [shown] {
        if (shown && !shown->destroying()) Pool::despawn(*shown);
    });
}

}  // namespace gb
