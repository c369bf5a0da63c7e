#pragma once
// One slice of a prize wheel: placed around the wheel by its arc, its content (icon and text) kept on the slice's
// middle line, turned with the slice or kept upright.

#include <functional>

#include "daily/wheel/mini_game.h"

namespace gb {

class PrizeWheel;

class PrizeWheel_Reward : public MiniGame_Reward {
public:
    Ref<Object> _Content;
    bool _RotateContent = true;
    Ref<Object> _Separator;
    std::function<void(float)> _OnBackgroundSetFillAmount;  // the slice's arc as a fraction of the circle

    void Show(Object*) override {}
    void Hide() override {}
    // Angle: the slice's leading edge, degrees; SliceSize: its arc less the wheel's spread.
    virtual void ApplyLayout(float Angle, float SliceSize, PrizeWheel& wheel);
    // Each frame of a spin: an upright content stays upright.
    virtual void SpinningUpdate();
    // Anchors a rectangle at its centre, keeping its place and size.
    static void CenterAnchors(Object& element);
};

}  // namespace gb
