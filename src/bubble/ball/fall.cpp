// Detachment and fall: the walk that tells whether a bubble still hangs from the top, the fall of a detached
// bubble, the fall-out of one that stays in place, and the win's send-off of the shooter bubbles left over.
#include <algorithm>
#include <array>
#include <string_view>

#include <glm/geometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/box.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/system/random.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr float kHangReach = 0.5f;  // a bubble this close under the top border hangs from it
constexpr float kLinkReach = 0.9f;  // neighbours farther apart do not hold each other
constexpr glm::vec2 kFallPush{0, -100};
constexpr float kWinRise = 10;
constexpr int kWinBonus = 500;
constexpr int kTargetFallOutPoints = 1000;
constexpr std::array<std::string_view, 7> kCloudTags = {
    "cloud", "balloon_yellow", "balloon_red", "balloon_violet", "balloon_pink", "balloon_blue", "balloon_green"};

// The cell is emptied only while it still names this bubble. A cell that another bubble has since
// taken keeps its occupant.
void free_cell(ball& b) {
    if (Box* cell = b.mesh ? b.mesh->get<Box>() : nullptr; cell && cell->Busy().get() == &b.object()) cell->Busy({});
}

// Hands the walked group to controlArray, where later walks stop as soon as they touch one of its
// bubbles. The group is then emptied, because a true result of checkNearestBall comes with an
// empty list.
void merge_attached(mainscript& level, std::vector<Ref<Object>>& b) {
    ball::addFrom(b, level.controlArray);
    b.clear();
}

// Takes the bubble off the board. Clearing setTarget stops the steering in fixed_update, and the
// falling layer hides the bubble from neighbour walks and from HasAimLock. The tag of its kind is
// overwritten here, so whatever depends on that tag has to be read before this call.
void loosen(ball& b) {
    b.setTarget = false;
    b.object().set_parent(nullptr);
    b.object().set_layer(ball_rules::kFalling);
    b.object().set_tag("Ball");
}

void solid_circle(ball& b) {
    if (auto* circle = b.get<CircleCollider>()) {
        circle->set_enabled(true);
        circle->set_trigger(false);
    }
}
}  // namespace

bool ball::CheckTagCloud() const {
    return std::ranges::find(kCloudTags, std::string_view(object().tag())) != kCloudTags.end();
}

// Depth-first walk over touching bubbles. It returns true, with b emptied, as soon as one of them
// proves attached. It returns false with the bubbles walked so far left in b, so a false result
// for the first bubble leaves its whole detached group there.
bool ball::checkNearestBall(std::vector<Ref<Object>>& b) {
    auto* level = mainscript::Instance.get();
    if (!level) return false;
    const Object* top = level->TopBorder.get();
    // With the border at height 5 a bubble at 4.6 hangs, since 0.4 is within 0.5, and one at 4.4
    // does not. A bubble above the border gives a negative difference and hangs too.
    if (top && top->position().y - object().position().y <= kHangReach) {
        merge_attached(*level, b);
        return true;
    }
    // A group holding both a cloud or balloon and a colour bubble counts as attached.
    bool& own = CheckTagCloud() ? level->existCloudball : level->existColorball;
    // The two flags live in the level and this walk only sets them. A walk that begins on a cloud
    // sets existCloudball; the first colour bubble it reaches then finds that flag on and ends the
    // walk as attached. Flags left on from an earlier walk would have the same effect.
    const bool other = CheckTagCloud() ? level->existColorball : level->existCloudball;
    own = true;
    if (other) {
        merge_attached(*level, b);
        return true;
    }
    // Meeting a known attached bubble settles the question, but the bubbles walked on the way are
    // dropped, not recorded in controlArray.
    if (findInArray(level->controlArray, &object())) {
        b.clear();
        return true;
    }
    // The bubble joins the group before its neighbours are visited. They find it in b and do not
    // walk back, which is what ends the recursion on a ring of bubbles.
    b.emplace_back(&object());
    // The loop runs over a copy, so a change to nearBalls during the recursion cannot upset it.
    const auto neighbours = nearBalls;
    for (const Ref<Object>& n : neighbours) {
        if (!n || n->layer() != ball_rules::kSettled) continue;
        if (findInArray(level->controlArray, n.get())) {
            b.clear();
            return true;
        }
        // A distance of 0 is refused, which leaves out the bubble itself should it stand in its
        // own list.
        const float d = distance(object(), *n);
        ball* next = n->get<ball>();
        if (next && d > 0 && d <= kLinkReach && !findInArray(b, n.get()) && next->checkNearestBall(b)) return true;
    }
    return false;
}

// Counts baby_save down by one per call. Only the call that finds it at 1 gives shooting back:
// from 3, the third call does. Later calls take the count below zero and unlock nothing.
void ball::ResetTarget() {
    auto* level = mainscript::Instance.get();
    if (!level) return;
    if (level->baby_save-- == 1) {
        level->canShoot = true;
        level->nextShoot = true;
        log::debug("NextShoot In ResetTarget -----------> ");
    }
    if (object().layer() == ball_rules::kFalling) Object::destroy(object());
}

