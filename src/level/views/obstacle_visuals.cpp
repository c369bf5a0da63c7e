/*
 * Gives an obstacle bubble its animated look, chosen by the number of its kind.
 * build_obstacle_visual finds the enum range the kind falls in and calls one builder, which puts
 * the skeleton and its behaviour on the root. The builders work out colour and state from the
 * kind's place in its range or from its parity, so they depend on the order of BallColor.
 * add_obstacle_effects registers the effect templates by name, including the one that the vines
 * builder refers to.
 */
#include "level/views/obstacle_visuals.h"

#include <array>
#include <string>

#include "bubble/ball_color.h"
#include "level/ballmask.h"
#include "level/balloon_die.h"
#include "level/canon_ani.h"
#include "level/convolve_animation.h"
#include "level/convolve_ball.h"
#include "level/darkcloud.h"
#include "level/dice_ball_animation.h"
#include "level/mainscript.h"
#include "level/targetanimation.h"
#include "level/vines_animation.h"
#include "level/vines_ball.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
bool in(int k, BallColor lo, BallColor hi) {
    return k >= to_int(lo) && k <= to_int(hi);
}

SkeletonAnimation& skeleton(Object& root, std::string_view name, std::string_view skin = {}) {
    auto& s = root.add<SkeletonAnimation>(name);
    if (s.valid() && !skin.empty()) s.skeleton().set_skin(skin);
    return s;
}

// The colour word of a family's skins, by the family's own order.
std::string_view word(int k, BallColor first, const std::array<std::string_view, 6>& order, int per = 1) {
    // Here per is the number of neighbouring kinds that share a colour. With per 2, offsets 0 and
    // 1 give "blue", 2 and 3 give "green". The index is not checked, so k must already lie within
    // the family's range, as build_obstacle_visual makes sure before it calls a builder.
    return order[static_cast<size_t>((k - to_int(first)) / per)];
}

// Masks end in violet, pink; dice and vines end in pink, violet. Each table has to follow the enum
// order of its own family, or the last two colours swap.
constexpr std::array<std::string_view, 6> kPlainOrder = {"blue", "green", "red", "yellow", "violet", "pink"};
constexpr std::array<std::string_view, 6> kDiceOrder = {"blue", "green", "red", "yellow", "pink", "violet"};
constexpr std::array<std::string_view, 6> kVinesOrder = {"blue", "green", "red", "yellow", "pink", "violet"};

void dark_cloud(Object& root, int k) {
    auto& cloud = root.add<darkcloud>();
    cloud.skeletonAnimation = skeleton(root, "bubble_dark_cloud");
    cloud.Bigcloud = k >= to_int(BallColor::dark_cloud_big_on);
    cloud.stateOn = k == to_int(BallColor::dark_cloud_on) || k == to_int(BallColor::dark_cloud_big_on);
    cloud.Idle();
}

void mask(Object& root, int k) {
    auto& mask = root.add<ballmask>();
    mask.skeletonAnimation = skeleton(root, "bubble_mask", word(k, BallColor::blue_mask_off, kPlainOrder, 2));
    // The state comes from the parity of k itself, while the colour comes from its distance to
    // blue_mask_off. Moving the family by one in the enum would keep the colours but swap lifted
    // and lowered.
    mask.stateOn = k % 2 == 1;  // the odd kinds wear their mask lifted
    mask.Rest();
}

void dice(Object& root, int k) {
    skeleton(root, "bubble_dice", word(k, BallColor::dice_blue, kDiceOrder)).skeleton().set_animation(0, "idle", true);
    root.add<DiceBallAnimation>();
}

void plant(Object& root, int k) {
    skeleton(root, "bubble_convolve", k == to_int(BallColor::convolve_on) ? "on" : "off")
        .skeleton()
        .set_animation(0, "idle", true);
    root.add<ConvolveAnimation>();
    root.add<ConvolveBall>();
}

