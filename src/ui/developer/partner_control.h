#pragma once
// A kept object, one a run, with a third developer switch: after exactly seven taps of its entry point, applying
// it turns its own developer mode on, shows the frame-rate counter and the log viewer, and grants a large sum of
// the older gem currency; applying at any other count turns them off. The tap count is never reset.

#include "platform/core/component.h"

namespace gb {

class FPSDisplay;

class PartnerControl : public Component {
public:
    static constexpr int kTaps = 7;
    static constexpr int kGems = 1'000'000;

    static inline Ref<PartnerControl> instance;

    Ref<Object> reporter;  // the log viewer
    Ref<FPSDisplay> fps;
    bool devMode = false;  // its own, apart from the player state's
    int devCount = 0;
    float deltaTime = 0;
    // Filled at creation; nothing reads them.
    bool remove_ad = false, bestcombo = false;

    void GotoDevMode();
    void changFlag();

protected:
    void awake() override;
    void on_destroy() override;
};

}  // namespace gb
