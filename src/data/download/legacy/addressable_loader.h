#pragma once
// Counts the downloadable assets that carry a label; nothing in the game asks for it.

#include <string>

#include "platform/core/routine.h"

namespace gb {

class AddressableLoader {
public:
    // A routine to run on a component: logs how many assets carry the label. The content here is labelled by its
    // folder ("music" carries every tune).
    static Routine LoadAssetsReference(std::string label);
};

}  // namespace gb
