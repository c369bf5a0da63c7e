// The swap of the shooter bubbles: the loaded and the next bubble change places, or, under Super Swap, the three
// slots turn round. Each move follows a curve through a waypoint beside the cannon.
#include <array>
#include <string_view>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/core/bus.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr glm::vec3 kWaypoint{-1.33f, -2.66f, 0};
constexpr float kSwapSeconds = 0.3f, kThirdSeconds = 0.5f;
constexpr std::array<std::string_view, 4> kSplitShotTags = {"item_b_y", "item_r_y", "item_g_y", "item_sun"};

Grid* slot(const Ref<Object>& box) {
    return box ? box->get<Grid>() : nullptr;
}

ball* bubble_in(const Grid* grid) {
    return grid && grid->busy ? grid->busy->get<ball>() : nullptr;
}

void set_new(const Ref<Object>& bubble, bool loaded) {
    if (ball* b = bubble ? bubble->get<ball>() : nullptr) b->newBall = loaded;
}

void travel(const Ref<Object>& bubble, const std::vector<glm::vec3>& path, float seconds, Ease ease) {
    if (bubble) tween::path(*bubble, path, seconds, {.ease = ease});
}

// The bubble coming into the cannon cannot be released until it is there: a shot during the swap would clear
// Grid::waitForAnim while the other bubbles are still on their way, and the slots would let them go for being far.
void hand_over_when_loaded(mainscript& level, float seconds) {
    level.ballInHand = false;
    level.after(seconds, [self = Ref<mainscript>(level)] {
        if (self) self->ballInHand = true;
    });
}
// The split shot follows the newly loaded bubble, and so do the aim lines.
void follow_loaded(mainscript& level, const Ref<Object>& loaded) {
    bool split = false;
    if (loaded)
        for (std::string_view tag : kSplitShotTags) split = split || loaded->compare_tag(tag);
    level.yellowBall = split;
    if (HowToDrawLine::Instance) HowToDrawLine::Instance->InitialShoot();
}
}  // namespace

void mainscript::ChangeBoost() {
    Grid* next = slot(boxSecond);
    Grid* loaded = slot(boxCatapult);
    if (!ballInHand || !next || !loaded || !next->busy || !loaded->busy) return;
    ball_rules::play_clip(&SoundBase::change);
    Grid::waitForAnim = true;
    Notifications::post("stopAll");
    std::swap(next->busy, loaded->busy);
    if (ball* now = bubble_in(loaded)) ChangeEffect(now->arrayBoost);
    set_new(next->busy, false);
    set_new(loaded->busy, true);
    arrPathMove_1 = {kWaypoint, boxSecond->position()};
    arrPathMove_2 = {kWaypoint, boxCatapult->position()};
    travel(next->busy, arrPathMove_1, kSwapSeconds, Ease::Linear);
    travel(loaded->busy, arrPathMove_2, kSwapSeconds, Ease::Linear);
    follow_loaded(*this, loaded->busy);
    hand_over_when_loaded(*this, kSwapSeconds);
}

void mainscript::ChangeThreeBoost() {
    Grid* next = slot(boxSecond);
    Grid* loaded = slot(boxCatapult);
    Grid* third = slot(boxFirst);
    if (!ballInHand || !next || !loaded || !next->busy || !loaded->busy) return;
    if (!third || !third->busy) {
        ChangeBoost();
        RenderPathSwitchBall();
        return;
    }
    ball_rules::play_clip(&SoundBase::change);
    Notifications::post("stopAll");
    Grid::waitForAnim = true;
    const Ref<Object> n = next->busy, l = loaded->busy, t = third->busy;
    arrPathMove_1 = {kWaypoint, boxCatapult->position()};
    arrPathMove_2 = {kWaypoint, boxFirst->position()};
    travel(n, arrPathMove_1, kSwapSeconds, Ease::Linear);
    travel(l, arrPathMove_2, kSwapSeconds, Ease::Linear);
    GenerateRandomPath();
    travel(t, path, kThirdSeconds, Ease::InOutCubic);
    third->busy = l;
    next->busy = t;
    loaded->busy = n;
    follow_loaded(*this, n);
    set_new(t, false);
    set_new(l, false);
    set_new(n, true);
    if (ball* now = n->get<ball>()) ChangeEffect(now->arrayBoost);
    hand_over_when_loaded(*this, kThirdSeconds);
}

void mainscript::ChangeEffect(const std::array<bool, 4>& arrayBoost) {
    if (arrayBoost[0] && arrayBoost[1] && arrayBoost[2] && arrayBoost[3]) {
        Notifications::post("Play_dragon");
        return;
    }
    if (arrayBoost[0]) Notifications::post("Play_red");
    if (arrayBoost[2]) Notifications::post("Play_blue");
    if (arrayBoost[3]) Notifications::post("Play_yellow");
    Notifications::post("play");
}

void mainscript::ApplyEffect(int idType) {
    switch (idType) {
        case 0: Notifications::post("Play_red"); break;
        case 2: Notifications::post("Play_blue"); break;
        case 3: Notifications::post("Play_yellow"); break;
        default: break;  // the green item has no notice
    }
}

void mainscript::StopEffect() {
    Notifications::post("stopAll");
}

}  // namespace gb
