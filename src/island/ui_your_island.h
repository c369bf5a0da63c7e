#pragma once
// The island entry of the map and its first-visit tutorial panel.

#include "platform/core/component.h"

namespace gb {

class UITutorialYourIsland : public Component {
public:
    // TODO: island fills this in: the panel is open on the map.
    bool isOpened = false;
};

class UIYourIsland : public Component {
public:
    // TODO: island fills this in.
    Ref<UITutorialYourIsland> uiTutorialYourIsland;
    // Sets up the entry button for the player's level and first visit.
    // TODO: filled in by its owner.
    void Init() {}
};

}  // namespace gb
