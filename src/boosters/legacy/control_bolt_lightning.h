#pragma once
// Lightning from one point to bubbles of the board: five bolts that each strike a bubble picked at random, or one bolt
// along a given path. The controller's first child holds the glow, whose own first child plays "anim_lightning".
// Nothing in the level calls it; the latest controller created is `main`.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class Animator;
class SplineLightning;
class ball;

class ControlBoltLightning : public Component {
public:
    Ref<SplineLightning> splineScript1, splineScript2, splineScript3, splineScript4, splineScript5;
    Ref<Animator> objWhite;  // not read
    static Ref<ControlBoltLightning> main;

    void ControlLightningAll(const std::vector<Ref<ball>>& list);
    // go is not used; the path gets the controller itself at its end.
    void ControlLightningObject(std::vector<Ref<Object>> path, Ref<Object> go);
    void DeActiveLightningAll();
    void DeActiveLightningWizard();
    void finish_lightning();

protected:
    void awake() override;

private:
    std::vector<SplineLightning*> splines() const;
};

}  // namespace gb
