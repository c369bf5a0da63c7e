#pragma once
// A bubble of the menu that changes colour by itself: a second after it starts, and then every `timeChange`
// seconds, it shows one of `lstSprBalls` at random.

#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;

class RandomBallInMenu : public Component {
public:
    static constexpr float kFirstChange = 1;

    std::vector<SpriteRef> lstSprBalls;
    std::vector<int> lstRd;  // kept from the scene; the choice is over lstSprBalls alone
    Ref<Image> imgBall;
    int timeChange = 3;

    // The sprite index for a draw in [0, 1); -1 without sprites.
    static int PickIndex(float draw, size_t count);
    void ChangeBall();

protected:
    void start() override;
};

}  // namespace gb
