/*
 * Builds the win popup and wires its parts to FormPopupWin and to the normal win panel inside it.
 * The view registers the animations by id and hands the tween sets to the panel, which can then
 * play them in turn; completion callbacks carry control back to the panel and the stars. The gift
 * box panels are built beside the normal panel in the same content, and the reward toast hangs
 * from the popup's root. Callbacks hold their targets by Ref, since they may fire after a target
 * is gone.
 */
#include "map/level_screens/views/win_screen_view.h"

#include <array>
#include <string>

#include "level/animation_win.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/star.h"
#include "map/level_screens/ui_normal_win.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/level_screens/views/gift_box_view.h"
#include "map/level_screens/views/gift_box_win_view.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormPopupWin";
constexpr glm::vec2 kSize{640, 1000};
constexpr float kPop = 0.35f;
constexpr float kJackScale = 0.45f;
// The side pieces are placed in a frame smaller than the screen, centred a little above Jack's feet.
constexpr glm::vec2 kSidesAt{0, 30};
constexpr float kSidesScale = 0.6f;
constexpr glm::vec2 kBunchSize{220, 220};
// Bubbles swell to 1.08 of their size and return, with 0.9 s for each direction.
constexpr float kSway = 1.08f, kSwaySeconds = 0.9f;

std::string role(const std::string& what) {
    return std::string(kName) + "/" + what;
}

// Adds a tween set with one step that scales the object from the given value to 1, passing
// slightly beyond before it settles. It registers the step and leaves playing it to the owner of
// the returned set. Since the step ends at 1, an object that needs another scale must be a child
// of the one that pops.
TweenSet& pop_in(Object& object, const char* id, float from = 0) {
    auto& tweens = object.add<TweenSet>();
    tweens.add(id, TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(from));
    return tweens;
}

void add_stars(Object& body, UINormalWin& panel) {
    Image& rays =
        kit::picture(body, "Rays", {.picture = "level_screens/rays", .rect = top_rect({0, -110}, {420, 420})});
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    // Each entry holds x, y, size and tilt. The outer stars mirror each other at 14 and -14, and
    // the middle one is larger, higher and upright.
    constexpr std::array<glm::vec4, 3> kStars{{{-165, -130, 130, 14}, {0, -100, 170, 0}, {165, -130, 130, -14}}};
    for (size_t i = 0; i < kStars.size(); ++i) {
        const float x = kStars[i].x, y = kStars[i].y, size = kStars[i].z, tilt = kStars[i].w;
        Object& spot = kit::element(body, "Star" + std::to_string(i), top_rect({x, y}, {size, size}));
        spot.set_local_rotation(tilt);
        auto& star = spot.add<Star>();
        Image& glow = kit::picture(spot, "Glow",
                                   {.picture = "level_screens/rays", .rect = RectSpec::stretch(-40, -40, -40, -40)});
        // The empty star lies over the glow and under the lit one, so the slot remains visible
        // while its star is unlit.
        kit::picture(spot, "Empty", {.picture = kit::style::kStarEmpty});
        Image& lit = kit::picture(spot, "On", {.picture = kit::style::kStar});
        // The pop belongs to the lit picture alone, so the empty star and the tilted spot keep
        // their size. Its end is reported to the Star through _DoneOnStar.
        auto& scale = pop_in(lit.object(), "Scale");
        scale.on_complete("Scale", [s = Ref<Star>(star)] {
            if (s) s->_DoneOnStar();
        });
        star.objStarOn = lit.object();
        star.objEffect = glow.object();
        star.clipOnStar = "sounds/scoring_star";
        star.timeDelaySound = 0.05f;
        // Called after the fields are set, so each star begins in its closed state with its parts
        // known. The push below then keeps the stars in order from left to right.
        star.Close();
        panel.lstStar.push_back(star);
    }
}

// A bunch of three bubbles that sways on its own once it has slid out.
Object& bubble_bunch(Object& sides, const std::string& name, const std::array<const char*, 3>& pictures, float flip) {
    Object& bunch = kit::element(sides, name, RectSpec{.size = kBunchSize});
    constexpr std::array<glm::vec3, 3> kBubbles{{{-20, -28, 118}, {52, 40, 84}, {-42, 66, 62}}};  // x, y, size
    for (size_t i = 0; i < kBubbles.size(); ++i) {
        const glm::vec3 b = kBubbles[i];
        // The flip is 1 or -1 and is applied to x alone, so one table serves both sides: the third
        // bubble stands at -42 on the left and at 42 on the right.
        Image& bubble =
            kit::picture(bunch, "Bubble" + std::to_string(i),
                         {.picture = pictures[i], .rect = RectSpec{.position = {b.x * flip, b.y}, .size = {b.z, b.z}}});
        tween::scale(bubble.object(), kSway, kSwaySeconds,
                     {.delay = kSwaySeconds * static_cast<float>(i) / 3,
                      .ease = Ease::InOutSine,
                      .loops = -1,
                      .loop_type = LoopType::Yoyo});
    }
    return bunch;
}