// The bubble's own colour under an animated overlay of vines.
void vines(Object& root, int k) {
    // Two stages share a colour: an offset of 3 from convolve_blue_1 gives 3 / 2 = 1, the "green"
    // picture. The stage itself is read below from the parity of k.
    root.add<SpriteRenderer>(
        Sprites::get("bubbles/" + std::string(word(k, BallColor::convolve_blue_1, kVinesOrder, 2))));
    Object& overlay = Object::create("vines", &root);
    skeleton(overlay, "bubble_vines", k % 2 == 0 ? "stage_1" : "stage_2").skeleton().set_animation(0, "idle", true);
    overlay.add<VinesAnimation>();
    // Only the template's name is kept here; add_obstacle_effects registers the effect behind it.
    root.add<VinesBall>().removalEffect = std::string(kVineBreakTemplate);
}

void target(Object& root, int k) {
    // Counts from 1, so blue_target is 1; the same number picks the skin and becomes the cat's ID.
    const int colour = k - to_int(BallColor::blue_target) + 1;
    auto& s = skeleton(root, "bubble_target", "cat_blue_ball_" + targetanimation::ballColor(colour));
    if (s.valid()) s.skeleton().set_animation(0, "ani_1", true);
    auto& cat = root.add<targetanimation>();
    cat.skeletonAnimation = s;
    cat.ID = colour;
}

void cannon(Object& root, int k) {
    const bool on = k == to_int(BallColor::canon_on);
    skeleton(root, "bubble_canon").skeleton().set_animation(0, on ? "canon_on" : "canon_off", true);
    auto& overlay = root.add<canon_ani>();
    overlay.canon_off = "canon_off", overlay.canon_on = "canon_on", overlay.canon_boom = "canon_boom";
    overlay.canon_fire = overlay.fire_on = on;
}

void effect(std::string_view name, std::string_view recipe) {
    // The first registration of a name stays, so calling add_obstacle_effects again adds nothing
    // twice.
    if (Templates::exists(name)) return;
    // The recipe is copied into the closure because a string_view does not own its text and the
    // builder may run much later.
    Templates::add(std::string(name), [recipe = std::string(recipe)](Object& root) {
        root.add<ParticleEffect>(recipe).sorting_layer = "Effect";
        root.set_active(false);
    });
}
}  // namespace

// Both ends of a range count, and the first range that matches wins. A kind inserted into the enum
// between two ends goes to that range's builder and its colour table.
bool build_obstacle_visual(Object& root, int k) {
    if (in(k, BallColor::dark_cloud_on, BallColor::dark_cloud_big_off))
        dark_cloud(root, k);
    else if (in(k, BallColor::blue_mask_off, BallColor::pink_mask_on))
        mask(root, k);
    else if (in(k, BallColor::dice_blue, BallColor::dice_violet))
        dice(root, k);
    else if (in(k, BallColor::convolve_off, BallColor::convolve_on))
        plant(root, k);
    else if (in(k, BallColor::convolve_blue_1, BallColor::convolve_violet_2))
        vines(root, k);
    else if (in(k, BallColor::blue_target, BallColor::pink_target))
        target(root, k);
    else if (in(k, BallColor::canon_on, BallColor::canon_off))
        cannon(root, k);
    else
        return false;
    return true;
}

void add_obstacle_effects(mainscript& level) {
    effect(kColourChangeTemplate, "change");
    effect(kMalSwitchTemplate, "mal_switch");
    effect(kVineBreakTemplate, "vine_break");
    if (!Templates::exists(kBalloonDieTemplate))
        Templates::add(std::string(kBalloonDieTemplate), [](Object& root) {
            root.add<SkeletonAnimation>("bubble_balloon_die");
            root.add<BalloonDie>().EventDie = "die";
            root.set_local_scale(0.6f / 0.64f);
            root.set_active(false);
        });
    // Set on every call, even when the templates already exist, so a new level controller gets its
    // names too.
    level.balloonDie = std::string(kBalloonDieTemplate);
    level.randomEffect = std::string(kColourChangeTemplate);
    level.malEffect = std::string(kMalSwitchTemplate);
}

}  // namespace gb
