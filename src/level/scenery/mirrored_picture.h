#pragma once
// Keeps a picture showing what another shows, so that a strip drawn beside a picture that may be swapped while the
// level starts (the mirrored planks under the deck) never shows a different one. It follows after each frame.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class SpriteRenderer;

class MirroredPicture : public Component {
public:
    Ref<SpriteRenderer> source;  // the picture to follow; its own renderer is on this object

protected:
    void late_update() override;
};

}  // namespace gb
