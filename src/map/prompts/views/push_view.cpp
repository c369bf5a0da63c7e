/*
 * Builds the promotion popup in two blocks, the game above and the reward card below, with the
 * download button at the foot. The icon and the name are handed to the form, which fills them on
 * Open; until then the name is blank and the icon shows the built-in picture. A tap on the button
 * runs _OnClickDownload, which grants the booster and closes the prompt.
 */
#include "map/prompts/views/push_view.h"

#include "map/prompts/ui_push.h"
#include "map/prompts/views/prompt_parts.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
void add_game(Object& content, UIPush& form) {
    Image& rays =
        kit::picture(content, "Rays", {.picture = "level_screens/rays", .rect = centre_rect({0, 190}, {320, 320})});
    tween::rotate_local(rays.object(), -360, 12, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& icon =
        kit::picture(content, "Icon", {.picture = "prompts/promo", .rect = centre_rect({0, 190}, {180, 180})});
    // A fetched icon need not be square; this keeps its proportions inside the 180 px box.
    icon.preserve_aspect = true;
    tween::scale(icon.object(), 1.05f, 0.7f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    form.imgPush = icon;
    Text& invite = kit::label(content, "Invite", {.text = "", .rect = centre_rect({0, 56}, {540, 56})});
    localize(invite, Key::TryOurNewGame);
    Text& name = kit::label(content, "Name", {.text = "", .rect = centre_rect({0, -8}, {560, 64}), .size = 44});
    form.txtPush = name;
}

void add_reward(Object& content) {
    Image& card = kit::picture(
        content, "Reward", {.picture = kit::style::kPanel, .rect = centre_rect({0, -120}, {540, 120}), .sliced = true});
    // Positions on the card count from its middle: the hint covers x from -250 to 70, the dragon
    // 100 to 200 and the amount 177 to 267, just inside the card's edge at 270.
    kit::picture(card.object(), "Dragon", {.picture = "icons/dragon", .rect = centre_rect({150, 0}, {100, 100})});
    // The figure is a literal, while the tap grants UIPush::kDownloadDragons, so a change to one
    // needs the same change to the other.
    Text& amount =
        kit::label(card.object(), "Amount", kit::on_colour("+1", kit::style::kGreenOutline, kit::style::kTitleSize));
    amount.object().get<RectTransform>()->set(centre_rect({222, -26}, {90, 60}));
    Text& hint = kit::label(card.object(), "Hint", {.text = "", .rect = centre_rect({-90, 0}, {320, 100})});
    localize(hint, Key::DownloadNowAndClaim);
}
}  // namespace

UIPush& add_push_prompt(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UIPush", .title = "Gift", .size = {640, 780}});
    auto& form = add_form<UIPush>(parts);
    localize(*parts.title, Key::Gift);
    add_game(parts.content, form);
    add_reward(parts.content);
    auto download =
        kit::button(parts.content, {.role = "UIPush/download", .text = "", .rect = kit::at_bottom(112, 440, 30)});
    localize(download.label, Key::DownloadNow);
    download.button.on_click.add(form, &UIPush::_OnClickDownload);
    tween::scale(download.button.object(), 1.05f, 0.6f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    return form;
}

}  // namespace gb