void ball::StartFall(bool soundlimit, float time_explore) {
    (void)soundlimit;
    // A balloon leaves its cell and the board but gets no body, no push and no IEExplodeFall. It
    // returns before isStartFall is set.
    if (CheckBalloon()) {
        set_enabled(false);
        free_cell(*this);
        loosen(*this);
        return;
    }
    if (isStartFall) return;
    isStartFall = true;
    set_enabled(false);
    free_cell(*this);
    if (isTarget && !isIncreaseTarget) ball_rules::free_target(*this);
    loosen(*this);
    // Only a bubble without a body gets one here, together with the downward push and a random
    // sideways speed. A body that is already present keeps its settings and motion.
    if (!get<Rigidbody>()) {
        auto& body = object().add<Rigidbody>(Rigidbody::Options{.gravity_scale = 1, .freeze_rotation = true});
        rigid2D = body;
        body.add_force(kFallPush);
        body.set_velocity(body.velocity() + glm::vec2(static_cast<float>(Random::range(-2, 5)), 0));
    }
    solid_circle(*this);
    start_routine(IEExplodeFall(time_explore, false));
}

// Both branches wait before the loop, so the listeners hear of the fall only after StartFall has
// finished its own work.
Routine ball::IEExplodeFall(float time, bool soundlimit) {
    (void)soundlimit;
    if (isTarget)
        co_await end_of_frame();
    else
        co_await next_frame();
    for (auto* listener : object().get_all<BallFallListener>()) listener->DestroyBall(time);
}

// Unlike StartFall, this keeps the bubble's cell, parent, layer and tag, and adds no body. The
// random delay of 0.8 to 1 second is used only for bubbles that are not targets.
void ball::StartFallOut(bool soundlimit) {
    if (isStartFallOut) return;
    isStartFallOut = true;
    if (isTarget) {
        if (!isIncreaseTarget) {
            log::debug("name: {}---in StartFallout", object().name());
            ball_rules::save_target(*this);
        }
        ball_rules::play_clip(&SoundBase::targetFree);
    }
    setTarget = false;
    start_routine(IEExplodeFallOut(Random::range(0.8f, 1.0f), soundlimit));
}

Routine ball::IEExplodeFallOut(float time, bool soundlimit) {
    auto* level = mainscript::Instance.get();
    if (isTarget) {
        co_await end_of_frame();
        if (level) level->PopupScoreforBall(kTargetFallOutPoints, object().position(), true, 2);
    } else {
        co_await seconds(time);
    }
    // An IdFall of 0 ends the routine without effect or fall score. A target has already been paid
    // its 1000 by then, and with a nonzero IdFall it earns score_fall on top.
    if (ballData.IdFall == 0 || !level) co_return;
    level->PopupScoreforBall(ballData.score_fall, object().position(), true, 2);
    log::debug("====================> Fall Out: {}", ballData.IdFall);
    level->explode(ballData.IdFall, object().position(), soundlimit, 1.0f);
}

void ball::pushballUP() {
    // setTarget doubles as the guard here: a bubble already on its way is not pushed or counted
    // against the limit a second time.
    if (setTarget) return;
    setTarget = true;
    startTime = Time::time;
    target = glm::vec3(0);
    after(0.2f, &ball::StartFall_win);
    if (auto* level = mainscript::Instance.get()) level->ChangeLimitCount(-1);
    ball_rules::play_clip(&SoundBase::ball_finish);
    // The rise starts at 10, but while setTarget is on fixed_update lifts slow speeds to 15: 10 /
    // (10 / 15) = 15. StartFall_win ends that after 0.2 seconds, when loosen clears setTarget.
    if (rigid2D) rigid2D->set_velocity({0, kWinRise});
}

void ball::StartFall_win() {
    if (isStartFallWin) return;
    isStartFallWin = true;
    set_enabled(false);
    free_cell(*this);
    if (isTarget) ball_rules::save_target(*this);
    loosen(*this);
    Rigidbody* body = get<Rigidbody>();
    if (!body) {
        log::debug("=================> VÀO ĐÂY");
        body = &object().add<Rigidbody>();
        rigid2D = *body;
    }
    // These settings apply to an existing body as well as a new one, so both kinds of bubble fall
    // alike whatever the body was set to before.
    body->set_type(BodyType::Dynamic);
    body->set_gravity_scale(2);
    body->set_freeze_rotation(true);
    body->set_velocity(body->velocity() + glm::vec2(Random::range(-1.0f, 4.0f), 0));
    solid_circle(*this);
    // From here on the cannon code refuses to fire from this bubble, as Shootingball and
    // IEShootingball both test this flag.
    falling = true;
    after(Random::range(1.3f, 1.5f), &ball::ExplodeFallWin);
}

void ball::ExplodeFallWin() {
    if (auto* level = mainscript::Instance.get()) {
        if (CheckBalloon())
            level->SpawnBalloonDie(object().position(), mainColor);
        else
            level->explode(ballData.IdFall, object().position(), false, 1.0f);
        level->PopupScoreforBall(kWinBonus, object().position(), true, 2);
    }
    // Stands outside the level check, so the bubble is removed even when there is no level to show
    // an effect or pay the bonus.
    Object::destroy(object());
}

// Moves only the first child, the visual, over one second; the bubble itself stays where it is and
// keeps its cell. Targets are left alone, and a bubble without children has nothing to move.
void ball::StartFallByDragon(glm::vec3 end_position, bool soundlimit, float time_explore) {
    (void)soundlimit, (void)time_explore;
    if (isTarget || object().child_count() == 0) return;
    tween::move(object().child(0), end_position, 1.0f, {.ease = Ease::InOutSine});
}

}  // namespace gb
