// The wheel's spin: the draw of the winning slice, the turn with its easing, the settling turn, the pointer pushed
// by the knots and its elastic return, and the reward step.

#include <cmath>

#include "daily/wheel/form_lucky_wheel.h"
#include "daily/wheel/mini_game_controller.h"
#include "daily/wheel/prize_wheel.h"
#include "daily/wheel/prize_wheel_math.h"
#include "daily/wheel/prize_wheel_reward.h"
#include "daily/wheel/ui_lucky_wheel_reward.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/system/random.h"

namespace gb {

using namespace wheel_math;

namespace {
constexpr float kSnapDegrees = 0.5f;
constexpr float kSettleSeconds = 2;
constexpr float kSettleCentre = 1;
constexpr float kSoundDelay = 0.5f;
constexpr float kPopupSeconds = 2;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kShortestElastic = 0.01f;
}  // namespace

float PrizeWheel::now() const {
    return static_cast<float>(Time::time);
}

float PrizeWheel::wheel_angle() const {
    return wheel ? wrap360(wheel->local_rotation()) : 0;
}

// Turns the knot with the disc into the space of the pointer's position, taking the disc's centre
// as the origin of that space.
glm::vec2 PrizeWheel::knot_position(const Object& knot) const {
    return rotate(wheel ? wheel->local_rotation() : 0, glm::vec2(knot.local_position()));
}

void PrizeWheel::StartSpinning() {
    mForceReward = -1;
    TryPlayingRound();
}

void PrizeWheel::StartSpinning(int forceReward) {
    mForceReward = forceReward;
    TryPlayingRound();
}

void PrizeWheel::StartRound() {
    const size_t last = static_cast<size_t>(std::max(idResult, 0));
    if (last < mRewards.size()) mRewards[last]->Execute2(*this, nullptr);
    if (onStartSpinning) onStartSpinning();
    float angle = 0;
    // The draw writes the won index over the forced one. DoPlay takes it by value, so the reset to
    // -1 below frees the next round without touching this one.
    GetRandomElement(mForceReward, angle);
    start_routine(DoPlay(mForceReward, angle));
    mForceReward = -1;
}

// Takes each weight off a random number until it falls below 0, adding up the arcs passed in
// Angle. Weights 1, 1 and 2 with a random value of 0.4 give 1.6, then 0.6, then -0.4: slice 1,
// which begins at -45 + 90 = 45 degrees.
void PrizeWheel::GetRandomElement(int& ElementIdx, float& Angle) {
    const int forced = ElementIdx;
    ElementIdx = 0;
    float total = 0;
    for (const Ref<MiniGame_Reward>& reward : mRewards) total += reward->Probability;
    // total + 1 stays above 0 through all the weights, so a forced spin can stop the walk only at
    // the forced index.
    float r = forced >= 0 ? total + 1 : total * Random::value();
    Angle = rotateSelector ? static_cast<float>(selectorDirection) * 90 + (anchorSelectorToCenter ? 180 : 0) : 0;
    if (mRewards.empty()) return;
    Angle -= SliceArc(0) / 2;
    for (size_t i = 0; i < mRewards.size(); ++i) {
        const float arc = SliceArc(i);
        r -= mRewards[i]->Probability;
        if (r < 0 || static_cast<int>(i) == forced) {
            // The settling turn can take back up to this angle, so it is added first to keep the
            // disc from slipping into the slice before. The random share, 0.2 to 0.8 of what is
            // left, stays clear of both edges.
            Angle += mWheelMaxAngleForKnot;
            Angle += centerOnElement ? arc / 2
                                     : (arc - elementsSpread - mWheelMaxAngleForKnot) *
                                           std::min(1.0f, 0.2f + 0.6f * Random::value());
            ElementIdx = static_cast<int>(i);
            return;
        }
        Angle += arc;
    }
}

Routine PrizeWheel::DoPlay(int TargetElementIdx, float ElementAngle) {
    if (mIsPlaying) co_return;
    mIsPlaying = true;
    float InitialAngle = rotateSelector && selector ? -wrap360(selector->local_rotation()) : wheel_angle();
    float d = wrap360(ElementAngle - InitialAngle);
    if (d > 180) d -= 360;
    // With d from 0 up to 360 the turn always goes the same way. From 300 to a target of 90, d is
    // 150; a draw of 2.3 cycles is rounded up to 3, and the total of 150 + 1080 = 1230 still ends
    // on 90.
    if (d < 0) d += 360;
    float TotalRotation = d + 360 * std::ceil(Random::range(rotationMinCycles, rotationMaxCycles));
    float TotalTime = Random::range(rotationMinTime, rotationMaxTime);
    float InitialTime = now();
    bool rotateback = false;
    float centre = speedUpTime;
    int currentKnot = -1;
    while (true) {
        if (!mIsPlaying) co_return;  // stopped: no finish, no reward
        bool turned = UpdateRotation(InitialAngle, TotalRotation, InitialTime, TotalTime, centre);
        if (turned && !rotateback && selector && !mKnots.empty()) {
            rotateback = true;
            // The pointer's deflection decides how far the wheel settles back under it.
            const glm::vec2 p = selector_position();
            const glm::vec2 down = rotate(selector->local_rotation(), {0, -1});
            const float A = angle_between(-p, down);
            InitialAngle = ElementAngle;
            // The disc goes back in proportion to the pointer's lean: 40 degrees out of a greatest
            // 80, with mWheelMaxAngleForKnot at 16, gives -8.
            TotalRotation =
                mSelectorMaxAngle > 0 ? -(mWheelMaxAngleForKnot * std::clamp(A / mSelectorMaxAngle, 0.0f, 1.0f)) : 0;
            TotalTime = kSettleSeconds;
            InitialTime = now();
            centre = kSettleCentre;
            turned = false;
        }
        const bool settled = UpdateSelector(currentKnot, rotateback);
        for (size_t i = 0; i < mRewards.size(); ++i)
            if (PrizeWheel_Reward* element = slice(i)) element->SpinningUpdate();
        // The settling ends with its turn, or earlier once the pointer rests. Without a pointer or
        // knots the main turn itself ends the loop.
        if (turned || (rotateback && settled)) break;
        co_await next_frame();
    }
    mIsPlaying = false;
    if (onFinishSpinning) onFinishSpinning(TargetElementIdx);
    if (timeCollectReward >= 0) {
        if (timeCollectReward > 0) co_await seconds(timeCollectReward);
        if (static_cast<size_t>(TargetElementIdx) < mRewards.size())
            mRewards[static_cast<size_t>(TargetElementIdx)]->Execute(*this, nullptr);
        idResult = TargetElementIdx;
        // Runs as its own routine, so the next-round step does not wait for the prize popup to
        // close.
        start_routine(LuckyReward(TargetElementIdx));
    }
    if (timeNewRound >= 0 && _Controller) {
        if (timeNewRound > 0) co_await seconds(timeNewRound);
        _Controller->OnReadyForNextRound();
    }
}

// c is the speed-up's share of the time and also of the angle, so the two curves meet at t = c,
// and at the same speed. A turn of 4 seconds with 0.2 of speed-up and friction 5 has c = 0.05 and
// covers about 96% of its angle in half the time.
bool PrizeWheel::UpdateRotation(float initialAngle, float totalRotation, float initialTime, float totalTime,
                                float speedUpTime_) {
    const float c = speedUpTime_ / totalTime;
    const float t = std::clamp((now() - initialTime) / totalTime, 0.0f, 1.0f);
    float f = t < c ? c * std::pow(t / c, friction) : c + (1 - c) * (1 - std::pow(1 - (t - c) / (1 - c), friction));
    float angle = initialAngle + f * totalRotation;
    // The easing creeps toward its end, so the last half degree is jumped and f becomes exactly 1.
    if (std::abs(angle - (initialAngle + totalRotation)) <= kSnapDegrees) {
        angle = initialAngle + totalRotation;
        f = 1;
    }
    if (rotateSelector && selector) {
        if (anchorSelectorToCenter) {
            selector->set_rotation(-angle);
        } else {
            const float R = glm::length(selector_position());
            selector->set_local_position(rotate(-angle, {0, R}));
        }
    } else if (wheel) {
        wheel->set_local_rotation(angle);
    }
    return f >= 1;
}

bool PrizeWheel::UpdateSelector(int& currentKnot, bool rotateback) {
    if (!selector || mKnots.empty() || anchorSelectorToCenter) return true;
    const glm::vec2 p = selector_position();
    const float L = selector_length(), W = selector_side();
    int touching = -1;
    glm::vec2 touchAt{0};
    float touchHalf = 0;
    for (size_t i = 0; i < mKnots.size() && touching < 0; ++i) {
        const glm::vec2 kp = knot_position(*mKnots[i]);
        const float k = knot_half_diagonal(*mKnots[i]);
        // In the main turn the disc goes counter-clockwise, so knots arrive from the pointer's
        // clockwise side, where this product is negative; one farther off than both half-widths
        // does not touch yet. Once past, a knot keeps pushing until it is out of the tip's reach.
        if (glm::dot(travel(kp), p) <= -(W + k)) continue;
        if (glm::length(p - kp) <= L + k) {
            touching = static_cast<int>(i);
            touchAt = kp;
            touchHalf = k;
        }
    }
    if (touching >= 0 && touching != currentKnot && !rotateback && VariableSystem::isSound && playKnotSound) {
        const char* clip = soundsKnotCollision.empty() ? nullptr
                                                       : soundsKnotCollision[static_cast<size_t>(Random::range(
                                                             0, static_cast<int>(soundsKnotCollision.size())))];
        playKnotSound(clip, Random::range(soundKnotCollisionMinVolume, soundKnotCollisionMaxVolume));
    }
    // The backward turn can bring a knot that has already passed to the pointer again; only the
    // knot held at the stop may go on pushing.
    if (rotateback && touching >= 0 && touching != currentKnot)
        touching = -1;
    else
        currentKnot = touching;
    float angle = 0;
    bool rested = false;
    if (touching >= 0) {
        // Aims beyond the knot by both half-widths, so that the pointer's side, not its middle
        // line, lies against the knot.
        const glm::vec2 T = touchAt + travel(touchAt - p) * (W + touchHalf);
        angle = angle_between(T - p, {0, -1});
        if ((T - p).x < 0) angle = -angle;
        // Restarted on each frame of contact, so that the return begins from the angle at which
        // the knot lets go.
        mSelectorElasticStartTime = now();
        mSelectorElasticStartAngle = angle;
    } else {
        // At rest the pointer aims at the disc's centre: from (R, 0) that is -90, the same angle
        // ApplyLayout gives it.
        float rest = angle_between(-p, {0, -1});
        if (-p.x < 0) rest = -rest;
        if (selectorElasticDuration <= 0) selectorElasticDuration = kShortestElastic;
        const float t = std::clamp((now() - mSelectorElasticStartTime) / selectorElasticDuration, 0.0f, 1.0f);
        angle = t == 0   ? mSelectorElasticStartAngle
                : t == 1 ? rest
                         : GetElasticOut(t, mSelectorElasticStartAngle, rest, selectorElasticAmplitud,
                                         selectorElasticPeriod);
        rested = t >= 1;
    }
    selector->set_rotation(angle);
    return rested;
}

// Swings around the end value with a sine that fades by 2^(-10t). The shift s makes t = 0 yield a:
// with amplitude c and a quarter period the sine is -1, and -c + c + a = a. c is the shorter way
// round, so going from 270 to -90 moves nothing.
float PrizeWheel::GetElasticOut(float t, float a, float b, float amplitude, float period) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    const float c = delta_angle(a, b) == -180 ? 180 : delta_angle(a, b);
    if (period == 0) period = kDefaultPeriod;
    float s = 0;
    if (amplitude == 0 || amplitude < std::abs(c)) {
        amplitude = c;
        s = period / 4;
    } else {
        s = period / (2 * std::numbers::pi_v<float>)*std::asin(c / amplitude);
    }
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period) + c + a;
}

