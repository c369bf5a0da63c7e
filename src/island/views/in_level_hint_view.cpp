#include "island/views/in_level_hint_view.h"

#include "island/ui_your_island_in_game.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
// Over the booster bar's first slot, pointing down at it.
constexpr glm::vec2 kHandAt{-120, 165};
// Just under the level's popups, which come over it when the game ends.
constexpr int kHintOrder = 99;
}  // namespace

UIYourIslandInGame& in_level_hint_view(Object& canvas) {
    Object& root = kit::element(canvas, "UIYourIslandInGame");
    auto& layer = root.add<Canvas>();
    layer.override_sorting = true;
    layer.order = kHintOrder;
    auto& hint = root.add<UIYourIslandInGame>();
    Object& spot = kit::element(
        root, "Hand", {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = kHandAt, .size = {100, 100}});
    Image& paw = kit::picture(spot, "Paw", {.picture = "prompts/paw", .rect = {.size = {100, 100}}});
    tween::move_local_y(paw.object(), -18, 0.45f,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    spot.set_active(false);
    hint.objHand = Ref<Object>(spot);
    return hint;
}

}  // namespace gb
