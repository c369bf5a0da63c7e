/*
 * Builds the disconnect popup from kit parts and wires it by hand instead of through wire_form,
 * because it moves by tweens and not by a UIController. The OK button starts the "Close" tweens,
 * and their completion calls the form's Close. The popup is returned hidden, and Init shows it
 * with its text.
 */
#include "ui/forms/views/internet_disconnect_view.h"

#include "platform/anim/animator.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "UIInternetDisconnect";
constexpr glm::vec2 kSize{600, 640};
constexpr float kJackScale = 0.55f;
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kSmall = 0.6f;

// Each step names its starting value, so a restart does not depend on where the last motion
// stopped. Opening grows the panel from 0.6 to 1 in 0.35 s, while both fades take half of that,
// 0.175 s. The dim is a separate object, so its fades name it as their target.
void add_motion(TweenSet& tweens, Object& dim) {
    tweens.add("Open", TweenStep::scale(1, kOpenSeconds, {.ease = Ease::OutBack}).from(kSmall));
    tweens.add("Open", TweenStep::fade(1, kOpenSeconds / 2).from(0.0f));
    tweens.add("Open", TweenStep::fade(kit::style::kDim.a, kOpenSeconds / 2).from(0.0f).on(dim));
    tweens.add("Close", TweenStep::scale(0.85f, kCloseSeconds, {.ease = Ease::InQuad}).from(1.0f));
    tweens.add("Close", TweenStep::fade(0, kCloseSeconds, {.ease = Ease::InQuad}).from(1.0f));
    tweens.add("Close", TweenStep::fade(0, kCloseSeconds).on(dim));
}

void add_jack(Object& content) {
    Object& spot = kit::element(
        content, "Jack", {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -170}, .size = {220, 220}});
    // The 220-unit box comes out at 121 units.
    spot.set_local_scale(kJackScale);
    auto& jack = spot.add<SkeletonGraphic>("jack");
    // Without valid skeleton data the spot stays empty and the popup still works.
    if (jack.valid()) jack.skeleton().set_animation(0, "idleWorry", true);
}
}  // namespace

UIInternetDisconnect& internet_disconnect_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Oh no!", .size = kSize, .close = false});
    // Left in place, the Animator could drive the same panel as the tweens.
    parts.panel.remove(*parts.panel.get<Animator>());  // this popup moves by its tweens
    localize(*parts.title, Key::OhNo);
    auto& form = parts.root.add<UIInternetDisconnect>();
    form.clipBtnClick = kit::style::kClick;

    add_jack(parts.content);
    // The anchors span the content, so the negative size is an inset: 60 narrower and 300 shorter.
    // The text stays empty until Init.
    form.txtDescription =
        kit::label(parts.content, "Description",
                   {.text = "",
                    .rect = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .position = {0, -20}, .size = {-60, -300}},
                    .size = kit::style::kBodySize});
    // The button's own sound is off because _OKClick plays clipBtnClick; otherwise one press would
    // sound twice.
    auto ok = kit::button(
        parts.content,
        {.role = std::string(kName) + "/ok", .text = "OK", .rect = kit::at_bottom(110, 280, 30), .sound = nullptr});
    localize(ok.label, Key::Ok);
    ok.button.on_click.add(form, &UIInternetDisconnect::_OKClick);

    auto& tweens = parts.panel.add<TweenSet>();
    add_motion(tweens, parts.dim.object());
    // The callback holds a Ref and tests it, as the form may be gone when the tweens end.
    tweens.on_complete("Close", [form = Ref<UIInternetDisconnect>(form)] {
        if (form) form->Close();
    });
    form.popup = tweens;
    parts.root.set_active(false);
    return form;
}

}  // namespace gb
