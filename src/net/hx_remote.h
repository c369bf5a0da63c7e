#pragma once
// The remote settings of the live game: values the server may tune, with their defaults.

#include "platform/core/component.h"

namespace gb {

class HX_Remote : public Component {
public:
    // TODO: remote config fills this in.
    static inline Ref<HX_Remote> current;
    // The range of levels from which a rating prompt with coins is drawn.
    int minLevelToRate = 100;
    int maxLevelToRate = 200;
};

}  // namespace gb
