#include "level/views/item_buttons_view.h"

#include <array>
#include <string>

#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/holo_script.h"
#include "level/holoeffect.h"
#include "level/mainscript.h"
#include "level/scenery/world_anchor.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/particle_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/kit/style.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr int kCanvasOrder = 5;  // over the board, under the level's popups
constexpr float kButtonSize = 108;
constexpr float kIconSize = 80;
constexpr float kFillInset = 18;  // the fill stays inside the frame's rounded rim
constexpr float kFillAlpha = 0.85f;
constexpr float kGlowSize = 190;
constexpr float kMarkSize = 44;
constexpr float kFlightScale = 0.55f;
constexpr float kPixelsPerUnit = 100;  // the design screen shows 7.2 x 12.8 world units
constexpr float kHalfWidth = 3.6f;
constexpr float kGlowTurnSeconds = 6;
constexpr float kHideSeconds = 0.4f;
constexpr int kEmptyEffectIds[4] = {31, 30, 29, 32};  // by item, in the controller's effect table
// A water row plays its effect at every cell of the row: a splash each, where a whole-screen beam would pile up.
constexpr int kRowCellEffectId = 8;
constexpr const char* kRowCellEffect = "Level/ItemRowCell";

struct Item {
    const char* colour;  // the word a fill effect's name carries
    const char* icon;
    Color tint;
};
const std::array<Item, 4> kItems = {{
    {"red", "icons/red_ball", Color::bytes(0xf0, 0x4a, 0x4a)},
    {"green", "icons/green_ball", Color::bytes(0x4c, 0xc2, 0x3c)},
    {"blue", "icons/blue_ball", Color::bytes(0x3a, 0x8c, 0xf0)},
    {"yellow", "icons/yellow_ball", Color::bytes(0xf6, 0xc2, 0x2a)},
}};

// The pop effects of the meter-filler bubbles (kinds 82 to 85): entries 34 to 37, by item.
constexpr int kFillEffectFirstId = 34;

std::string fill_template(int item) {
    return "Level/ItemFill/" + std::to_string(item);
}

std::string empty_template(int item) {
    return "Level/ItemEmpty/" + std::to_string(item);
}

// A won level puts the items away: each button swells a little, then shrinks and fades out, and is gone. The win
// sequence asks for the red or the blue name by the button's place; both move alike.
std::shared_ptr<const AnimationClip> hide_clip(const char* name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = kHideSeconds;
    clip->track("", ClipProperty::Scale,
                {{0, glm::vec4(1, 1, 0, 0)},
                 {0.12f, glm::vec4(1.15f, 1.15f, 0, 0), Ease::OutQuad},
                 {kHideSeconds, glm::vec4(0, 0, 0, 0), Ease::InQuad}});
    clip->track("", ClipProperty::Alpha, {{0.12f, glm::vec4(1)}, {kHideSeconds, glm::vec4(0), Ease::InQuad}});
    clip->track("", ClipProperty::Active, {{0, glm::vec4(1)}, {kHideSeconds, glm::vec4(0)}});
    return clip;
}

std::shared_ptr<AnimatorController> button_motion() {
    auto graph = std::make_shared<AnimatorController>();
    graph->add_state("Shown");
    graph->add_state("anim_red_hide", hide_clip("anim_red_hide"));
    graph->add_state("anim_blue_hide", hide_clip("anim_blue_hide"));
    return graph;
}

Image& square(Object& parent, const char* name, const char* picture, float size, Color tint = Color::white()) {
    return kit::picture(parent, name, {.picture = picture, .rect = {.size = {size, size}}, .color = tint});
}

