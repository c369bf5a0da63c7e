#pragma once
// The cannon character beside the shooter.

#include "level/tom.h"
#include "platform/core/component.h"

namespace gb {

class Char_controller : public Component {
public:
    // TODO: level play fills these in.
    static inline Ref<Char_controller> main;
    struct Tom Tom;
    void Play_CannonAnim() {}
    void CharIdle() {}
    void PlaySoundSmile() {}  // the next talk clip after a match
    void PlaySoundSad() {}
};

}  // namespace gb
