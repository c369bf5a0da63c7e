#pragma once
// The prize wheel: weighted slices laid out around a disc, pegs (knots) between them, and a pointer that the pegs
// push aside with a tick and that swings back elastically. A spin draws the winning slice by weight (or takes a
// forced one), turns the disc there with a two-phase power easing, settles, and pays through its popup. Angles are
// degrees, counter-clockwise; the pointer's and the knots' positions are in the disc's parent's space.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "daily/wheel/mini_game.h"
#include "platform/core/routine.h"

namespace gb {

class FormLuckyWheel;
class Image;
class Text;
class UILuckyWheelReward;
class PrizeWheel_Reward;

enum class eSelectorDirection { top = 0, right = 1, bottom = 2, left = 3 };

class PrizeWheel : public MiniGame {
public:
    Ref<FormLuckyWheel> myParent;
    Ref<Object> selector;
    eSelectorDirection selectorDirection = eSelectorDirection::top;
    bool anchorSelectorToCenter = false;
    float selectorElasticDuration = 1;
    float selectorElasticAmplitud = 0;
    float selectorElasticPeriod = 0;
    Ref<Object> wheel;
    float elementsSpread = 0;
    float elementsOffset = 0;
    bool elementsEqualDistribution = false;
    Ref<Object> knots;
    float knotsOffset = 0;
    std::vector<const char*> soundsKnotCollision;
    float soundKnotCollisionMinVolume = 0.2f, soundKnotCollisionMaxVolume = 1;
    std::function<void(const char*, float)> playKnotSound;
    Ref<gb::UILuckyWheelReward> UILuckyWheelReward;
    std::vector<const char*> arrIcon;        // the prize popup's icon, by slice
    std::vector<std::string> arrNumberItem;  // the prize popup's amount, by slice
    int idResult = 0;
    bool centerOnElement = false;
    bool rotateSelector = false;
    float rotationMinCycles = 2, rotationMaxCycles = 4;
    float rotationMinTime = 3, rotationMaxTime = 4;
    float speedUpTime = 0.2f;
    float friction = 5;
    std::function<void()> onStartSpinning;
    std::function<void(int)> onFinishSpinning;
    float timeCollectReward = 0;  // below 0 the reward step is skipped
    float timeNewRound = 0;       // below 0 the next-round step is skipped
    std::vector<Ref<Object>> mKnots;
    bool mIsPlaying = false;
    float mSelectorMaxAngle = 0;
    float mWheelMaxAngleForKnot = 0;
    float mSelectorElasticStartTime = -1000;
    float mSelectorElasticStartAngle = 0;
    int mForceReward = -1;

    eSelectorDirection SelectorDirection() const { return selectorDirection; }
    void SelectorDirection(eSelectorDirection value) { selectorDirection = value; }
    float ElementsOffset() const { return elementsOffset; }
    void ElementsOffset(float value) { elementsOffset = value; }

    void ApplyLayout() override;
    void FilterRewards() override;
    virtual void ApplyLayout_Knots(float StartAngle);
    void StartRound() override;
    // The free round's entry, and a spin that must stop in slice forceReward.
    void StartSpinning();
    void StartSpinning(int forceReward);
    // ElementIdx comes in as the forced index (-1 for none) and leaves as the won slice.
    void GetRandomElement(int& ElementIdx, float& Angle);
    Routine DoPlay(int TargetElementIdx, float ElementAngle);
    void StopPlay() { mIsPlaying = false; }
    bool UpdateRotation(float initialAngle, float totalRotation, float initialTime, float totalTime, float speedUpTime);
    bool UpdateSelector(int& currentKnot, bool rotateback);
    static float GetElasticOut(float t, float a, float b, float amplitude, float period);
    void GetSelectorAngles();
    Routine LuckyReward(int id);
    // The slice's arc in degrees, as the layout and the draw give it.
    float SliceArc(size_t i) const;
    // The index of the slice under the pointer at the wheel's current angle; -1 without slices.
    int SliceUnderSelector() const;

protected:
    void on_disable() override;

private:
    float now() const;
    float wheel_angle() const;
    glm::vec2 selector_position() const;
    glm::vec2 knot_position(const Object& knot) const;
    float selector_length() const;  // from its pivot to its tip
    float selector_side() const;    // from its pivot to its side edge
    static float knot_half_diagonal(const Object& knot);
    PrizeWheel_Reward* slice(size_t i) const;
};

}  // namespace gb
