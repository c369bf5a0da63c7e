/*
 * Builds the two win transitions as hidden object trees and hands back their form components. Each
 * builder makes a root, adds the form to it, creates pictures and partner skeletons beneath,
 * stores references to them in the form's fields, and switches the root off last. The forms find
 * partners by position in their lists, so both builders walk the same name table in the same
 * order. Nothing is opened here; the caller gets references through WinTransitions and the forms
 * do the rest.
 */
#include "map/level_screens/views/win_transitions_view.h"

#include <array>
#include <string>

#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_show_partner.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
// By partner id: red Alfred, green Curly, blue Mermew, gold Arthur.
constexpr std::array<const char*, 4> kPartners{"alfred", "curly", "mermew", "arthur"};
// Runs parallel to kPartners: index 2 is mermew in both tables. Reordering or extending one
// without the other gives a partner someone else's voice.
constexpr std::array<const char*, 4> kVoices{"sounds/alfred_voice", "sounds/curly_voice", "sounds/mermew_voice",
                                             "sounds/arthur_voice"};
constexpr glm::vec2 kSpeech{640, 300};
constexpr float kPartnerScale = 0.9f;
constexpr float kCheerScale = 1.6f;

FormShowPartner& add_thanks(Object& canvas) {
    Object& root = kit::element(canvas, "FormShowPartner");
    auto& form = root.add<FormShowPartner>();
    Object& slot = kit::element(
        root, "Slot", {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = {0, 180}, .size = kSpeech});
    Image& speech =
        kit::picture(slot, "Speech", {.picture = kit::style::kPanel, .sliced = true, .takes_pointer = true});
    form.recPopup = speech.object().get<RectTransform>();
    Image& rays = kit::picture(
        speech.object(), "Rays",
        {.picture = "level_screens/rays",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {130, 0}, .size = {300, 300}}});
    // A relative full turn with linear easing ends where it began, so the endless loop shows no
    // jump; one turn takes 12 seconds.
    tween::rotate_local(rays.object(), -360, 12, {.ease = Ease::Linear, .loops = -1, .relative = true});
    // The name serves both as the object's name and as the skeleton's. Spots are pushed in table
    // order, so lstObject[i] belongs to lstTalkPartner[i].
    for (const char* name : kPartners) {
        Object& spot =
            kit::element(speech.object(), name,
                         {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .position = {130, 40}, .size = {10, 10}});
        spot.set_local_scale(kPartnerScale);
        auto& partner = spot.add<SkeletonGraphic>(name);
        // The skeleton is touched only if it loaded; the spot joins the list either way, which
        // keeps later indexes in step.
        if (partner.valid()) partner.skeleton().set_animation(0, "idle", true);
        spot.set_active(false);
        form.lstObject.push_back(spot);
    }
    for (const char* voice : kVoices) form.lstTalkPartner.push_back(voice);
    Text& line = kit::label(speech.object(), "Thanks",
                            {.text = "", .rect = RectSpec::stretch(285, 26, 24, 26), .size = kit::style::kBodySize});
    form.txtDes = line;
    root.set_active(false);
    return form;
}

// Either pointer may be null; the matching form field then stays unset.
FormPreComplete& add_complete(Object& canvas, Object* hero, Object* ship) {
    Object& root = kit::element(canvas, "FormPreComplete");
    auto& form = root.add<FormPreComplete>();
    Image& dim = kit::picture(root, "Dim", {.color = kit::style::kDim, .takes_pointer = true});
    form.imgPanelHide = dim;
    Image& rays = kit::picture(root, "Rays",
                               {.picture = "level_screens/rays", .rect = {.position = {0, 40}, .size = {560, 560}}});
    tween::rotate_local(rays.object(), -360, 10, {.ease = Ease::Linear, .loops = -1, .relative = true});
    form.objEffRotation = rays.object();
    // The rays and each partner are switched off separately from the root, so activating the root
    // alone shows just the dim.
    rays.object().set_active(false);
    for (const char* name : kPartners) {
        Object& spot = kit::element(root, std::string("Cheer_") + name, {.position = {0, -120}, .size = {10, 10}});
        spot.set_local_scale(kCheerScale);
        auto& partner = spot.add<SkeletonGraphic>(name);
        spot.set_active(false);
        // Unlike lstObject in the thanks form, this list holds the skeleton components and not
        // their objects, and no animation is started on them here.
        form.lstPartner.push_back(partner);
    }
    if (hero) form.transChar = *hero;
    if (ship) form.transShip = *ship;
    form.clipWin = "sounds/pandawin";
    root.set_active(false);
    return form;
}
}  // namespace

WinTransitions add_win_transitions(Object& canvas, Object* hero, Object* ship) {
    // Braced initialisation runs left to right, so the thanks tree is always created on the canvas
    // before the complete tree.
    return {add_thanks(canvas), add_complete(canvas, hero, ship)};
}

}  // namespace gb
