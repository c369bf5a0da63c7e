/*
 * Makes two unrelated things: the single object that carries the game's kept services, and the
 * animated cover laid over the menu at launch. The services are components of one object, and the
 * hub's Current pointer tells whether it exists already. The cover is a child of the given canvas
 * but sorts on its own, and its bubbles, logo and dots move in endless tweens that need no update
 * code here.
 */
#include "shop/views/kept_objects_view.h"

#include <string>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"
#include "shop/cross_promotion.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "shop/hx_keep_objects.h"
#include "shop/loading_manager.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
constexpr int kCoverOrder = 400;  // over the menu, under the kept overlays
constexpr const char* kColours[] = {"blue", "green", "red", "yellow", "violet", "pink"};

RectSpec centred(float y, glm::vec2 size) {
    return {.position = {0, y}, .size = size};
}

// Bubbles rising from the bottom edge, each on its own lane and beat, starting again from below.
void rising_bubbles(Object& cover) {
    for (int i = 0; i < 12; ++i) {
        // The twelve lanes run from x -300 to 305 in steps of 55, and the sizes repeat as 46, 60
        // and 74.
        const float x = -300.0f + 55.0f * static_cast<float>(i);
        const float size = 46.0f + 14.0f * static_cast<float>(i % 3);
        Image& bubble = kit::picture(cover, "Rising " + std::to_string(i), {.rect = centred(-700, {size, size})});
        bubble.sprite = Sprites::get(std::string("bubbles/") + kColours[i % 6]);
        bubble.object().get<RectTransform>()->set_anchored_position({x, -700});
        // Even bubbles drift 30 to the right and odd ones 30 to the left. The delays grow by 0.3
        // and the durations vary from 4 to 5.05 seconds, so the bubbles do not rise as one row.
        tween::move_local(bubble.object(), glm::vec2(x + (i % 2 ? 30.0f : -30.0f), 720), 4.0f + 0.35f * (i % 4),
                          {.delay = 0.3f * static_cast<float>(i), .ease = Ease::InOutSine, .loops = -1});
    }
}

// Three dots that hop one after the other below the title.
void hopping_dots(Object& cover) {
    for (int i = 0; i < 3; ++i) {
        const float x = -60.0f + 60.0f * static_cast<float>(i);
        Image& dot = kit::picture(cover, "Dot " + std::to_string(i), {.rect = centred(-380, {40, 40})});
        // Takes every second colour: blue, red and violet.
        dot.sprite = Sprites::get(std::string("bubbles/") + kColours[static_cast<size_t>(i) * 2]);
        dot.object().get<RectTransform>()->set_anchored_position({x, -380});
        tween::move_local(
            dot.object(), glm::vec2(x, -340), 0.4f,
            {.delay = 0.15f * static_cast<float>(i), .ease = Ease::OutQuad, .loops = -1, .loop_type = LoopType::Yoyo});
    }
}
}  // namespace

void add_kept_objects() {
    // A hub that is already there means the object was made before, so no second set of services
    // is added.
    if (HX_Interface::Current) return;
    Object& kept = Object::create("HX_KeepObjects");
    kept.add<HX_KeepObjects>();
    kept.add<HX_Interface>();
    kept.add<HX_IAP>();
    // The maker's other games for the hub's more-games icons.
    kept.add<HX_Sale>();
}

LoadingManager& loading_cover_view(Object& canvas) {
    Object& cover = Object::create("LoadingCover", &canvas);
    cover.add<RectTransform>(RectSpec::stretch());
    cover.add<Canvas>().order = kCoverOrder;
    Canvas* own = cover.get<Canvas>();
    // Without this the nested canvas would sort with its parent, and kCoverOrder would have no
    // effect.
    own->override_sorting = true;
    cover.add<Raycaster>();  // it hides the menu from taps as well
    // Made first, so that the bubbles, the logo and the dots draw over it.
    kit::picture(cover, "Back", {.picture = "levelmap/menu_back", .takes_pointer = true});
    rising_bubbles(cover);
    Image& logo = kit::picture(cover, "Logo", {.picture = "logo/logo", .rect = centred(120, {600, 320})});
    tween::scale(logo.object(), 1.06f, 1.2f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    tween::rotate_local(logo.object(), 2.0f, 1.9f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    hopping_dots(cover);
    return cover.add<LoadingManager>();
}

}  // namespace gb
