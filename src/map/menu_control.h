#pragma once
// The menu scene's controller.

#include "platform/core/component.h"

namespace gb {

class MenuControl : public Component {
public:
    // The menu scene's controller; empty in every other scene.
    // TODO: the map branch fills this in.
    static inline Ref<MenuControl> instance;
};

}  // namespace gb
