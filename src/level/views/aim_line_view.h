#pragma once
// The aim line's look beyond what the line places: its dots shrink along the way, from the cannon to where the shot
// will stop, so that the line reads as reaching into the distance.

#include "platform/core/component.h"

namespace gb {

class AimLineTaper : public Component {
public:
    static constexpr float kFarScale = 0.55f;  // the last dot's size against the first's

protected:
    void late_update() override;
};

}  // namespace gb
