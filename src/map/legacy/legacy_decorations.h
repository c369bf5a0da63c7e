#pragma once
// Older decorations: one shown only in the Christmas season, and a character that only takes hold of its
// skeleton's animation state.

#include <string>

#include "platform/core/component.h"

namespace gb {

class SkeletonAnimation;

class AutoActiveNoel : public Component {
protected:
    void start() override;
};

class Pitpul : public Component {
public:
    std::string Idle = "Idle", Idle_worry = "Idle_worry", Fore = "Fore", Fore_worry = "Fore_worry", Celeb = "Celeb",
                Lose = "Lose", Lose_loop = "Lose_loop";
    Ref<SkeletonAnimation> animationState;

protected:
    void start() override;
};

}  // namespace gb
