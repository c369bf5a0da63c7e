#pragma once
// A light that blinks: after TimeDelay it stays on for TimeOn and off for TimeOff in turn, showing sprOn or sprOff
// on its image at the picture's own size. It starts over each time it is shown.

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class LightAutoOnOff : public Component {
public:
    bool IsOn = true;
    SpriteRef sprOn, sprOff;
    float TimeOn = 0, TimeOff = 0, TimeDelay = 0;  // seconds
    float timeDelay = 0, timeRun = 0;              // left of each

protected:
    void on_enable() override;
    void update() override;

private:
    void show();
};

}  // namespace gb
