#include "level/views/booster_effects_view.h"

#include <string_view>

#include "level/box_animation.h"
#include "level/change_boost.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/square_script.h"
#include "level/views/swap_press.h"
#include "platform/anim/particle_effect.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/canvas.h"
#include "ui/kit/elements.h"

namespace gb {

namespace {
constexpr std::string_view kFreeze = "Level/Freeze";
constexpr std::string_view kStrike = "Level/DragonStrike";
constexpr std::string_view kLightning = "Level/DragonLightning";
constexpr glm::vec3 kCrateUnderSlot{0, -0.18f, 0};  // the bubble in the third slot peeks out of the open crate
constexpr float kCrateScale = 0.42f;
constexpr int kCrateOrder = 5;    // over the bubble it keeps
constexpr int kSquareOrder = 20;  // over the board, under the score texts (40) and the bars
constexpr float kSquareDim = 0.6f;

void effect_template(std::string_view name, std::string_view effect) {
    if (Templates::exists(name)) return;
    Templates::add(std::string(name), [effect = std::string(effect)](Object& root) {
        root.add<ParticleEffect>(effect).sorting_layer = "Effect";
        root.set_active(false);
    });
}

// The controller spawns pooled effects by the name of a dormant object it is given.
Ref<Object> pooled(std::string_view name) {
    Object& prototype = Object::create(std::string(name));
    prototype.set_active(false);
    return prototype;
}

SpriteRenderer& crate_part(Object& crate, const char* name, const char* picture, int order) {
    Object& part = Object::create(name, &crate);
    auto& shown = part.add<SpriteRenderer>(Sprites::get(picture));
    shown.order = order;
    return shown;
}

void Crate(mainscript& main) {
    if (!main.boxFirst) return;
    Object& crate = Object::create("Box_animation");
    crate.set_position(main.boxFirst->position() + kCrateUnderSlot);
    crate.set_local_scale(kCrateScale);
    auto& box = crate.add<Box_animation>();
    box.arrBox1 = {crate_part(crate, "Box", "rewards/chest/base", kCrateOrder)};
    box.arrBox2 = {crate_part(crate, "Lid", "rewards/chest/lid", kCrateOrder + 1)};
    box.arrSpriteBox1 = {Sprites::get("rewards/chest/base")};
    box.arrSpriteBox2Lock = {Sprites::get("rewards/chest/lid")};
    box.arrSpriteBox2Open = {Sprites::get("rewards/chest/lid_open")};
    main.Box_animation = crate;
}

void CatapultGlow(mainscript& main) {
    if (!main.boxCatapult) return;
    Object& glow = Object::create("Effect_catapult");
    glow.set_position(main.boxCatapult->position());
    glow.add<ParticleEffect>("catapult_glow").sorting_layer = "Effect";
    glow.set_active(false);
    main.Effect_catapult = glow;
}

void DarkSquare(mainscript& main) {
    Object& canvas = Object::create("BlackSquare");
    canvas.add<Canvas>().order = kSquareOrder;
    kit::picture(canvas, "Square", {.color = Color::black(kSquareDim)});
    canvas.add<SquareScript>();
    canvas.set_active(false);
    main.square = canvas;
}

// The swap asks the controller, which refunds a loaded rainbow or Poseidon bubble before it swaps.
void SwapTarget() {
    Ref<Object> change = Object::find("Change");
    if (!change) return;
    if (auto* plain = change->get<SwapPress>()) plain->set_enabled(false);
    if (!change->get<ChangeBoost>()) change->add<ChangeBoost>();
}
}  // namespace

void build_booster_effects(GamePlay& play, mainscript& main) {
    (void)play;
    effect_template(kFreeze, "booster_lock_dead");
    effect_template(kStrike, "lightning");
    effect_template(kLightning, "beam");
    main.FrezenEffect_template = pooled(kFreeze);
    main.expLighting = pooled(kStrike);
    main.effLightning = pooled(kLightning);
    Crate(main);
    CatapultGlow(main);
    DarkSquare(main);
    // The HUD's swap control can be found once the scene is live.
    main.after(0, [] { SwapTarget(); });
}

}  // namespace gb
