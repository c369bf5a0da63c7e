#pragma once
// The map scene's controller.

#include "island/ui_your_island_load_data.h"
#include "platform/core/component.h"

namespace gb {

class MapController : public Component {
public:
    // The map scene's controller, registered by the first one created; empty in every other scene.
    // TODO: the map branch fills this in.
    static inline Ref<MapController> instance;
    // The island download popup of the map; may be unset.
    Ref<UIYourIslandLoadData> uiYourIslandLoadData;
};

}  // namespace gb
