#pragma once
// A tutorial hand: when it shows, it moves onto what it points at (ObjNeedTutorial, or what `find` chooses) and
// then up and left of it, so that the fingertip drawn at the picture's lower right touches the target.

#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class SetPosTutorialHand : public Component {
public:
    static constexpr glm::vec2 kFingerShift{-45, 75};  // design pixels, y up

    Ref<Object> ObjNeedTutorial;
    std::function<Ref<Object>()> find;
    int indexScreen = 0;

protected:
    void awake() override;
    void on_enable() override;
};

}  // namespace gb