// One button: the glow and its full mark first (the first child of the first child), then the empty frame, the
// fill, the ring, the item's picture, the "free" label and the tutorial's tap target.
Object& item_button(Object& group, mainscript& main, int i) {
    const Item& item = kItems[static_cast<size_t>(i)];
    Ref<mainscript> owner(main);
    // On the design screen each button stands where its flight starts; on other shapes it keeps to its side.
    const glm::vec2 world = mainscript::kItemFlightStart[static_cast<size_t>(i)];
    const float side = world.x < 0 ? 0.0f : 1.0f;
    const glm::vec2 at{(world.x + (side == 0 ? kHalfWidth : -kHalfWidth)) * kPixelsPerUnit, world.y * kPixelsPerUnit};
    Button& tap = kit::icon_button(group, {.role = std::string("GamePlay/item/") + item.colour,
                                           .rect = {.anchor_min = {side, 0.5f},
                                                    .anchor_max = {side, 0.5f},
                                                    .position = at,
                                                    .size = {kButtonSize, kButtonSize}},
                                           .on_click = [owner, i] {
                                               if (owner) owner->clickItemFree(i);
                                           }});
    Object& button = tap.object();
    button.get<Image>()->set_color(Color::clear());  // the face only takes the tap; the gauge draws the button
    button.add<CanvasGroup>();
    button.add<Animator>().set_controller(button_motion());
    auto& gauge = button.add<HoloScript>();
    gauge.ID = i;
    gauge.btnClick = tap;

    Image& glow = square(button, "Light", "level_screens/rays", kGlowSize);
    tween::rotate(glow.object(), -360, kGlowTurnSeconds, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& mark =
        kit::picture(glow.object(), "full",
                     {.picture = style::kStar, .rect = {.position = {40, 40}, .size = {kMarkSize, kMarkSize}}});
    mark.object().set_active(false);
    glow.object().set_active(false);
    gauge.Light = glow.object();

    gauge.day = square(button, "day", "level_screens/slot_locked", kButtonSize);
    Color fillColour = item.tint;
    fillColour.a = kFillAlpha;
    Image& fill = square(button, "fill", nullptr, kButtonSize - kFillInset, fillColour);
    fill.type = Image::Type::Filled;
    fill.fill_method = Image::FillMethod::Radial360;
    fill.fill_origin = fill_origin::Bottom;
    fill.set_fill_amount(0);
    gauge.imgFill = fill.object();
    gauge.rong = square(button, "rong", "level_hud/item_ring", kButtonSize + 8, item.tint);
    gauge.imgIcon = square(button, "icon", item.icon, kIconSize);

    kit::LabelSpec freeSpec = kit::on_colour("", style::kGreenOutline, style::kSmallSize);
    freeSpec.rect = {.position = {0, -kButtonSize / 2}, .size = {kButtonSize + 40, 40}};
    Text& free = kit::label(button, "txtFree", freeSpec);
    localize(free, Key::Free);
    free.object().set_active(false);
    gauge.txtFree = free;

    Image& hint = square(button, "btnClickInTut", "level_screens/selected", kButtonSize + 24);
    tween::scale(hint.object(), 1.12f, 0.5f, {.loops = -1, .loop_type = LoopType::Yoyo});
    hint.object().set_active(false);
    gauge.btnClickInTut = hint.object();

    button.set_active(false);
    return button;
}

// The short flight: the item's picture in a trail of light, from its button to the shooter.
void flight(Object& effects, int i) {
    const Item& item = kItems[static_cast<size_t>(i)];
    Object& orb = Object::create(std::string("Effect_") + item.colour, &effects);
    orb.add<ParticleEffect>("flying_orb").sorting_layer = "Effect";
    Object& picture = Object::create("icon", &orb);
    picture.set_local_scale(kFlightScale);
    auto& sprite = picture.add<SpriteRenderer>(Sprites::get(item.icon));
    sprite.sorting_layer = "Effect";
    orb.set_position(glm::vec3(mainscript::kItemFlightStart[static_cast<size_t>(i)], 0));
    orb.set_active(false);
}

// The effects of a burst meter-emptying bubble: each drains from its button into the whirlpool.
void add_empty_templates() {
    for (int i = 0; i < 4; ++i) {
        const Item item = kItems[static_cast<size_t>(i)];
        Templates::add(empty_template(i), [item](Object& root) {
            root.set_name(std::string("holo_") + item.colour);
            root.add<RectTransform>().set_size({kIconSize, kIconSize});
            kit::picture(root, "icon", {.picture = item.icon, .rect = {.size = {kIconSize, kIconSize}}});
            root.add<ParticleGraphic>("meter_drain").set_color(item.tint);
            root.add<holoeffect>().isAddFull = false;
            root.add<emptyHolo>();
            root.set_active(false);
        });
    }
}

// A burst meter-filler flies its item's picture to the item's button and fills it (the name says which).
void add_fill_templates() {
    for (int i = 0; i < 4; ++i) {
        const Item item = kItems[static_cast<size_t>(i)];
        Templates::add(fill_template(i), [item, i](Object& root) {
            root.set_name(std::string("holo_fill_") + item.colour);
            root.add<ParticleEffect>("flying_orb").sorting_layer = "Effect";
            Object& picture = Object::create("icon", &root);
            picture.set_local_scale(kFlightScale);
            picture.add<SpriteRenderer>(Sprites::get(item.icon)).sorting_layer = "Effect";
            auto& flight = root.add<holoeffect>();
            flight.posTarget = mainscript::kItemFlightStart[static_cast<size_t>(i)];
            flight.button = i;
            root.set_active(false);
        });
    }
}

void whirlpool(Object& canvas, GamePlay& play) {
    Image& back = kit::picture(canvas, "WhirlPool", {.rect = {.position = holoeffect::kWhirlpool, .size = {1, 1}}});
    back.set_color(Color::clear());
    Image& swirl = square(back.object(), "swirl", "effects/ring", 150, Color::bytes(0x7a, 0xd6, 0xff));
    tween::rotate(swirl.object(), 360, 1.2f, {.ease = Ease::Linear, .loops = -1, .relative = true});
    back.object().set_active(false);
    play.objWhirlPool = back.object();
}
}  // namespace

