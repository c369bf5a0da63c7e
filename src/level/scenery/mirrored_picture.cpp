/*
 * Copies the source's sprite in late_update, and only when the two differ.
 */
#include "level/scenery/mirrored_picture.h"

#include "platform/render/sprite_renderer.h"

namespace gb {

void MirroredPicture::late_update() {
    auto* own = get<SpriteRenderer>();
    if (own && source && own->sprite != source->sprite) own->sprite = source->sprite;
}

}  // namespace gb
