/*
 * Decorates a canvas that must already hold its children, since "Back", "Logo" and the "Bubble"
 * objects are looked up by name. Clouds and whale are inserted just over the sky through one
 * running sibling index, the new logo takes over the still one's index, and the bubbles only gain
 * a component where they stand. A missing logo or bubble is skipped without affecting the rest.
 */
#include "map/menu_decor/views/menu_decor_view.h"

#include <array>
#include <string>

#include "map/menu_decor/menu_logo.h"
#include "map/menu_decor/rand_ani.h"
#include "map/menu_decor/random_ball_in_menu.h"
#include "map/menu_decor/scrolling_fog.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
constexpr std::array<const char*, 6> kColours{"blue", "green", "red", "yellow", "violet", "pink"};

struct Cloud {
    glm::vec2 at;
    float width, speed;
};
// Far clouds are smaller and slower.
constexpr std::array<Cloud, 3> kClouds{{{{-160, 520}, 300, 9}, {{300, 430}, 220, 6}, {{620, 560}, 260, 12}}};

// Both anchors sit at the parent's middle, so `at` is an offset from there whatever the parent's
// size.
RectSpec centred(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = at, .size = size};
}

// Just above the sky picture, so that everything else lies over it.
int sky_index(Object& canvas) {
    // Without "Back" the index is 0, which puts the decorations beneath all the canvas's other
    // children.
    const Object* back = canvas.find_child("Back");
    return back ? back->sibling_index() + 1 : 0;
}

// `index` is advanced for the caller: starting at 1, the three clouds take 1, 2 and 3 and the
// whale then gets 4.
void add_clouds(Object& canvas, int& index) {
    for (const Cloud& cloud : kClouds) {
        Image& picture = kit::picture(canvas, "Cloud",
                                      {.picture = "map/cloud",
                                       .rect = centred(cloud.at, {cloud.width, cloud.width * 0.58f}),
                                       .color = Color{1, 1, 1, 0.85f}});
        picture.object().set_sibling_index(index++);
        auto& fog = picture.object().add<ScrollingFog>();
        fog.speed = cloud.speed;
        // Half the width is added so that a wider cloud travels further before it wraps: the one
        // 300 wide leaves at -510 and returns at 510.
        fog.outScreenx = 360 + cloud.width / 2;
        fog.offsetX = 360 + cloud.width / 2;
    }
}

void add_whale(Object& canvas, int& index) {
    Object& spot = kit::element(canvas, "Whale", centred({-220, -40}, {200, 120}));
    spot.set_sibling_index(index++);
    spot.set_local_scale(0.55f);
    auto& whale = spot.add<SkeletonGraphic>("whale");
    // Without a valid skeleton there is no loop to start, so the spot stays without rand_ani.
    if (!whale.valid()) return;
    spot.add<rand_ani>().ani = "anim_whale";
}

// The animated logo takes the still one's place.
void add_logo(Object& canvas) {
    Object* still = canvas.find_child("Logo");
    if (!still) return;
    Object& spot = kit::element(canvas, "MenuLogo", centred({0, 330}, {560, 300}));
    spot.set_sibling_index(still->sibling_index());
    still->set_active(false);
    Image& light = kit::picture(
        spot, "Light", {.picture = "effects/glow", .rect = centred({0, 0}, {640, 380}), .color = Color{1, 1, 1, 0.6f}});
    light.object().set_active(false);
    Object& title = kit::element(spot, "Title", centred({0, 0}, {560, 300}));
    auto& skeleton = title.add<SkeletonGraphic>("logo");
    auto& logo = spot.add<MenuLogo>();
    logo.objLight = Ref<Object>(light.object());
    logo.LogoAndroid = Ref<Object>(title);
    // MenuLogo is attached by now and keeps its light and title; only the animation link, which
    // runs both ways, depends on a valid skeleton.
    if (!skeleton.valid()) return;
    auto& anim = title.add<LogoAnimation>();
    anim.myParent = logo;
    logo.anim = anim;
}

void add_colour_changes(Object& canvas) {
    std::vector<SpriteRef> balls;
    balls.reserve(std::size(kColours));
    for (const char* colour : kColours) balls.push_back(Sprites::get(std::string("bubbles/") + colour));
    // The beat grows only for bubbles that are found: with all six the periods run from 3 to 8
    // seconds, so the changes drift apart.
    int beat = 3;
    for (const char* colour : kColours) {
        Object* bubble = canvas.find_child(std::string("Bubble ") + colour);
        if (!bubble) continue;
        auto& change = bubble->add<RandomBallInMenu>();
        change.lstSprBalls = balls;
        change.imgBall = Ref<Image>(bubble->get<Image>());
        change.timeChange = beat++;
    }
}
}  // namespace

void add_menu_decorations(Object& canvas) {
    int index = sky_index(canvas);
    add_clouds(canvas, index);
    add_whale(canvas, index);
    add_logo(canvas);
    add_colour_changes(canvas);
}

}  // namespace gb
