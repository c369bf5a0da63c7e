/*
 * Builds the gift popup from back to front: turning rays, a glow, the booster pictures, confetti,
 * the count and a line of words. The booster pictures share one spot and start hidden; the form
 * receives them in lstImgBooster, told apart by index. It also receives the count's text in
 * txtCount. The returned form is what a caller sets up and opens.
 */
#include "map/prompts/views/gift_tutorial_view.h"

#include <array>

#include "map/prompts/form_gift_tutorial.h"
#include "map/prompts/views/prompt_parts.h"
#include "platform/anim/particle_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
// By the gift's index.
constexpr std::array<const char*, 4> kBoosterPictures{"icons/rainbow", "icons/dragon", "icons/show_more_way",
                                                      "icons/three_ball_show"};
constexpr glm::vec2 kGiftAt{0, 90};
}  // namespace

FormGiftTutorial& add_gift_tutorial(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormGiftTutorial", .title = "Gift", .size = {600, 620}, .close = false});
    auto& form = add_form<FormGiftTutorial>(parts);
    localize(*parts.title, Key::Gift);
    Image& rays = kit::picture(parts.content, "Rays",
                               {.picture = "level_screens/rays", .rect = centre_rect(kGiftAt, {380, 380})});
    // A whole relative turn at even speed ends where it began, so the endless loop shows no jump.
    tween::rotate_local(rays.object(), -360, 10, {.ease = Ease::Linear, .loops = -1, .relative = true});
    kit::picture(parts.content, "Glow", {.picture = "effects/glow", .rect = centre_rect(kGiftAt, {300, 300})});
    for (const char* picture : kBoosterPictures) {
        Image& booster =
            kit::picture(parts.content, "Booster", {.picture = picture, .rect = centre_rect(kGiftAt, {200, 200})});
        tween::move_local_y(booster.object(), 0.1f, 0.8f,
                            {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
        booster.object().set_active(false);
        // The list keeps the order of kBoosterPictures, so index 2 is "icons/show_more_way";
        // reordering the array changes which picture an index means.
        form.lstImgBooster.emplace_back(booster.object());
    }
    // Confetti thrown up each time the gift opens.
    kit::element(parts.content, "Burst", centre_rect(kGiftAt, {10, 10})).add<ParticleGraphic>("gift_open");
    Text& count = kit::label(parts.content, "Count", kit::on_colour("+2", kit::style::kGreenOutline, 72));
    // The box is centred 110 right of the gift's middle and 100 below it, close to the lower right
    // corner of the 200 px picture.
    count.object().get<RectTransform>()->set(centre_rect({110, -10}, {160, 90}));
    form.txtCount = count;
    Text& words =
        kit::label(parts.content, "Words", {.text = "", .rect = centre_rect({0, -160}, {520, 110}), .size = 32});
    localize(words, Key::AGiftToHelpYouOnYourWay);
    return form;
}

}  // namespace gb
