#pragma once
// The in-level top bar: the lit star markers and the pause button. Two may exist; the level controller picks the one
// for the screen shape.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class UITopBar : public Component {
public:
    static constexpr int kMostStars = 4;
    std::vector<Ref<Object>> lstStarOn;
    Ref<Object> objButtonPause;

    // Lights the first n markers (n clamped to 0..4).
    virtual void SetStar(int numberStar);
    // The score bar places its star markers; the width is not needed.
    virtual void SetLocalPosition(float width);

protected:
    void start() override;
};

}  // namespace gb
