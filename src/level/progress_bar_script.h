#pragma once
// The score bar of the level, with its star markers.

#include "platform/core/component.h"

namespace gb {

class ProgressBarScript : public Component {
public:
    // TODO: the score-and-stars step of level play fills this in.
    static inline Ref<ProgressBarScript> Instance;
    void SetPositionStar() {}
};

}  // namespace gb