int PrizeWheel::SliceUnderSelector() const {
    if (mRewards.empty()) return -1;
    // The pointer stands at 0 on the wheel; slice i covers [start_i, start_i + arc_i) of the wheel's angle.
    float at = wrap360(wheel_angle() + SliceArc(0) / 2);
    // Walks the arcs as the draw does: with arcs of 90, 90 and 180 and the disc at 90, the start
    // of 135 leaves 45 after slice 0, which lies in slice 1.
    for (size_t i = 0; i < mRewards.size(); ++i) {
        const float arc = SliceArc(i);
        if (at < arc) return static_cast<int>(i);
        at -= arc;
    }
    return static_cast<int>(mRewards.size()) - 1;
}

Routine PrizeWheel::LuckyReward(int id) {
    // Lowered before the popup and its waits, so that the controller accepts a new round while the
    // prize still shows.
    if (_Controller) _Controller->spinning = false;
    MapController* map = MapController::instance.get();
    const bool normal = myParent && myParent->isNormal;
    FormLuckyWheel* owner = map ? (normal ? map->formLuckyWheelNormal : map->formLuckyWheelVideo).get() : nullptr;
    if (!owner) owner = myParent.get();  // a wheel outside the map pays through its own popup
    if (owner) owner->LuckyWheelResult(id);
    const size_t i = static_cast<size_t>(std::max(id, 0));
    if (UILuckyWheelReward)
        UILuckyWheelReward->Init(i < arrIcon.size() ? arrIcon[i] : nullptr,
                                 i < arrNumberItem.size() ? arrNumberItem[i] : std::string());
    co_await seconds(kSoundDelay);
    if (UILuckyWheelReward) UILuckyWheelReward->SecondsPlay();
    co_await seconds(kPopupSeconds);
    if (UILuckyWheelReward) UILuckyWheelReward->Close();
}

// The spin's and the reward step's routines die with the wheel: a wheel hidden while it turns or pays ends its round,
// so that it may spin again and its popup may close, and leaves no prize popup open.
void PrizeWheel::on_disable() {
    mIsPlaying = false;
    if (_Controller) _Controller->spinning = false;
    if (UILuckyWheelReward) UILuckyWheelReward->Close();
}

}  // namespace gb
