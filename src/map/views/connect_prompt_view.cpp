/*
 * Builds the connect prompt and wires its two-stage motion. The form sits on the popup's root, so
 * hiding it takes the dimmed backdrop along, while the tween set sits on the panel, so the scaling
 * leaves the backdrop alone. The form's Open and Close restart "On" and "Off" through its popup
 * field, and the end of "Off" comes back as OffThis. The root starts inactive and waits for Open.
 */
#include "map/views/connect_prompt_view.h"

#include <string>

#include "map/ui_connect_facebook.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "social/felbo.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "UIConnectFacebook";
constexpr glm::vec2 kSize{620, 760};
constexpr float kOnSeconds = 0.35f;
constexpr float kOffSeconds = 0.2f;

void add_motion(TweenSet& tweens, Object& dim) {
    tweens.add("On", TweenStep::scale(1, kOnSeconds, {.ease = Ease::OutBack}).from(0.6f));
    tweens.add("On", TweenStep::fade(1, kOnSeconds / 2).from(0.0f));
    // The backdrop is not the tween set's own object, so its steps name it with on(dim). It stops
    // at the style's alpha, which keeps it as a dimming layer, and gets there in 0.175 s, half the
    // time of the panel's scale.
    tweens.add("On", TweenStep::fade(kit::style::kDim.a, kOnSeconds / 2).from(0.0f).on(dim));
    tweens.add("Off", TweenStep::scale(0.85f, kOffSeconds, {.ease = Ease::InQuad}).from(1.0f));
    tweens.add("Off", TweenStep::fade(0, kOffSeconds, {.ease = Ease::InQuad}).from(1.0f));
    tweens.add("Off", TweenStep::fade(0, kOffSeconds).on(dim));
}

void add_jack(Object& content) {
    // Anchored to the top edge of the content, unlike the centre-anchored Jack of the other
    // prompts, so he keeps his distance from the top if the content's height changes.
    Object& spot = kit::element(
        content, "Jack", {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -150}, .size = {220, 220}});
    spot.set_local_scale(0.55f);
    auto& jack = spot.add<SkeletonGraphic>("jack");
    if (jack.valid()) jack.skeleton().set_animation(0, "idleNormal", true);
}
}  // namespace

UIConnectFacebook& connect_prompt_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Connect", .size = kSize});
    // The pointer is dereferenced unchecked, so this relies on kit::popup putting an Animator on
    // the panel.
    parts.panel.remove(*parts.panel.get<Animator>());  // this prompt moves by its own "On" and "Off"
    localize(*parts.title, Key::Connect);
    auto& form = parts.root.add<UIConnectFacebook>();
    // _ConnectClick plays this clip itself; the Connect button below is given no sound of its own,
    // so a tap is heard once.
    form.clipBtnClick = kit::style::kClick;
    add_jack(parts.content);
    // The anchors span the content's full width and the size is added to that span, so -70 makes
    // the hint 70 px narrower than the content.
    Text& hint = kit::label(
        parts.content, "Hint",
        {.text = "", .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -285}, .size = {-70, 120}}});
    localize(hint, Key::WhenYouConnectForTheFirstTimeYouWillReceiveImediately);
    // The amount is read from Felbo::kLoginGift, so the figure shown follows that constant.
    kit::reward_icon(
        parts.content,
        {.name = "Gift",
         .icon = kit::style::kCoin,
         .amount = "+" + std::to_string(Felbo::kLoginGift),
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 235}, .size = {120, 140}}});
    auto connect = kit::button(parts.content, {.role = std::string(kName) + "/connect",
                                               .text = "",
                                               .tone = kit::Tone::Blue,
                                               .rect = kit::at_bottom(110, 320, 40),
                                               .sound = nullptr});
    localize(connect.label, Key::Connect);
    connect.button.on_click.add(form, &UIConnectFacebook::_ConnectClick);
    // The round close goes on with the arrival, as the prompt's own close does.
    if (parts.close) parts.close->on_click.add(form, &UIConnectFacebook::_CloseClick);
    auto& tweens = parts.panel.add<TweenSet>();
    add_motion(tweens, parts.dim.object());
    tweens.on_complete("Off", [form = Ref<UIConnectFacebook>(form)] {
        if (form) form->OffThis();
    });
    // Without this link Open would show the prompt with no motion, and Close would not start the
    // "Off" that leads to OffThis.
    form.popup = tweens;
    parts.root.set_active(false);
    return form;
}

}  // namespace gb