// Jack jumps up into his cheer, and at its end a bunch of bubbles slides out from behind him on either side.
void add_character(Object& title) {
    // The frame has no size of its own and serves as a shared origin and scale: at 0.6 a bunch of
    // 220 appears 132 wide. It is created before Jack, which places the bunches behind him.
    Object& sides = kit::element(title, "Sides", RectSpec{.position = kSidesAt, .size = {0, 0}});
    sides.set_local_scale(kSidesScale);
    Object& left = bubble_bunch(sides, "Left", {"bubbles/red", "bubbles/yellow", "bubbles/blue"}, 1);
    Object& right = bubble_bunch(sides, "Right", {"bubbles/green", "bubbles/pink", "bubbles/violet"}, -1);
    Object& jack = kit::element(title, "Jack");
    jack.set_local_scale(kJackScale);  // the title's pop sets its own scale
    jack.add<SkeletonGraphic>("jack");
    auto& cheer = jack.add<AnimationWin>();
    // The animation gets each bunch twice, as the object to switch on and as the rectangle to
    // move.
    cheer.Left = left;
    cheer.recLeft = *left.get<RectTransform>();
    cheer.Right = right;
    cheer.recRight = *right.get<RectTransform>();
    left.set_active(false);
    right.set_active(false);
}

void add_score(Object& body, UINormalWin& panel) {
    Object& title = kit::element(body, "Title", top_rect({0, -345}, {240, 240}));
    add_character(title);
    // The pop scales the title from 0, and Jack and the side bunches grow with it as its children.
    panel.objTitle = pop_in(title, "Open");

    Text& caption = kit::label(body, "YourScore", {.text = "", .rect = top_rect({0, -446}, {460, 50})});
    localize(caption, Key::YourScore).isUpper = true;
    panel.txtYourScore = caption;
    Image& bar = kit::picture(
        body, "ScoreBar", {.picture = kit::style::kCounter, .rect = top_rect({0, -508}, {380, 86}), .sliced = true});
    // The bar starts at 0.3 of its size and not at 0, so it is already visible when its pop
    // begins.
    panel.objBarScore = pop_in(bar.object(), "Open", 0.3f);
    Text& score = kit::label(bar.object(), "Score", kit::on_colour("00", kit::style::kInk, kit::style::kTitleSize));
    // The score fills the bar inside margins of 24 at the sides and 6 above and below, so it
    // follows the bar's size and its pop.
    score.object().get<RectTransform>()->set(RectSpec::stretch(24, 6, 24, 6));
    panel.txtScore = score;
}

// Clicks go to the form, while the pops go to the panel: the form decides what follows the win,
// and the panel holds the sets that bring the buttons in.
void add_buttons(Object& body, FormPopupWin& form, UINormalWin& panel) {
    auto replay = kit::button(body, {.role = role("replay"),
                                     .text = "Replay",
                                     .tone = kit::Tone::Blue,
                                     .rect = bottom_rect({-140, 90}, {250, 116}),
                                     .on_click = [f = Ref<FormPopupWin>(form)] {
                                         if (f) f->_ReplayClick();
                                     }});
    localize(replay.label, Key::Replay);
    auto next = kit::button(body, {.role = role("next"),
                                   .text = "Next",
                                   .rect = bottom_rect({140, 90}, {250, 116}),
                                   .on_click = [f = Ref<FormPopupWin>(form)] {
                                       if (f) f->Next();
                                   }});
    localize(next.label, Key::Next);
    panel.btnReplay = pop_in(replay.button.object(), "Open");
    panel.btnNext = pop_in(next.button.object(), "Open");
}
}  // namespace

FormPopupWin& add_win_screen(Object& canvas) {
    // The popup is made without a cross, so the normal panel is left through Replay or Next.
    auto parts = kit::popup(canvas, {.name = kName, .title = "You Win!", .size = kSize, .close = false});
    localize(*parts.title, Key::YouWin);
    auto& form = add_form<FormPopupWin>(parts);

    Object& holder = kit::element(parts.content, "UINormalWin");
    auto& panel = holder.add<UINormalWin>();
    panel.doneCountScoreClip = "sounds/scoring";
    // The panel component sits on the holder and the opening pop scales the body below it, so the
    // panel's own object keeps its scale.
    Object& body = kit::element(holder, "Body");
    auto& show = pop_in(body, "Open", 0.7f);
    // The panel learns here that the body has reached full size, through DoneOpenPopup. The body
    // starts at 0.7, so its pop is gentler than those that start from 0.
    show.on_complete("Open", [p = Ref<UINormalWin>(panel)] {
        if (p) p->DoneOpenPopup();
    });
    panel.popup = show;
    add_stars(body, panel);
    add_score(body, panel);
    add_buttons(body, form, panel);
    form.UINormalWin = panel;

    // These two share the content with the normal panel, so a caller that wants a gift box in its
    // place closes that panel first, as the gift box sample does.
    form.UIGiftBoxWin = add_gift_box_win(parts.content, form);
    form.uiGiftBoxWatchVideo = add_watch_video_gift_box(parts.content, kName);
    form.UIGiftBoxReward = add_reward_toast(parts.root, kName);
    return form;
}

}  // namespace gb
