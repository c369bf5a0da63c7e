#include "level/views/level_hud_view.h"

#include "data/init_script.h"
#include "level/change_boost.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/views/freed_places_view.h"
#include "level/views/top_bar_view.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/kit/style.h"
#include "ui/localization/localized_text.h"
#include "ui/screen/fix_resolution_canvas.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr RectSpec kPauseRect{.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-64, -50}, .size = {96, 82}};
constexpr RectSpec kBannerRect{.position = {0, 120}, .size = {600, 170}};
constexpr int kHudOrder = 9;  // just over the top bar (8): the pause button lies on it
constexpr RectSpec kWarningRect{.position = {0, -120}, .size = {200, 200}};
// In the bottom right corner, clear of the cat beside the cannon.
constexpr RectSpec kTenRect{.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-62, 66}, .size = {110, 110}};
constexpr int kBannerSize = 64;
constexpr glm::vec2 kPauseBar{13, 38};
constexpr float kPauseGap = 12;

void PauseButton(Object& canvas, GamePlay& play, mainscript& main) {
    Ref<GamePlay> owner(play);
    Button& pause = kit::icon_button(
        canvas, {.role = "GamePlay/pause", .picture = "kit/button_blue", .rect = kPauseRect, .on_click = [owner] {
                     if (owner) owner->OnClickPause();
                 }});
    // The two bars of the pause sign, white on the blue button.
    for (float side : {-1.0f, 1.0f})
        kit::picture(pause.object(), "bar", {.rect = {.position = {side * kPauseGap, 4}, .size = kPauseBar}});
    // Pressable once the tutorial step of the ready-go sequence has run.
    pause.set_interactable(false);
    main.btnPause = pause.object();
}

void ReadyGo(Object& canvas, GamePlay& play) {
    Image& banner =
        kit::picture(canvas, "popUpReadyGo", {.picture = style::kRibbon, .rect = kBannerRect, .sliced = true});
    Text& words = kit::label(banner.object(), "text", kit::on_colour("", style::kTitleOutline, kBannerSize));
    localize(words, Key::ReadyGo);
    banner.object().set_active(false);
    play.popUpReadyGo = banner.object();
}

void OutOfMoves(Object& canvas, GamePlay& play) {
    Image& warning = kit::picture(canvas, "preOutOfMoves", {.picture = "icons/ten_balls", .rect = kWarningRect});
    warning.object().set_active(false);
    play.preOutOfMoves = warning.object();
    Button& ten = kit::icon_button(
        canvas, {.role = "GamePlay/Tenball", .picture = "icons/ten_balls", .rect = kTenRect, .on_click = [] {
                     if (InitScript::Instance) InitScript::Instance->SpendBoost(BoostType::TenBallsBoost);
                 }});
    ten.object().set_active(false);
    play.Tenball = ten.object();
}
}  // namespace

Object& build_level_hud(GamePlay& play, mainscript& main) {
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>().order = kHudOrder;
    canvas.add<Raycaster>();            // the pause button and the ten-moves button take taps
    canvas.add<FixResolutionCanvas>();  // the screen's class sets the canvas's fit
    canvas.add<SetAspectRatio>();
    build_moves_counter(canvas, main, "cannon");
    PauseButton(canvas, play, main);
    ReadyGo(canvas, play);
    OutOfMoves(canvas, play);
    build_freed_places(play);

    if (main.boxSecond) {
        Object& change = Object::create("Change");
        change.set_position(main.boxSecond->position());
        change.add<ChangeBoost>();  // the swap asks the controller, which refunds a loaded booster first
    }
    return canvas;
}

}  // namespace gb
