#pragma once
// What an element inherits from the groups and masks above it, and the walk that visits a canvas pass's graphics
// in drawing order with that state. Shared by drawing and hit testing, so both see the same tree.

#include <functional>
#include <optional>

#include "platform/render/renderer.h"
#include "platform/ui/rect.h"

namespace gb {

class Canvas;
class Graphic;
class Object;

struct ElementState {
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
    std::optional<Rect> clip;  // screen pixels
};

// The state that the object's ancestors and the object itself give it.
ElementState element_state(const Object& object, const View& view);
// Every graphic that the pass draws, in drawing order, active and enabled ones only.
void for_each_graphic(const Canvas& pass, const View& view,
                      const std::function<void(Graphic&, const ElementState&)>& visit);

}  // namespace gb
