/*
 * Gives a part its sprite when it is first enabled; later enables find the sprite set and return
 * early.
 */
#include "map/views/section_picture.h"

#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void SectionPicture::on_enable() {
    auto* image = object().get<Image>();
    if (!image || image->sprite) return;
    image->sprite = Sprites::get(picture);
    if (!placed || Sprites::is_missing(image->sprite)) return;
    const Sprite& s = *image->sprite;
    // Offset of the kept area's centre from the sheet's: kept from 20 to 60 on a sheet 100 wide,
    // the part sits at -10 and is 40 wide.
    object().get<RectTransform>()->set(
        {.position = (s.trim_min + s.trim_max) / 2.0f - s.size / 2.0f, .size = s.trim_max - s.trim_min});
}

}  // namespace gb
