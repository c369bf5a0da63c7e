#pragma once
// The crate over the third shooter slot: closed until Super Swap breaks it open. Its images take the sprites of
// the level's background (one sprite list entry per background).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace gb {

class SpriteRenderer;

class Box_animation : public Component {
public:
    std::vector<Ref<SpriteRenderer>> arrBox1;  // the crate's pictures
    std::vector<Ref<SpriteRenderer>> arrBox2;  // the lid's pictures
    std::vector<SpriteRef> arrSpriteBox1, arrSpriteBox2Lock, arrSpriteBox2Open;
    int idBackground = 0;  // GamePlay.idFloor - 1 when a downloaded background is shown

    // Takes the background index, then dresses the crate and the closed lid.
    void SetBox();
    void SetBox1();
    void SetBox2Lock();
    void SetBox2Open();
    // Opens the crate: the crack sound, the satchel on the cannon character and the open lid.
    void StartBreak();

protected:
    void start() override { SetBox(); }
};

}  // namespace gb
