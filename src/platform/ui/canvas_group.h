#pragma once
// Settings for a whole subtree of the interface: its opacity, whether its controls answer, and whether it takes
// the pointer at all. Groups multiply down the tree unless one ignores those above it.

#include "platform/core/component.h"

namespace gb {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
    bool ignore_parent_groups = false;
};

}  // namespace gb
