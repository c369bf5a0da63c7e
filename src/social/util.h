#pragma once
// Friends' profile pictures.

#include <string_view>

#include "platform/render/sprite.h"

namespace gb {

class Util {
public:
    // The friend's 200 x 200 picture as far as it has arrived; none until then, and none when not signed in.
    // TODO: social fills this in.
    static SpriteRef GetSpriteAvtFriend(std::string_view fbId) {
        (void)fbId;
        return nullptr;
    }
};

}  // namespace gb
