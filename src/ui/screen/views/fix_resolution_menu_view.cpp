#include "ui/screen/views/fix_resolution_menu_view.h"

#include <string_view>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "ui/kit/elements.h"
#include "ui/screen/fix_resolution_menu.h"

namespace gb {

namespace {
constexpr float kDesignHeight = 1280;
// Where the character stands on the island, as the menu places him, from the centre of the design screen.
constexpr float kIslandY = -290;
// The play button below him, and the logo below the top edge, as on a design-sized screen.
constexpr glm::vec2 kPlayBelowIsland{0, -150};
constexpr glm::vec2 kPlaySize{340, 130};
constexpr glm::vec2 kLogoBelowTop{0, -310};

// A child by its whole name: button names hold a slash, which a path search would split.
Object* child(Object& canvas, std::string_view name) {
    for (Object* o : canvas.children())
        if (o->name() == name) return o;
    return nullptr;
}

// Moves the piece under the new parent, keeping its rectangle as it was laid out.
void move_under(Object* piece, Object& parent) {
    if (!piece) return;
    piece->set_parent(&parent, false);
}

// The island's pieces in one panel that fills the canvas and scales about its bottom edge, in their drawing place.
Object& island_panel(Object& canvas, Object* jack, Object* play, Object* login) {
    const int at = jack ? jack->sibling_index() : play ? play->sibling_index() : -1;
    Object& panel = kit::element(canvas, "BottomPanel",
                                 {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0.5f, 0}, .size = {}});
    if (at >= 0) panel.set_sibling_index(at);
    for (Object* piece : {jack, login}) move_under(piece, panel);
    return panel;
}

// The play button's own place, anchored at the island's share of the screen's height as the background's island
// is stretched with the screen. The button fills it, so its press motion never undoes the place's fitted scale.
Object& play_place(Object& panel, Object* play) {
    const float island = 0.5f + kIslandY / kDesignHeight;
    Object& place = kit::element(
        panel, "BtnPlay",
        {.anchor_min = {0.5f, island}, .anchor_max = {0.5f, island}, .position = kPlayBelowIsland, .size = kPlaySize});
    if (play) {
        move_under(play, place);
        play->get<RectTransform>()->set(RectSpec::stretch());
    }
    return place;
}
}  // namespace

FixResolutionMenu& fix_resolution_menu_view(Object& canvas) {
    Object* jack = child(canvas, "Jack");
    Object* play = child(canvas, "MenuControl/play");
    Object* login = child(canvas, "MenuControl/login");
    Object& panel = island_panel(canvas, jack, play, login);
    Object& place = play_place(panel, play);
    if (jack) place.set_sibling_index(jack->sibling_index() + 1);

    Object* logo = child(canvas, "MenuLogo");
    if (auto* rect = logo ? logo->get<RectTransform>() : nullptr) {
        rect->set_anchors({0.5f, 1}, {0.5f, 1});
        rect->set_anchored_position(kLogoBelowTop);
    }

    auto& fit = Object::create("FixResolutionMenu", &canvas).add<FixResolutionMenu>();
    fit.transBg = child(canvas, "Back");
    fit.transbotPn = panel;
    fit.transBtnPlay = place;
    fit.transLogo = logo;
    fit.transbtnPlay = login;  // the play area's second button, which a signed-in player no longer needs
    return fit;
}

}  // namespace gb
