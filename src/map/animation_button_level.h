#pragma once
// The looks of a level button by name: locked, current, completed and newly opened. The view plays a name
// (play_look); a name left empty plays nothing.

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace gb {

class AnimationButtonLevel : public Component {
public:
    std::string idleLock, idleCurrent, idleConpleted, newOpen;
    // name, looping, from its first frame
    std::function<void(const std::string&, bool, bool)> play_look;
    std::string playing;  // the last name played

    void SetIdleLock() { Play(idleLock, true, false); }
    void SetIdleCurrent() { Play(idleCurrent, true, false); }
    void DoResetIdleCurrent() { Play(idleCurrent, true, true); }
    void SetIdleCompleted() { Play(idleConpleted, true, false); }
    void SetNewOpen() { Play(newOpen, false, true); }

private:
    void Play(const std::string& name, bool loop, bool restart) {
        if (name.empty()) return;
        playing = name;
        if (play_look) play_look(name, loop, restart);
    }
};

}  // namespace gb
