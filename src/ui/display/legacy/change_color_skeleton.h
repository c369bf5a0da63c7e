#pragma once
// A skeleton's colour flash (a hit: the flash colour and white in turn for a while) and its alpha pulse (between
// valueHide and valueShow for a while, then settling on an end value). Works on the object's tint, so on world and
// interface skeletons alike. Scene events start them.

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/color.h"

namespace gb {

class ChangeColorSkeleton : public Component {
public:
    Color colorAuto = Color::white();
    float speedAutoChangeColor = 5;  // hundredths of a second per half of a flash
    float SpeedHideShow = 40;        // share of the gap closed per second
    float valueHide = 0.3f, valueShow = 0.7f;
    float TimeChangeColor = 0, TimeHideShow = 0;  // seconds left
    float valueEndHideShow = 0;
    bool IsChange = false, IsHideShow = false;
    bool IsHide = false;  // the pulse heads down

    virtual void AutoHideShow(float seconds, float end_alpha);
    virtual void SetSkeletonAlpha(float value);
    virtual void HideShow(float target, float speed);
    virtual void EndHideShow();
    virtual void StartAutoSetColor(float seconds);
    virtual void SetHitColor();
    virtual void EndAutoSetColor();
    virtual void SetColor(Color color);
    virtual void SetColor(float r, float g, float b, float a);
    virtual void SetDefaultColor();

protected:
    void update() override;

private:
    float alpha() const;
    Routine IEAutoColor();
    void step_pulse();
};

}  // namespace gb
