#include "level/views/level_hud_view.h"

#include "boosters/animation_manager.h"
#include "boosters/bottombar.h"
#include "level/banner_animation.h"
#include "level/change_boost.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/views/freed_places_view.h"
#include "level/views/top_bar_view.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/kit/style.h"
#include "ui/localization/localized_text.h"
#include "ui/screen/views/screen_canvas_view.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr RectSpec kPauseRect{.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-64, -50}, .size = {96, 82}};
constexpr RectSpec kBannerRect{.position = {0, 120}, .size = {600, 170}};
constexpr int kHudOrder = 9;  // just over the top bar (8): the pause button lies on it
// Jack's feet a little below the middle, at a size clear of the cannon's own Jack.
constexpr RectSpec kWarningRect{.position = {0, -40}, .size = {200, 200}};
constexpr float kWarningScale = 0.6f;
// In the bottom right corner, clear of the cat beside the cannon.
constexpr RectSpec kTenRect{.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-62, 66}, .size = {110, 110}};
constexpr int kBannerSize = 64;
// The developer's panel: three small buttons down the left side, under the top bar.
constexpr glm::vec2 kHackButtonSize{150, 64};
constexpr float kHackTop = -250, kHackGap = 74;
constexpr float kBannerShowSeconds = 0.46f;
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

// The banner springs open as it shows: small and clear, past its size, then settling.
std::shared_ptr<AnimatorController> banner_motion() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Show";
    clip->length = kBannerShowSeconds;
    clip->track("", ClipProperty::Scale,
                {{0, glm::vec4(0.3f, 0.3f, 0, 0)},
                 {0.24f, glm::vec4(1.12f, 1.12f, 0, 0), Ease::OutQuad},
                 {0.34f, glm::vec4(0.96f, 0.96f, 0, 0), Ease::InOutSine},
                 {kBannerShowSeconds, glm::vec4(1, 1, 0, 0), Ease::InOutSine}});
    clip->track("", ClipProperty::Alpha, {{0, glm::vec4(0)}, {0.16f, glm::vec4(1), Ease::OutQuad}});
    auto graph = std::make_shared<AnimatorController>();
    graph->add_state("Show", clip);
    return graph;
}

void ReadyGo(Object& canvas, GamePlay& play) {
    Image& banner =
        kit::picture(canvas, "popUpReadyGo", {.picture = style::kRibbon, .rect = kBannerRect, .sliced = true});
    Text& words = kit::label(banner.object(), "text", kit::on_colour("", style::kTitleOutline, kBannerSize));
    localize(words, Key::ReadyGo);
    banner.object().add<CanvasGroup>();
    banner.object().add<Animator>().set_controller(banner_motion());
    banner.object().add<banner_animation>();  // its sound as it first shows
    banner.object().set_active(false);
    play.popUpReadyGo = banner.object();
}

void OutOfMoves(Object& canvas, GamePlay& play) {
    // Jack runs in, waves his arms over his head and runs off again: the warning lasts as long as his run.
    Object& warning = kit::element(canvas, "preOutOfMoves", kWarningRect);
    warning.set_local_scale(glm::vec3(kWarningScale));
    play.skeletonGraphic = warning.add<SkeletonGraphic>("jack");
    warning.set_active(false);
    play.preOutOfMoves = warning;
    // The bar's rules decide: refused outside Playing, in a tutorial or in the last move's wait, and with none in
    // stock it opens the booster shop instead.
    Ref<GamePlay> owner(play);
    Button& ten = kit::icon_button(
        canvas, {.role = "GamePlay/Tenball", .picture = "icons/ten_balls", .rect = kTenRect, .on_click = [owner] {
                     bottombar* bar = owner ? owner->bottombarScr.get() : nullptr;
                     if (bar && bar->animationManager) bar->animationManager->TenBallsBoost();
                 }});
    ten.object().set_active(false);
    play.Tenball = ten.object();
}
// Shown in developer mode only (the level's start decides): win or lose the level at once, or open the push form.
void DeveloperPanel(Object& canvas, GamePlay& play) {
    struct Action {
        const char* part;
        Key text;
        kit::Tone tone;
        void (GamePlay::*act)();
    };
    constexpr Action kActions[] = {{"wintest", Key::Win, kit::Tone::Green, &GamePlay::wintest},
                                   {"losttest", Key::Lose, kit::Tone::Red, &GamePlay::losttest},
                                   {"push", Key::Push, kit::Tone::Blue, &GamePlay::OnTestPush}};
    Object& panel = kit::element(canvas, "pnHack", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {0, 0}});
    Ref<GamePlay> owner(play);
    float y = kHackTop;
    for (const Action& action : kActions) {
        auto button =
            kit::button(panel, {.role = std::string("GamePlay/") + action.part,
                                .text = std::string(key_name(action.text)),
                                .tone = action.tone,
                                .rect = {.position = {kHackButtonSize.x / 2 + 16, y}, .size = kHackButtonSize},
                                .on_click = [owner, act = action.act] {
                                    if (owner) (owner.get()->*act)();
                                }});
        localize(button.label, action.text);
        y -= kHackGap;
    }
    panel.set_active(false);
    play.pnHack = panel;
}
}  // namespace

Object& build_level_hud(GamePlay& play, mainscript& main) {
    Object& canvas = add_screen_canvas({.order = kHudOrder});  // the pause button and the ten-moves button take taps
    build_moves_counter(canvas, main, "cannon");
    PauseButton(canvas, play, main);
    ReadyGo(canvas, play);
    OutOfMoves(canvas, play);
    DeveloperPanel(canvas, play);
    build_freed_places(play);

    if (main.boxSecond) {
        Object& change = Object::create("Change");
        change.set_position(main.boxSecond->position());
        change.add<ChangeBoost>();  // the swap asks the controller, which refunds a loaded booster first
    }
    return canvas;
}

}  // namespace gb
