/*
 * Measures the sprite's world bounds against the camera's view and leaves the scale alone when the
 * camera, the renderer or usable bounds are missing.
 */
#include "ui/screen/legacy/scale_background.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace gb {

void ScaleBackground::start() {
    if (!mySpriteRender) mySpriteRender = get<SpriteRenderer>();
    Camera* camera = Camera::main();
    glm::vec2 lo, hi;
    if (!camera || !mySpriteRender || !mySpriteRender->world_bounds(lo, hi)) return;
    const glm::vec2 world = hi - lo;
    if (world.x <= 0 || world.y <= 0) return;
    const float h = camera->size;
    const glm::vec2 screen(Screen::size());
    // The view is twice camera->size high: size 5 on a 1080 by 1920 screen gives 5.625 by 10.
    temScale = {(2 * h * screen.x / screen.y) / world.x, 2 * h / world.y, 1};
    object().set_local_scale(glm::vec2(temScale));
}

}  // namespace gb
