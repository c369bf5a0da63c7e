#include "level/views/booster_effects_view.h"

#include <string>
#include <string_view>

#include "level/box_animation.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/square_script.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/tween.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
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
constexpr int kBolts = 7;
constexpr float kFirstBoltX = -3.0f, kBoltStep = 1.0f, kBoltRise = 0.7f, kBoltStagger = 0.05f;
constexpr float kLightningRight = 5.35f, kLightningScale = 1.3f, kLightningTurn = 90;
constexpr float kCrateDrop = 0.5f;  // the open crate sinks so that the bubble it kept sits on it
constexpr float kCrateDropSeconds = 0.35f;

// Moves the crate once it has been broken open.
class CrateOpening : public Component {
public:
    void Play_BoxBall() {
        if (m_open) return;
        m_open = true;
        tween::move_y(object(), object().position().y - kCrateDrop, kCrateDropSeconds, {.ease = Ease::OutBack});
    }

protected:
    void awake() override { Notifications::subscribe(*this, "Play_BoxBall", &CrateOpening::Play_BoxBall); }

private:
    bool m_open = false;
};

void effect_template(std::string_view name, std::string_view effect) {
    if (Templates::exists(name)) return;
    Templates::add(std::string(name), [effect = std::string(effect)](Object& root) {
        root.add<ParticleEffect>(effect).sorting_layer = "Effect";
        root.set_active(false);
    });
}

// A bolt strikes again and again while the lightning shows.
class Flicker : public Component {
public:
    float every = 0.3f, wait = 0;

protected:
    void on_enable() override { m_left = wait; }
    void update() override {
        m_left -= Time::delta;
        if (m_left > 0) return;
        m_left = every;
        if (auto* bolt = object().get<ParticleEffect>()) bolt->play();
    }

private:
    float m_left = 0;
};

// The lightning across the board. The controller puts it 5.35 right of the centre and 0.7 below the dragon, turned
// a quarter and scaled 1.3: the bolts sit where that puts them on the dragon's row, upright again.
void lightning_template() {
    if (Templates::exists(kLightning)) return;
    Templates::add(std::string(kLightning), [](Object& root) {
        for (int i = 0; i < kBolts; ++i) {
            const float x = kFirstBoltX + kBoltStep * static_cast<float>(i);
            const glm::vec2 offset{x - kLightningRight, kBoltRise};  // from the root, in the world
            Object& bolt = Object::create("Bolt" + std::to_string(i), &root);
            bolt.set_local_position(glm::vec3(offset.y, -offset.x, 0) / kLightningScale);
            bolt.set_local_rotation(-kLightningTurn);
            bolt.add<ParticleEffect>("lightning", ParticleOptions{.play_on_enable = false}).sorting_layer = "Effect";
            bolt.add<Flicker>().wait = kBoltStagger * static_cast<float>((i * 3) % kBolts);
        }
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
    crate.add<CrateOpening>();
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

}  // namespace

void build_booster_effects(GamePlay& play, mainscript& main) {
    (void)play;
    effect_template(kFreeze, "booster_lock_dead");
    effect_template(kStrike, "lightning");
    lightning_template();
    main.FrezenEffect_template = pooled(kFreeze);
    main.expLighting = pooled(kStrike);
    main.effLightning = pooled(kLightning);
    Crate(main);
    CatapultGlow(main);
    DarkSquare(main);
}

}  // namespace gb
