// The wheel's set-up: the slices around the disc by their arcs, the pointer on its side, the knots evenly spaced
// from the first slice's leading edge, and the pointer's geometry against the knots.

#include <cmath>

#include "daily/wheel/prize_wheel.h"
#include "daily/wheel/prize_wheel_math.h"
#include "daily/wheel/prize_wheel_reward.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace gb {

using namespace wheel_math;

// Angle grows clockwise, hence the minus signs. With eight slices of 45 degrees, no spread and the
// pointer on top, slice 0 gets Angle -22.5: its object turns to 22.5 and moves out by
// elementsOffset along 22.5 - 22.5 = 0, its middle line, straight up.
void PrizeWheel_Reward::ApplyLayout(float Angle, float SliceSize, PrizeWheel& wheel) {
    const float d = static_cast<float>(wheel.selectorDirection) * 90;
    object().set_local_rotation(-Angle - d);
    const glm::vec2 at = rotate(-Angle - d - SliceSize / 2, {0, wheel.elementsOffset});
    object().set_local_position(at);
    if (_OnBackgroundSetFillAmount) _OnBackgroundSetFillAmount(SliceSize / 360);
    if (_Separator) {
        _Separator->set_local_rotation(-Angle - d);
        _Separator->set_local_position(at);
    }
    if (_Content) {
        const float r = glm::length(glm::vec2(_Content->local_position()));
        _Content->set_local_position(rotate(-SliceSize / 2, {0, r}));
        // A turning content stands upright once its slice is under the pointer, on whichever side
        // that is: without spread, the slice's -Angle - d plus d - SliceSize / 2 is 0 for slice 0
        // at rest. Angle + d instead cancels the slice's own turn.
        _Content->set_local_rotation(_RotateContent ? d - SliceSize / 2 : Angle + d);
    }
}

void PrizeWheel_Reward::SpinningUpdate() {
    // Sets the absolute rotation, not the one relative to the slice, so it has to run after the
    // disc has turned in the frame.
    if (!_RotateContent && _Content) _Content->set_rotation(0);
}

void PrizeWheel_Reward::CenterAnchors(Object& element) {
    auto* rect = element.get<RectTransform>();
    if (!rect) return;
    const glm::vec3 at = element.local_position();
    const glm::vec2 size = rect->size();
    rect->set({.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .pivot = rect->pivot(), .size = size});
    element.set_local_position(at);
}

PrizeWheel_Reward* PrizeWheel::slice(size_t i) const {
    return i < mRewards.size() ? dynamic_cast<PrizeWheel_Reward*>(mRewards[i].get()) : nullptr;
}

// Weights 1, 1 and 2 give 90, 90 and 180 degrees; an equal distribution gives 120 each, while the
// draw still goes by weight. Callers test for an empty list first, as the equal share divides by
// the count.
float PrizeWheel::SliceArc(size_t i) const {
    float total = 0;
    for (const Ref<MiniGame_Reward>& reward : mRewards) total += reward->Probability;
    if (elementsEqualDistribution) return 360.0f / static_cast<float>(mRewards.size());
    return i < mRewards.size() && total > 0 ? mRewards[i]->Probability * 360 / total : 0;
}

void PrizeWheel::FilterRewards() {
    std::erase_if(mRewards, [](const Ref<MiniGame_Reward>& reward) { return !reward->object().active_in_hierarchy(); });
}

void PrizeWheel::ApplyLayout() {
    mForceReward = -1;
    MiniGame::ApplyLayout();
    if (wheel) wheel->set_local_rotation(0);
    // Starting half an arc back centres slice 0 on the pointer at disc angle 0; GetRandomElement
    // and SliceUnderSelector count from the same edge.
    float start = mRewards.empty() ? 0 : -SliceArc(0) / 2;
    const float StartAngle = start;
    for (size_t i = 0; i < mRewards.size(); ++i) {
        const float arc = SliceArc(i);
        if (PrizeWheel_Reward* element = slice(i)) {
            if (element->_Separator) element->_Separator->set_active(true);
            // The spread narrows the slice but not the step to the next one, so it stays as a gap.
            element->ApplyLayout(start, arc - elementsSpread, *this);
        }
        start += arc;
    }
    if (selector) {
        const float a = static_cast<float>(selectorDirection) * 90;
        if (anchorSelectorToCenter) {
            selector->set_local_rotation(180 - a);
            selector->set_local_position(glm::vec2(0));
        } else {
            const float R = glm::length(selector_position());
            selector->set_local_rotation(-a);
            selector->set_local_position(rotate(-a, {0, R}));
        }
        // A start this far in the past makes the elastic return count as finished, so the pointer
        // begins at rest.
        mSelectorElasticStartTime = -1000;
        mSelectorElasticStartAngle = wrap360(selector->local_rotation());
    }
    ApplyLayout_Knots(StartAngle);
    // Has to come last, because it measures from the placed pointer and the collected knots.
    GetSelectorAngles();
}

void PrizeWheel::ApplyLayout_Knots(float StartAngle) {
    mKnots.clear();
    if (!knots) return;
    for (Object* child : knots->children())
        if (child->active_in_hierarchy()) mKnots.emplace_back(*child);
    const float n = static_cast<float>(mKnots.size());
    for (size_t i = 0; i < mKnots.size(); ++i) {
        const float g = knotsOffset + StartAngle - 360 * static_cast<float>(i) / n;
        const float r = glm::length(glm::vec2(mKnots[i]->local_position()));
        mKnots[i]->set_local_rotation(g);
        mKnots[i]->set_local_position(rotate(g, {0, r}));
    }
}

// Finds where the circle of the knots crosses the circle drawn by the pointer's tip, the point
// where a knot lets the pointer go. With R 100, K 90 and L 20, y is 17700 / 200 = 88.5 and x about
// 16.4, so the pointer leans about 54.9 degrees there. W and k widen both angles by the thickness
// of pointer and knot. When the angles stay 0, the disc does not settle back after a spin.
void PrizeWheel::GetSelectorAngles() {
    const float R = selector ? glm::length(selector_position()) : 0;
    mSelectorMaxAngle = mWheelMaxAngleForKnot = 0;
    if (mKnots.empty() || R <= 0 || anchorSelectorToCenter) return;
    const float K = glm::length(glm::vec2(mKnots[0]->local_position()));
    const float L = selector_length();
    const float W = selector_side();
    const float k = knot_half_diagonal(*mKnots[0]);
    const float y = (R * R + K * K - L * L) / (2 * R);
    const float x = std::sqrt(std::abs(K * K - y * y));
    mSelectorMaxAngle = angle_between({x, y - R}, {0, -R}) + degrees(std::atan((k + W) / L));
    mWheelMaxAngleForKnot = degrees(std::atan((x + W + k) / K));
}

glm::vec2 PrizeWheel::selector_position() const {
    return selector ? glm::vec2(selector->local_position()) : glm::vec2(0);
}

float PrizeWheel::selector_length() const {
    const auto* rect = selector ? selector->get<RectTransform>() : nullptr;
    return rect ? rect->size().y * rect->pivot().y : 0;
}

float PrizeWheel::selector_side() const {
    const auto* rect = selector ? selector->get<RectTransform>() : nullptr;
    return rect ? rect->size().x * (1 - rect->pivot().x) : 0;
}

float PrizeWheel::knot_half_diagonal(const Object& knot) {
    const auto* rect = knot.get<RectTransform>();
    return rect ? glm::length(rect->size() / 2.0f) : 0;
}

}  // namespace gb