void build_item_buttons(GamePlay& play, mainscript& main) {
    Object& canvas = Object::create("ItemCanvas");
    canvas.add<Canvas>().order = kCanvasOrder;
    canvas.add<Raycaster>();
    Object& group = Object::create("objitemsGroup", &canvas);
    group.add<RectTransform>(RectSpec::stretch());
    // The buttons stand where their flights start in the world, also when a tall screen's camera is not centred on
    // the world's origin.
    group.add<WorldAnchor>().canvas = canvas;
    for (int i = 0; i < 4; ++i) item_button(group, main, i);
    main.objitemsGroup = group;
    if (creatorBall::Instance) creatorBall::Instance->FreeItem = group;
    if (main.creatBall) main.creatBall->FreeItem = group;

    Object& effects = Object::create("Effects");
    for (int i = 0; i < 4; ++i) flight(effects, i);
    main.Effects = effects;

    add_empty_templates();
    add_fill_templates();
    Templates::add(kRowCellEffect, [](Object& root) {
        root.add<ParticleEffect>("item_water").sorting_layer = "Effect";
        root.set_active(false);
    });
    if (main.Explode_pref.size() > kRowCellEffectId) main.Explode_pref[kRowCellEffectId] = kRowCellEffect;
    if (main.Explode_pref.size() < kFillEffectFirstId + 4) main.Explode_pref.resize(kFillEffectFirstId + 4);
    for (int i = 0; i < 4; ++i) {
        main.Explode_pref[static_cast<size_t>(kEmptyEffectIds[i])] = empty_template(i);
        const int fill = kFillEffectFirstId + i;
        main.Explode_pref[static_cast<size_t>(fill)] = fill_template(i);
    }
    if (main.CanvasScore) whirlpool(*main.CanvasScore, play);
}

}  // namespace gb
