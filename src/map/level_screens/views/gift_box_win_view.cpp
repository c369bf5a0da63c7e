/*
 * Builds the win screen's second panel: three stars, the score bar, a closed gift box with its
 * video button, and Replay and Next. The parts are made under one body and handed to UIGiftBoxWin
 * as fields, mostly as tween sets that the panel can play one by one. Finished tweens report back,
 * the body's to the panel and a star's to the star itself. The gift button calls the panel, while
 * Replay and Next call the win screen directly.
 */
#include "map/level_screens/views/gift_box_win_view.h"

#include <array>
#include <string>

#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/star.h"
#include "map/level_screens/ui_gift_box_win.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/animation_gift_box.h"

namespace gb {

namespace {
constexpr const char* kName = "FormPopupWin";
constexpr float kPop = 0.35f;
// Applied to the box inside the gift, never to the object that pops in.
constexpr float kGiftScale = 0.8f;

// The tween is always named "Open", so the parts of the panel can be played by the same id; only
// the starting scale differs.
TweenSet& pop_in(Object& object, float from = 0) {
    auto& tweens = object.add<TweenSet>();
    tweens.add("Open", TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(from));
    return tweens;
}

std::string role(const char* what) {
    return std::string(kName) + "/" + what;
}

void add_stars(Object& body, UIGiftBoxWin& panel) {
    // Each entry is x, y and side. The middle star is larger, 150 against 120, and sits 25 higher
    // than its neighbours.
    constexpr std::array<glm::vec3, 3> kStars{{{-150, -120, 120}, {0, -95, 150}, {150, -120, 120}}};
    for (size_t i = 0; i < kStars.size(); ++i) {
        const glm::vec3 s = kStars[i];
        Object& spot = kit::element(body, "Star" + std::to_string(i), top_rect({s.x, s.y}, {s.z, s.z}));
        auto& star = spot.add<Star>();
        // The negative margins let the glow reach 30 past the star on each side, so a star of 120
        // has a glow of 180.
        Image& glow = kit::picture(spot, "Glow",
                                   {.picture = "level_screens/rays", .rect = RectSpec::stretch(-30, -30, -30, -30)});
        kit::picture(spot, "Empty", {.picture = kit::style::kStarEmpty});
        // Lies over the empty star in the same place, so growing from 0 fills the empty shape.
        Image& lit = kit::picture(spot, "On", {.picture = kit::style::kStar});
        auto& scale = lit.object().add<TweenSet>();
        scale.add("Scale", TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(0.0f));
        // Tied to the lit picture's own tween, so each star reports its own landing and not the
        // whole row's.
        scale.on_complete("Scale", [st = Ref<Star>(star)] {
            if (st) st->_DoneOnStar();
        });
        star.objStarOn = lit.object();
        star.objEffect = glow.object();
        star.clipOnStar = "sounds/scoring_star";
        // Called after the star's fields are set, so the star starts closed with its objects
        // already in place.
        star.Close();
        // Pushed from left to right, which is the order of the list.
        panel.lstStar.push_back(star);
    }
}

void add_score(Object& body, UIGiftBoxWin& panel) {
    Text& caption = kit::label(body, "YourScore", {.text = "", .rect = top_rect({0, -230}, {460, 48})});
    localize(caption, Key::YourScore).isUpper = true;
    panel.txtYourScore = caption;
    Image& bar = kit::picture(
        body, "ScoreBar", {.picture = kit::style::kCounter, .rect = top_rect({0, -290}, {380, 86}), .sliced = true});
    // Starts at 0.3 rather than 0, so the bar swells into place. The score is its child and scales
    // with it.
    panel.objBarScore = pop_in(bar.object(), 0.3f);
    // The zeros only hold the place; the panel writes the score through txtScore.
    Text& score = kit::label(bar.object(), "Score", kit::on_colour("00", kit::style::kInk, kit::style::kTitleSize));
    score.object().get<RectTransform>()->set(RectSpec::stretch(24, 6, 24, 6));
    panel.txtScore = score;
}

void add_gift(Object& body, UIGiftBoxWin& panel) {
    Object& gift = kit::element(body, "GiftBox", top_rect({0, -470}, {260, 230}));
    Image& rays = kit::picture(gift, "Rays", {.picture = "level_screens/rays"});
    tween::rotate_local(rays.object(), -360, 12, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Object& box = kit::element(gift, "Box", {.position = {0, -60}, .size = {10, 10}});
    // The scale is set on this inner object because the pop on the outer one ends at 1 and would
    // overwrite it there.
    box.set_local_scale(kGiftScale);
    box.add<SkeletonGraphic>("gift_box");
    // Put on the same object as the skeleton, with the names of the idle and opened animations it
    // is to use.
    auto& animation = box.add<AnimationGiftBox>();
    animation.animIdle = "idle";
    animation.animOpened = "opened";
    panel.animationGiftBox = animation;
    panel.objGiftBox = pop_in(gift);
    // A child of the body, not of the gift, so it does not grow with the gift's pop and is shown
    // or hidden on its own.
    auto open = kit::button(body, {.role = role("opengift"),
                                   .text = "Free",
                                   .tone = kit::Tone::Blue,
                                   .rect = top_rect({0, -628}, {280, 100}),
                                   .icon = "level_screens/video",
                                   .on_click = [p = Ref<UIGiftBoxWin>(panel)] {
                                       if (p) p->_OpenVideoAdsClick();
                                   }});
    localize(open.label, Key::Free);
    panel.btnOpenGiftBox = open.button;
    open.button.object().set_active(false);  // shown with the box once the stars are in
}

// Takes both the form and the panel: clicks go to the win screen, while the panel keeps the tween
// sets to bring the buttons in.
void add_buttons(Object& body, FormPopupWin& form, UIGiftBoxWin& panel) {
    // The two buttons are 250 wide and centred at -140 and 140, which leaves a gap of 30 between
    // them.
    auto replay = kit::button(body, {.role = role("giftreplay"),
                                     .text = "Replay",
                                     .tone = kit::Tone::Blue,
                                     .rect = bottom_rect({-140, 70}, {250, 110}),
                                     .on_click = [f = Ref<FormPopupWin>(form)] {
                                         if (f) f->_ReplayClick();
                                     }});
    localize(replay.label, Key::Replay);
    auto next = kit::button(body, {.role = role("giftnext"),
                                   .text = "Next",
                                   .rect = bottom_rect({140, 70}, {250, 110}),
                                   .on_click = [f = Ref<FormPopupWin>(form)] {
                                       if (f) f->Next();
                                   }});
    localize(next.label, Key::Next);
    panel.btnReplay = pop_in(replay.button.object());
    panel.btnNext = pop_in(next.button.object());
}
}  // namespace

Ref<UIGiftBoxWin> add_gift_box_win(Object& content, FormPopupWin& form) {
    Object& holder = kit::element(content, "UIGiftBoxWin");
    auto& panel = holder.add<UIGiftBoxWin>();
    panel.doneCountScoreClip = "sounds/scoring";
    panel.clipBtnClick = kit::style::kClick;
    // The component sits on the holder and the pop scales the body, so the holder's own scale is
    // never touched.
    Object& body = kit::element(holder, "Body");
    auto& show = pop_in(body, 0.7f);
    // The panel hears that its body is fully open and can go on from there; the Ref test covers a
    // panel destroyed while the tween is running.
    show.on_complete("Open", [p = Ref<UIGiftBoxWin>(panel)] {
        if (p) p->_DoneOpenPopup();
    });
    panel.popup = show;
    Object& title = kit::element(body, "Title", top_rect({0, -20}, {10, 10}));
    panel.objTitle = pop_in(title);
    add_stars(body, panel);
    add_score(body, panel);
    add_gift(body, panel);
    add_buttons(body, form, panel);
    // Hidden at the holder, so the body and its parts keep their own shown or hidden state for
    // when the panel is turned on.
    holder.set_active(false);
    return panel;
}

}  // namespace gb
