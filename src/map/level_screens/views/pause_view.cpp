/*
 * Builds the pause popup and the quit confirmation, and wires their buttons to the methods of
 * FormPause and FormQuit. The kit creates the frame, the form component is added to it, and the
 * content is then filled in with callbacks that hold the form by Ref. The two popups are siblings
 * on the canvas, and the pause form reaches the other one through its formQuit field. The form
 * receives the pictures and objects that it changes later, so those fields must be filled before
 * it opens.
 */
#include "map/level_screens/views/pause_view.h"

#include <array>
#include <string>

#include "map/level_screens/form_pause.h"
#include "map/level_screens/form_quit.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/anim/tween.h"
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
constexpr glm::vec2 kPauseSize{600, 760};
constexpr glm::vec2 kQuitSize{600, 640};
constexpr float kSwitchSide = 150;
// Half the distance between the two switch centres: they stand at -100 and 100, which leaves 50
// between squares of side 150.
constexpr float kSwitchGap = 100;
constexpr glm::vec2 kWide{420, 118};
constexpr glm::vec2 kHalf{250, 112};

// Wraps an action as a click handler that tests its Ref to the form at the moment of the click, so
// a click that comes after the form is gone does nothing. The form's type is deduced, which lets
// the pause and quit buttons share this helper.
template <class F>
std::function<void()> on(auto& form, F action) {
    using Form = std::remove_reference_t<decltype(form)>;
    return [f = Ref<Form>(form), action] {
        if (f) action(*f);
    };
}

// One row describes a whole switch. The last three fields are pointers to members, so a single
// loop can fill different fields of the form and bind a different handler for each row.
struct SwitchSpec {
    const char* role;
    const char* off;
    const char* on;
    Ref<Image> FormPause::*image;
    std::array<SpriteRef, 2> FormPause::*pictures;
    void (FormPause::*change)();
};
const SwitchSpec kSwitches[] = {
    {"FormPause/sound", "settings/sound_off", "settings/sound_on", &FormPause::imgSound, &FormPause::sttSprSound,
     &FormPause::ChangeSound},
    {"FormPause/music", "settings/music_off", "settings/music_on", &FormPause::imgMusic, &FormPause::sttSprMusic,
     &FormPause::ChangeMusic},
};

void add_switches(Object& content, FormPause& form) {
    // The backing panel is 440 by 186 and shares its centre with the row of switches, which spans
    // -175 to 175, so 45 stays free on either side and 18 above and below.
    kit::picture(content, "Switches",
                 {.picture = kit::style::kPanel, .rect = top_rect({0, -118}, {440, kSwitchSide + 36}), .sliced = true});
    float x = -kSwitchGap;
    for (const SwitchSpec& spec : kSwitches) {
        Button& made = kit::icon_button(
            content, {.role = spec.role, .picture = spec.on, .rect = top_rect({x, -118}, {kSwitchSide, kSwitchSide})});
        // The pointer to member is bound to this form, so the sound button calls ChangeSound and
        // the music button ChangeMusic.
        made.on_click.add(form, spec.change);
        form.*spec.image = made.get<Image>();
        // Index 0 takes the off picture and index 1 the on picture. Keep this order, because the
        // form receives the pair without names.
        form.*spec.pictures = {Sprites::get(spec.off), Sprites::get(spec.on)};
        x += 2 * kSwitchGap;
    }
}

