#pragma once
// The aim line's owner: the main line and the two side lines of a split shot, shown only while one is loaded.

#include <array>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class DrawLine;
class Char_controller;

class HowToDrawLine : public Component {
public:
    static constexpr float kSideAngle = 33;     // degrees either side of the aim
    static constexpr float kSideOffset = 0.8f;  // world units along the aim where the side paths begin

    static inline Ref<HowToDrawLine> Instance;
    Ref<DrawLine> drawLine;
    std::array<Ref<DrawLine>, 2> twoDrawLines;
    bool multi_ball = false;  // the split shot is on
    bool shooted = false;
    Ref<Object> Mesh;
    Ref<Char_controller> characterController;
    double distance = 0;
    float extra_time = 0;

    // Follows the loaded bubble: the side lines show exactly while it makes a split shot.
    void InitialShoot();

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;
};

}  // namespace gb
