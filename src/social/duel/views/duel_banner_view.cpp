// The duel banner: the emblem drops in, the two cards slide in from the sides with their ball numbers, and the rule
// and the got-it button follow. And the rival's panel, at the left above the partners' buttons.

#include <utility>

#include "level/game_play.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/ui_pvp_notify.h"
#include "social/duel/ui_pvp_reward.h"
#include "social/duel/ui_rival_game_play.h"
#include "social/duel/views/duel_level_view.h"
#include "social/duel/views/duel_view_parts.h"
#include "social/duel/views/duel_views.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

using namespace social_views;
namespace style = kit::style;

namespace {
constexpr float kCardX = 170;
// Both distances are from the centre: the player's card uses them negated, the rival's as they
// are.
constexpr float kHiddenX = 620;

// Calls a method of the owner when the named tween ends. The owner is held as a Ref and tested at
// that moment, so the call is skipped if the Ref is empty by then. T is deduced from both the
// owner and the method, so the method must be declared in the owner's own class, not in a base.
// The same set is returned, which lets a caller wire it and store it in one statement.
template <class T>
Ref<TweenSet> notify_on(TweenSet& tweens, const char* id, T& owner, void (T::*fn)()) {
    tweens.on_complete(id, [target = Ref<T>(owner), fn] {
        if (target) ((*target).*fn)();
    });
    return tweens;
}

// A handle for use while the view is built: it refers to the card's objects and owns none of them.
struct Card {
    Object& root;
    Face face;
    Text& name;
    Text& balls;
};

// Builds one side's card at its resting place, with x as its signed distance from the centre. The
// name and the number are placeholders that UIPVPNotify::Init fills in. The height of 40 is
// repeated in slide and in the starting positions below; if they differ, the card jumps up or down
// when it starts to move.
Card card(Object& parent, std::string name, const char* drawn, float x, Color outline) {
    Object& root = kit::picture(parent, std::move(name),
                                {.picture = "duel/card", .rect = centred({x, 40}, {300, 400}), .sliced = true})
                       .object();
    Face picture = face(root, "Face", drawn, centred({0, 70}, {200, 200}));
    Text& title = kit::label(
        root, "Name", {.text = "", .rect = centred({0, -60}, {270, 54}), .color = style::kWhite, .outline = outline});
    // The badge and the number share the centre (-60, -135), so they have to be moved together.
    kit::picture(root, "Badge", {.picture = "duel/badge", .rect = centred({-60, -135}, {84, 84})});
    Text& balls = kit::label(root, "Balls",
                             {.text = "0",
                              .rect = centred({-60, -135}, {80, 60}),
                              .size = style::kButtonSize,
                              .color = style::kWhite,
                              .outline = style::kInk});
    localized(root, "Moves", Key::Moves,
              {.rect = centred({50, -135}, {130, 50}),
               .color = style::kWhite,
               .outline = style::kInk,
               .alignment = Align::MiddleLeft});
    return {root, picture, title, balls};
}

// "In" names its start, so a replay begins at hiddenX wherever the card stands; the player's card
// goes from -620 to -170. "Out" names no start and leaves from the card's current place.
TweenSet& slide(Object& side, float shownX, float hiddenX) {
    auto& tweens = side.add<TweenSet>();
    tweens.add("In",
               TweenStep::move_local({shownX, 40, 0}, 0.45f, {.ease = Ease::OutBack}).from(glm::vec3(hiddenX, 40, 0)));
    tweens.add("Out", TweenStep::move_local({hiddenX, 40, 0}, 0.35f, {.ease = Ease::InBack}));
    return tweens;
}
}  // namespace

// Builds the banner under the canvas, connects its parts to the form and leaves it inactive until
// Init opens it.
UIPVPNotify& duel_banner_view(Object& canvas) {
    Object& root = kit::element(canvas, "UIPVPNotify");
    auto& banner = root.add<UIPVPNotify>();
    banner.clipBtnClick = style::kClick;
    // Starts fully transparent, because FadeIn gives a target of 0.8 but no starting value.
    Image& dim = kit::picture(root, "BG", {.color = Color::black(0), .takes_pointer = true});
    banner.BG = dim;

    Image& logo = kit::picture(root, "Logo", {.picture = "duel/logo", .rect = centred({0, 400}, {280, 224})});
    localized(logo.object(), "Title", Key::Duel,
              {.rect = centred({0, -130}, {400, 70}),
               .size = style::kTitleSize,
               .color = style::kWhite,
               .outline = style::kTitleOutline});
    auto& drop = logo.object().add<TweenSet>();
    drop.add("In", TweenStep::scale(1, 0.45f, {.ease = Ease::OutBack}).from(0.0f));
    drop.add("Out", TweenStep::scale(0, 0.3f, {.ease = Ease::InBack}));
    // Init opens the banner before the logo's "In" is played through a delayed call. The zero
    // scale keeps the logo from showing at full size in between.
    logo.object().set_local_scale(0.0f);
    banner.logo = notify_on(drop, "In", banner, &UIPVPNotify::_DoneLogo);

    Card me = card(root, "You", "duel/player", -kCardX, style::kBlueOutline);
    banner.myAvatar = me.face.picture;
    banner.myAvatarDefault = me.face.fallback;
    banner.txtMyName = me.name;
    banner.txtMyBallNumber = me.balls;
    // Just this side reports its end. Both sides start together and take the same 0.45 seconds, so
    // one signal is enough; wiring the rival's side as well would call _DoneYou twice and start
    // two countdowns.
    banner.mySide = notify_on(slide(me.root, -kCardX, -kHiddenX), "In", banner, &UIPVPNotify::_DoneYou);
    // card() placed it at its resting place; moving it out keeps it off the stage until "In"
    // starts.
    me.root.set_local_position({-kHiddenX, 40, 0});

    // The face named here is a starting one, which Init replaces when it draws one from
    // rivalFaces.
    Card rival = card(root, "Rival", "duel/rival_0", kCardX, style::kRedOutline);
    banner.rivalAvatar = rival.face.picture;
    banner.rivalAvatarDefault = rival.face.fallback;
    banner.rivalFaces = rival_faces();
    banner.txtRivalName = rival.name;
    banner.txtRivalBallNumber = rival.balls;
    banner.rivalSide = slide(rival.root, kCardX, kHiddenX);
    rival.root.set_local_position({kHiddenX, 40, 0});

    Image& vs = kit::picture(root, "VS", {.picture = "duel/vs", .rect = centred({0, 40}, {170, 128})});
    auto& punch = vs.object().add<TweenSet>();
    // Begins oversized and shrinks to its normal size, unlike the logo, which grows from nothing.
    punch.add("In", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(1.8f));
    banner.vs = punch;
    // The form keeps two references to this mark: objVS to show and hide it, vs to play its
    // motion.
    banner.objVS = Ref<Object>(vs.object());

    Text& rule = localized(root, "Notify", Key::FinishWithMoreMovesThanYourRival,
                           {.rect = centred({0, -250}, {600, 110}), .color = style::kWhite, .outline = style::kInk});
    rule.wrap = true;
    banner.txtNotify = rule;
    auto got = kit::button(root, {.role = "UIPVPNotify/gotit",
                                  .text = "Got it",
                                  .rect = centred({0, -390}, {300, 110}),
                                  .on_click = on(banner, [](UIPVPNotify& b) { b._GotItClick(); })});
    localize(got.label, Key::GotIt);
    banner.btnGotIt = Ref<Object>(got.button.object());
    // Works through txtNotify, btnGotIt and objVS, so it must come after all three are assigned.
    banner.SetItemsRemainingActive(false);
    root.set_active(false);
    return banner;
}

