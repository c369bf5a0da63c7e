#include "island/views/in_level_hint_view.h"

#include "island/ui_your_island_in_game.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "ui/kit/kit.h"

namespace gb {

UIYourIslandInGame& in_level_hint_view(Object& canvas) {
    Object& root = kit::element(canvas, "UIYourIslandInGame");
    auto& hint = root.add<UIYourIslandInGame>();
    Image& paw = kit::picture(
        root, "Hand",
        {.picture = "prompts/paw",
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {-200, 190}, .size = {100, 100}}});
    paw.object().set_local_rotation(180);
    tween::move_local_y(paw.object(), -18, 0.45f,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    paw.object().set_active(false);
    hint.objHand = Ref<Object>(paw.object());
    return hint;
}

}  // namespace gb
