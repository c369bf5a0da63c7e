#include "map/views/friend_face.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "social/avatar.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
// In the pin's round, as the player's own marker holds its face, at the pin's size.
constexpr RectSpec kFaceRect{.position = {0, 10}, .size = {46, 46}};
}  // namespace

Avatar& add_friend_face(Object& marker) {
    Image& face = kit::picture(marker, "Face", {.rect = kFaceRect});
    face.object().set_active(false);
    auto& avatar = marker.add<Avatar>();
    avatar.imgAvt = Ref<Image>(face);
    return avatar;
}

}  // namespace gb
