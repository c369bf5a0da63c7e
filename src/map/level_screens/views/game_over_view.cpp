/*
 * Builds the boss transition and the game-over popup and leaves both hidden. add_game_over_screens
 * makes the transition, then has add_game_over make the popup as a separate child of the canvas
 * and keeps it in formGameOver. The builders create objects, register tweens by id, start the
 * endless background motion and fill the forms' fields; after that, tween completions and button
 * clicks call back into FormGameOver. Those callbacks hold a Ref and test it, so one that fires
 * after its target is gone does nothing.
 */
#include "map/level_screens/views/game_over_view.h"

#include <array>
#include <string>

#include "map/level_screens/form_game_over.h"
#include "map/level_screens/form_pre_game_over.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/display/cloud_replay_game.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormGameOver";
constexpr glm::vec2 kSize{600, 760};
constexpr float kPop = 0.35f;
// The row of hearts is laid out from this count. Five take 422 of the bar's 470 width; a sixth
// would need 508 and stick out.
constexpr int kHearts = 5;
constexpr float kHeartSide = 78;
constexpr float kBossScale = 1.5f;
constexpr Color kSea = Color::bytes(0x0c, 0x5f, 0xae);

// Registers a scale tween to full size under the given id and returns the set, so that the caller
// can hook the tween's completion by the same id or store the set in a form field. A from above 0
// makes the object swell from a visible size instead of growing out of nothing.
TweenSet& pop_in(Object& object, const char* id, float from = 0) {
    auto& tweens = object.add<TweenSet>();
    tweens.add(id, TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(from));
    return tweens;
}

// Three rain clouds drift in above the panel, swell and sail; they lie under the panel, over the dim.
void add_clouds(Object& root, FormGameOver& form) {
    // Each entry is x, y and a size factor: the second cloud, at 1.2, is 288 by 180.
    constexpr std::array<glm::vec3, 3> kClouds{{{-200, -120, 1.0f}, {190, -95, 1.2f}, {-10, -190, 0.8f}}};
    for (size_t i = 0; i < kClouds.size(); ++i) {
        const glm::vec3 c = kClouds[i];
        Object& spot = kit::element(root, "Cloud" + std::to_string(i), top_rect({c.x, c.y}, {240 * c.z, 150 * c.z}));
        // The panel is already in the root when the clouds are added, so without this they would
        // be drawn over it.
        spot.set_sibling_index(1);  // after the dim
        // The spot keeps the cloud's place and the drift moves inside it, so the tweens can work
        // around a local zero whatever the place is.
        Object& drift = kit::element(spot, "Drift");
        // The group lets the fade below act on the body and the rain together.
        drift.add<CanvasGroup>();
        auto& cloud = drift.add<CloudReplayGame>();
        Image& body = kit::picture(drift, "Body", {.picture = "bubbles/dark_cloud_big_on"});
        body.preserve_aspect = true;
        Object& rain = kit::element(drift, "Rain", RectSpec::stretch(30, -90, 30, 60));
        // Drops stand at x -60, -20, 20 and 60, every other one 10 lower, and fall for 0.6 to 0.9
        // seconds, so they do not move in step.
        for (int d = 0; d < 4; ++d) {
            Image& drop = kit::picture(rain, "Drop" + std::to_string(d),
                                       {.picture = "effects/drop",
                                        .rect = {.position = {-60.0f + 40 * d, -10.0f * (d % 2)}, .size = {22, 34}},
                                        .color = Color::bytes(0x9f, 0xe2, 0xff)});
            tween::move_local_y(drop.object(), -70, 0.6f + 0.1f * d,
                                {.ease = Ease::InQuad, .loops = -1, .relative = true});
        }
        auto& tweens = drift.add<TweenSet>();
        // Even clouds enter from the left and odd ones from the right. Cloud 0 has side -1: it
        // comes in from -380 to 0, then Move takes it on to +24, the way it was already going, and
        // back.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        tweens.add("Start", TweenStep::fade(1, 0.4f).from(0.0f));
        // Shares the id with the fade, so one start of "Start" covers both; the cloud is fully
        // opaque halfway through its way in.
        tweens.add(
            "Start",
            TweenStep::move_local(glm::vec3(0), 0.8f, {.ease = Ease::OutCubic}).from(glm::vec3(side * 380, 0, 0)));
        tweens.add("Scale",
                   TweenStep::scale(1.06f, 1.4f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo}));
        tweens.add("Move", TweenStep::move_local(glm::vec3(side * -24, 0, 0), 2.6f,
                                                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo}));
        tweens.on_complete("Start", [c = Ref<CloudReplayGame>(cloud)] {
            if (c) c->_DoneStart();
        });
        cloud.myAnim = tweens;
        cloud.objRain = rain;
        // The rain begins hidden, and the cloud reaches it through objRain.
        rain.set_active(false);
        form.lstCloud.push_back(cloud);
    }
}

