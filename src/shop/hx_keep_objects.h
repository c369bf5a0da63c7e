#pragma once
// Marks the object of the run's services (the hub, the store adapter) to survive every scene load, and gives the
// back key its one game-wide meaning: it quits the game from the menu scene.

#include <functional>

#include "platform/core/component.h"

namespace gb {

class HX_KeepObjects : public Component {
public:
    static constexpr const char* kMenuScene = "menuNew";
    static constexpr const char* kBackKey = "Escape";
    // How the application quits; the window's owner sets it. Unset, the key only writes its trace.
    static inline std::function<void()> quitApplication;

protected:
    void awake() override;
    void update() override;
};

}  // namespace gb