void add_pause_buttons(Object& content, FormPause& form) {
    // The three wide buttons are 118 tall with centres 136 apart (-310, -446, -582), so 18 remains
    // between neighbours.
    auto resume = kit::button(content, {.role = "FormPause/resume",
                                        .text = "Resume",
                                        .rect = top_rect({0, -310}, kWide),
                                        .on_click = on(form, [](FormPause& f) { f.OnClickClose(); })});
    localize(resume.label, Key::Resume);
    // Yoyo plays each second loop backwards, so the button breathes between its own size and 1.04
    // without a jump, for as long as it exists.
    tween::scale(resume.button.object(), 1.04f, 0.7f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    auto replay = kit::button(content, {.role = "FormPause/replay",
                                        .text = "Replay",
                                        .tone = kit::Tone::Blue,
                                        .rect = top_rect({0, -446}, kWide),
                                        .icon = kit::style::kHeart,
                                        .on_click = on(form, [](FormPause& f) { f.ReplayGame(); })});
    localize(replay.label, Key::Replay);
    form.btnReplay = replay.button.object();
    auto home = kit::button(content, {.role = "FormPause/home",
                                      .text = "Exit",
                                      .tone = kit::Tone::Red,
                                      .rect = top_rect({0, -582}, kWide),
                                      .icon = "settings/home",
                                      .on_click = on(form, [](FormPause& f) { f.backHome(); })});
    localize(home.label, Key::Exit);
}

FormQuit& add_quit(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormQuit", .title = "Quit", .size = kQuitSize});
    localize(*parts.title, Key::Quit);
    auto& form = add_form<FormQuit>(parts);
    // Whatever handler the kit gave the cross is dropped first, so closing the confirmation runs
    // OnClickResume alone, the same method as the Resume button.
    parts.close->on_click.clear();
    parts.close->on_click.add(form, &FormQuit::OnClickResume);
    Object& content = parts.content;

    Text& warning = kit::label(content, "Warning", {.text = "", .rect = top_rect({0, -70}, {480, 110})});
    localize(warning, Key::YoullLoseManyThingIfYouGiveUpNow);
    Image& rays =
        kit::picture(content, "Rays", {.picture = "level_screens/rays", .rect = top_rect({0, -250}, {250, 250})});
    // A relative turn of -360 ends at the angle where it began, and the linear ease keeps the
    // speed constant, so the endless loop shows no seam.
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& heart =
        kit::picture(content, "Heart", {.picture = kit::style::kHeart, .rect = top_rect({0, -250}, {150, 150})});
    tween::scale(heart.object(), 0.9f, 0.45f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    Text& lost =
        kit::label(heart.object(), "Minus", kit::on_colour("-1", kit::style::kRedOutline, kit::style::kTitleSize));
    lost.object().get<RectTransform>()->set(RectSpec::stretch(10, 20, 10, 20));
    Text& life = kit::label(content, "Life", {.text = "", .rect = top_rect({0, -360}, {400, 56})});
    localize(life, Key::OneLife);

    // The two half-width buttons are centred at -138 and 138 and are 250 wide, which leaves 26
    // between them and keeps both inside the popup's 600.
    auto quit = kit::button(content, {.role = "FormQuit/quit",
                                      .text = "Quit",
                                      .tone = kit::Tone::Red,
                                      .rect = bottom_rect({-138, 90}, kHalf),
                                      .on_click = on(form, [](FormQuit& f) { f.OnClickQuit(); })});
    localize(quit.label, Key::Quit);
    auto resume = kit::button(content, {.role = "FormQuit/resume",
                                        .text = "Resume",
                                        .rect = bottom_rect({138, 90}, kHalf),
                                        .on_click = on(form, [](FormQuit& f) { f.OnClickResume(); })});
    localize(resume.label, Key::Resume);
    return form;
}
}  // namespace

FormPause& add_pause_screens(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormPause", .title = "Pause", .size = kPauseSize});
    localize(*parts.title, Key::Pause);
    auto& form = add_form<FormPause>(parts);
    // As on the quit popup, the kit's own handler gives way to the form's method, so the cross
    // goes through OnClickClose just as Resume does.
    parts.close->on_click.clear();
    parts.close->on_click.add(form, &FormPause::OnClickClose);
    add_switches(parts.content, form);
    add_pause_buttons(parts.content, form);
    // The confirmation is not a child of the pause popup, so it can be opened by itself through
    // this field, as the quit sample does.
    form.formQuit = add_quit(canvas);
    return form;
}

}  // namespace gb