void add_hearts(Object& body, FormGameOver& form) {
    Image& bar = kit::picture(
        body, "Lives", {.picture = kit::style::kCounter, .rect = top_rect({0, -420}, {470, 110}), .sliced = true});
    // The bar's own pop ends in _DoneShowBarHeart, a separate step from the panel's
    // _DoneShowPopup.
    auto& shown = pop_in(bar.object(), "Open", 0.4f);
    shown.on_complete("Open", [f = Ref<FormGameOver>(form)] {
        if (f) f->_DoneShowBarHeart();
    });
    form.objBarHeart = shown;
    // Both pictures are given to the form so that it can switch a heart between full and empty;
    // the hearts are built full.
    form.sprHeartOn = Sprites::get(kit::style::kHeart);
    form.sprHeartOff = Sprites::get("level_screens/heart_empty");
    for (int i = 0; i < kHearts; ++i) {
        // Centres the row on the bar: with five hearts and a step of 86, x runs -172, -86, 0, 86,
        // 172.
        const float x = (i - (kHearts - 1) / 2.0f) * (kHeartSide + 8);
        Image& heart = kit::picture(
            bar.object(), "Heart" + std::to_string(i),
            {.picture = kit::style::kHeart, .rect = {.position = {x, 0}, .size = {kHeartSide, kHeartSide}}});
        heart.preserve_aspect = true;
        pop_in(heart.object(), "Open");
        // Kept from left to right, so an index in the list is a place in the row.
        form.lstImgHearts.push_back(heart);
    }
    Text& caption = kit::label(body, "LivesCaption", {.text = "", .rect = top_rect({0, -350}, {420, 44})});
    localize(caption, Key::Lives).isUpper = true;
}

// Called with the popup's panel, not its content, so both positions are measured on the whole
// panel.
void add_buttons(Object& body, FormGameOver& form) {
    auto replay = kit::button(body, {.role = std::string(kName) + "/replay",
                                     .text = "Replay",
                                     .rect = bottom_rect({0, 100}, {380, 120}),
                                     .icon = kit::style::kHeart,
                                     .on_click = [f = Ref<FormGameOver>(form)] {
                                         if (f) f->Replay();
                                     }});
    localize(replay.label, Key::Replay);
    // The form keeps the button's tween set here, not the button, so it can play the button's
    // entrance.
    form.btnReplay = pop_in(replay.button.object(), "Open");
    Button& close =
        kit::close_button(body, {.role = std::string(kName) + "/close", .on_click = [f = Ref<FormGameOver>(form)] {
                                     if (f) f->Quit();
                                 }});
    form.btnClose = pop_in(close.object(), "Open");
}

FormGameOver& add_game_over(Object& canvas) {
    // The kit's own close button is turned off because add_buttons makes one that calls Quit and
    // pops in.
    auto parts = kit::popup(canvas, {.name = kName, .title = "You Lose", .size = kSize, .close = false});
    localize(*parts.title, Key::YouLose);
    auto& form = parts.root.add<FormGameOver>();
    form.imgPanelHide = parts.dim;
    form.clipClose = kit::style::kCloseSound;
    form.clipBtnClick = kit::style::kClick;
    add_clouds(parts.root, form);
    // Starts at 0.6 of full size; its completion tells the form that the panel is in place.
    auto& shown = pop_in(parts.panel, "Open", 0.6f);
    shown.on_complete("Open", [f = Ref<FormGameOver>(form)] {
        if (f) f->_DoneShowPopup();
    });
    form.popup = shown;

    Object& body = parts.content;
    Object& title = kit::element(body, "Kitten", top_rect({0, -130}, {220, 200}));
    auto& kitten = title.add<SkeletonGraphic>("kitten");
    // The animation is set only when the skeleton is valid; otherwise the kitten's place stays
    // empty and the rest of the screen still works.
    if (kitten.valid()) kitten.skeleton().set_animation(0, "cry", true);
    form.anim = pop_in(title, "Open");
    Text& failed = kit::label(body, "Failed", {.text = "", .rect = top_rect({0, -262}, {540, 96})});
    localize(failed, Key::YouFailedToSaveAllTheBabies);
    add_hearts(body, form);
    add_buttons(parts.panel, form);
    // Hidden last, once the whole popup is built and the form's fields are filled.
    parts.root.set_active(false);
    return form;
}
}  // namespace

FormPreGameOver& add_game_over_screens(Object& canvas) {
    Object& root = kit::element(canvas, "FormPreGameOver");
    auto& form = root.add<FormPreGameOver>();
    Object& panel = kit::element(root, "Panel");
    // Takes the pointer so that presses do not reach the level under the transition.
    kit::picture(panel, "Shade", {.color = Color::black(0.55f), .takes_pointer = true});
    Image& rays = kit::picture(panel, "Rays",
                               {.picture = "level_screens/rays",
                                .rect = {.position = {0, 60}, .size = {560, 560}},
                                .color = Color::bytes(0x9f, 0xe2, 0xff, 0x80)});
    // A relative full turn at linear speed ends where it began, so the endless loop shows no jump.
    tween::rotate_local(rays.object(), -360, 16, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Object& boss = kit::element(panel, "Boss", {.position = {0, -80}, .size = {10, 10}});
    boss.set_local_scale(kBossScale);
    form.skeleteGraphic = boss.add<SkeletonGraphic>("octopus");
    form.objPanel = panel;
    panel.set_active(false);
    // A child of the root rather than the panel, so it can be shown with the panel hidden, and
    // added later so that it covers the panel.
    Image& mask = kit::picture(root, "Mask", {.color = kSea, .takes_pointer = true});
    form.mask = mask;
    mask.object().set_active(false);
    // Built on the canvas and not under this root, so hiding the transition does not hide the
    // game-over screen.
    form.formGameOver = add_game_over(canvas);
    root.set_active(false);
    return form;
}

}  // namespace gb
