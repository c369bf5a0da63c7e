/*
 * Builds the rating popup as two panels on the same content, the body with the stars and the
 * thank-you panel, of which the form shows one at a time. Each builder stores in the form the
 * pieces that it later switches: tween sets, star faces, buttons and the pointer. Star taps go to
 * _SetStarClick with the star's number. The body's close runs through its "Close" tween and back
 * into the form, while the thank-you panel's button calls Close directly.
 */
#include "map/prompts/views/rate_view.h"

#include <string>

#include "map/prompts/form_rate.h"
#include "map/prompts/views/prompt_parts.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr int kStars = 5;
constexpr float kStarSize = 100;
// Leaves 6 px between stars. The row is 4 * 106 + 100 = 524 px wide, which leaves 33 px of the
// tray at either end.
constexpr float kStarStep = 106;
constexpr float kStarsY = -62;
constexpr glm::vec2 kTraySize{590, 140};  // the stars sit in a tray, which says they are one control
constexpr glm::vec2 kJackAt{0, 112};
constexpr float kJackScale = 0.62f;

void add_stars(Object& body, FormRate& form) {
    kit::picture(body, "Tray",
                 {.picture = kit::style::kPanel, .rect = centre_rect({0, kStarsY}, kTraySize), .sliced = true});
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on the body: the five stars stand at x = -212, -106, 0, 106 and 212.
        const float x = (i - (kStars - 1) / 2.0f) * kStarStep;
        Object& spot =
            kit::element(body, "Star" + std::to_string(i + 1), centre_rect({x, kStarsY}, {kStarSize, kStarSize}));
        Image& hit = spot.add<Image>();
        // The clear image covers the star's whole square as the button's own graphic, while the
        // star that is seen is the separate "Face" child.
        hit.set_color(Color::clear());
        Button& star = spot.add<Button>();
        star.role = "FormRate/star" + std::to_string(i + 1);
        kit::add_press_motion(star, kit::style::kToast);
        // The number is copied into the handler, since i moves on with the loop. It counts from 1,
        // as the names and roles do.
        star.on_click.add(form, [f = Ref<FormRate>(form), n = i + 1] {
            if (f) f->_SetStarClick(n);
        });
        Image& face = kit::picture(
            spot, "Face", {.picture = kit::style::kStarEmpty, .rect = centre_rect({0, 0}, {kStarSize, kStarSize})});
        // LightStars goes by position in this list, so the faces must be added from left to right;
        // the last one added gets the special sprite.
        form.lstStar.emplace_back(face);
    }
}

void add_pointer(Object& body, FormRate& form) {
    // Over the last star, pointing down at it, clear of the star's own gem.
    const float x = (kStars - 1) / 2.0f * kStarStep + 34;
    // The paw's lower edge rests at y = 42 - 42 = 0 and the star's top is at -12, so the 12 px bob
    // below brings the paw down just to the star.
    Image& paw =
        kit::picture(body, "Pointer", {.picture = "prompts/paw", .rect = centre_rect({x, kStarsY + 104}, {72, 84})});
    tween::move_local_y(paw.object(), -12.0f, 0.5f,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    form.objTutorial = Ref<Object>(paw.object());
}

void add_body(Object& content, FormRate& form) {
    Object& body = kit::element(content, "Body");
    form.popup = pop_tweens(body);
    // _CloseClick only starts the "Close" tween and returns; this callback is what then closes the
    // form and opens the level-won screen.
    form.popup->on_complete("Close", [f = Ref<FormRate>(form)] {
        if (f) f->Close();
    });
    Image& glow = kit::picture(body, "Glow", {.picture = "rewards/glow", .rect = centre_rect(kJackAt, {420, 300})});
    glow.set_color({1, 1, 1, 0.8f});
    add_jack(body, kJackAt, kJackScale, "humor");
    auto& ask = kit::label(body, "Ask", {.text = "", .rect = centre_rect({0, -200}, {560, 100}), .size = 38});
    localize(ask, Key::TapAStarToRateIt);
    auto rate = kit::button(body, {.role = "FormRate/rate", .text = "", .rect = kit::at_bottom(110, 320, 30)});
    localize(rate.label, Key::RateUs);
    rate.button.on_click.add(form, &FormRate::_RateUsClick);
    form.btnRate = rate.button;
    // The stars come after Jack and his glow, and the pointer after the stars, so that each draws
    // over what was added before it.
    add_stars(body, form);
    add_pointer(body, form);
}

void add_thank_you(Object& content, FormRate& form) {
    Object& panel = kit::element(content, "ThankYou");
    form.popupThankYou = pop_tweens(panel);
    Image& glow =
        kit::picture(panel, "Rays", {.picture = "level_screens/rays", .rect = centre_rect({0, 140}, {320, 320})});
    tween::rotate_local(glow.object(), -360, 10, {.ease = Ease::Linear, .loops = -1, .relative = true});
    add_jack(panel, {0, 70}, 0.58f, "aniMeowWin");
    auto& thanks = kit::label(panel, "Thanks", {.text = "", .rect = centre_rect({0, -55}, {540, 64}), .size = 44});
    localize(thanks, Key::ThankYouForRateUs);
    auto& hope = kit::label(panel, "Hope", {.text = "", .rect = centre_rect({0, -122}, {520, 50})});
    localize(hope, Key::WeHopeLoveOurGame);
    auto ok = kit::button(panel, {.role = "FormRate/ok", .text = "", .rect = kit::at_bottom(110, 300, 30)});
    localize(ok.label, Key::Ok);
    // Skips _CloseClick and its tween, because the body that would shrink is already hidden when
    // this button can be seen.
    ok.button.on_click.add(form, &FormRate::Close);
    panel.set_active(false);
}
}  // namespace

FormRate& add_rate_prompt(Object& canvas) {
    // Its own close button, which lets the body shrink away before the prompt closes.
    auto parts = kit::popup(canvas, {.name = "FormRate", .title = "Rate Us", .size = {640, 700}, .close = false});
    auto& form = add_form<FormRate>(parts);
    localize(*parts.title, Key::RateUs);
    // The sprites have to be set before the first Open, which already assigns them to the faces
    // through LightStars.
    form.sprStarOn = Sprites::get(kit::style::kStar);
    form.sprStarOff = Sprites::get(kit::style::kStarEmpty);
    form.sprStarSpecial = Sprites::get("prompts/star_special");
    add_body(parts.content, form);
    add_thank_you(parts.content, form);
    // The button hangs on the panel, not on the body, so hiding the body leaves it in place;
    // ShowThankYou hides it separately.
    form.btnClose = kit::close_button(parts.panel, {.role = "FormRate/close", .on_click = [f = Ref<FormRate>(form)] {
                                                        if (f) f->_CloseClick();
                                                    }});
    return form;
}

}  // namespace gb