// Builds the rival's panel. The component sits on the same object that it shows and hides as
// `panel`, so closing it deactivates its own object, and Open has to be called from outside to
// bring it back.
UIRivalGamePlay& rival_panel_view(Object& canvas) {
    Object& corner =
        kit::element(canvas, "UIRivalGamePlay",
                     {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .position = {84, 660}, .size = {130, 130}});
    auto& panel = corner.add<UIRivalGamePlay>();
    panel.panel = Ref<Object>(corner);
    auto& completed = corner.add<TweenSet>();
    // The corner, the frame, the crown and the badge each have their own tween set on their own
    // object. The whole panel can therefore punch on "Completed" without touching the scales that
    // the other sets animate.
    completed.add("Completed", TweenStep::punch_scale({0.25f, 0.25f}, 0.5f));
    panel.popup = completed;

    Object& frameRoot = kit::element(corner, "Frame");
    auto& frame = frameRoot.add<TweenSet>();
    frame.add("Open", TweenStep::scale(1, 0.4f, {.ease = Ease::OutBack}).from(0.0f));
    frame.add("Warning", TweenStep::punch_scale({0.18f, 0.18f}, 0.45f));
    // Just "Open" reports its end; "Warning" on the same set plays without a follow-up.
    panel.frame = notify_on(frame, "Open", panel, &UIRivalGamePlay::_DoneFrameOpen);
    Face rival = face(frameRoot, "Face", "duel/rival_0", RectSpec::stretch());
    panel.avt = rival.picture;
    panel.avtDefault = rival.fallback;
    panel.rivalFaces = rival_faces();
    // The glow is a child of the frame, so it moves with the frame's punch when the warning plays.
    Image& glow = kit::picture(frameRoot, "Warning",
                               {.picture = "duel/badge",
                                .rect = RectSpec::stretch(-14, -14, -14, -14),
                                .color = Color::bytes(0xff, 0x4a, 0x3c, 0x90)});
    panel.warning = Ref<Object>(glow.object());
    glow.object().set_active(false);

    Image& crown = kit::picture(corner, "Crown", {.picture = "duel/crown", .rect = centred({0, 82}, {92, 70})});
    auto& crownMotion = crown.object().add<TweenSet>();
    crownMotion.add("Open", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.0f));
    crownMotion.add("Warning", TweenStep::punch_scale({0.3f, 0.3f}, 0.45f));
    panel.crown = crownMotion;

    Image& badge = kit::picture(corner, "Badge", {.picture = "duel/badge", .rect = centred({52, -52}, {76, 76})});
    panel.txtBallNumber = kit::label(badge.object(), "Number",
                                     {.text = "0",
                                      .rect = RectSpec::stretch(6, 6, 6, 6),
                                      .size = style::kBodySize,
                                      .color = style::kWhite,
                                      .outline = style::kInk});
    auto& badgeMotion = badge.object().add<TweenSet>();
    badgeMotion.add("Open", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.0f));
    badgeMotion.add("Warning", TweenStep::punch_scale({0.35f, 0.35f}, 0.45f));
    panel.ballNumber = badgeMotion;
    // Sets the hidden starting state through the same method that ends a duel. It skips unset
    // references, so it has to run after the parts above are assigned.
    panel.Close();
    return panel;
}

// The level keeps the three views. The banner's Close and the result's Init both reach the rival's
// panel through play.UIRivalGamePlay, so it must be set before a duel starts.
void add_duel_level_views(Object& canvas, GamePlay& play) {
    play.UIRivalGamePlay = rival_panel_view(canvas);
    play.UIPVPNotify = duel_banner_view(canvas);
    play.UIPVPReward = duel_result_view(canvas);
}

}  // namespace gb
