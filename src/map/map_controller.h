#pragma once
// The map scene's controller.

#include "island/ui_your_island_load_data.h"
#include "platform/core/component.h"

namespace gb {

class FormMission;

class MapController : public Component {
public:
    // The map scene's controller, registered by the first one created; empty in every other scene.
    // TODO: the map branch fills this in.
    static inline Ref<MapController> instance;
    // The island download popup of the map; may be unset.
    Ref<UIYourIslandLoadData> uiYourIslandLoadData;
    // The full-screen loading cover; may be unset. Shown, it covers the screen until the next scene is shown.
    // TODO: the map branch fills this in.
    Ref<Object> objLoading;
    // The missions and achievements screen of the map; may be unset.
    // TODO: the map branch fills this in.
    Ref<FormMission> formMission;
};

}  // namespace gb
