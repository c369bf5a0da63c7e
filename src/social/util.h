#pragma once
// Profile pictures from the social network's graph: the picture path of an id, and a sprite made of the answer.

#include <functional>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"

namespace gb {

class Util {
public:
    static constexpr int kPictureSize = 200;

    // "/<id>/picture?g&width=200&height=200", with "&type=" only when a type is given. The id is one path segment:
    // anything but letters, digits and "-._~" is percent-encoded, so an id from the server cannot change the query.
    static std::string GetPictureURL(std::string_view id, std::string_view type = {}, int width = kPictureSize,
                                     int height = kPictureSize);
    // Asks for the picture of id at 200 x 200, signed in or not; done gets the sprite, or nothing after an error
    // (logged as "error load img"). The answer comes on a later frame: done must check that its target still wants it.
    static void RequestPicture(std::string_view id, std::function<void(SpriteRef)> done);
    // The picture as far as it has arrived when this returns, which is never: the query answers on a later frame.
    // Nothing while signed out.
    static SpriteRef GetSpriteAvtFriend(std::string_view fbId);
};

}  // namespace gb
