#include "level/scenery/world_anchor.h"

#include "level/mainscript.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void WorldAnchor::late_update() {
    Camera* eye = Camera::main();
    auto* rect = get<RectTransform>();
    if (!target && !targetName.empty()) target = Object::find(targetName);
    if (!target && !targetName.empty()) return;
    const glm::vec3 world = (target ? target->position() : glm::vec3(0)) + glm::vec3(offset, 0);
    if (!rect) {
        object().set_position(glm::vec2(world));
        return;
    }
    if (!canvas || !eye) return;
    rect->set_anchored_position(mainscript::WorldToCanvasPosition(*canvas, *eye, world));
}

}  // namespace gb
