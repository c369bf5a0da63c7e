#pragma once
// The island download popup of the map: the progress of the island pictures' first download.

#include "platform/core/component.h"

namespace gb {

// TODO: island fills this in (a form, with its bar, percent text and cancel confirmation).
class UIYourIslandLoadData : public Component {
public:
    // Shows loaded x 100 / count per cent.
    virtual void LoadData(int loaded) { (void)loaded; }
    // Enters the island scene a second later, unless the cancel confirmation shows.
    virtual void LoadSceneYourIsland() {}
    // Opens the download popup; its end calls MapController::LoadYourIsland with the result.
    virtual void Init() {}
};

}  // namespace gb
