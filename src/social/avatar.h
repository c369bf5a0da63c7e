#pragma once
// A friend's avatar: the picture on its object shows the friend's profile picture.

#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/image.h"
#include "social/util.h"

namespace gb {

class Avatar : public Component {
public:
    // TODO: filled in by its owner
    void GetAvtTop(std::string_view id) {
        if (auto* image = get<Image>())
            if (SpriteRef face = Util::GetSpriteAvtFriend(id)) image->sprite = face;
    }
};

}  // namespace gb
