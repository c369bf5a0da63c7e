/*
 * Builds the kit's three kinds of button on one pattern: a picture that takes the pointer, a
 * Button on the same object, the press motion with its sound, then the caller's click handler. The
 * text button adds a coloured look, an optional icon and an outlined label on top. Handlers are
 * copied out of the spec, so a spec built in the call itself may die as soon as the button is
 * made.
 */
#include "ui/kit/buttons.h"

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/elements.h"
#include "ui/kit/sounds.h"

namespace gb::kit {

namespace {
struct ToneLook {
    const char* picture;
    Color outline;
};

constexpr ToneLook look_of(Tone tone) {
    switch (tone) {
        case Tone::Blue: return {"kit/button_blue", style::kBlueOutline};
        case Tone::Red: return {"kit/button_red", style::kRedOutline};
        case Tone::Green: break;
    }
    return {"kit/button_green", style::kGreenOutline};
}

constexpr float kLabelInset = 26;   // the label keeps clear of the rounded ends
constexpr float kLabelLift = 4;     // and sits on the face, above the button's lower lip
constexpr float kIconShare = 0.7f;  // an icon's height as a share of the button's
}  // namespace

// Pressed is the one state that shrinks the button; any other state, a cancelled press included,
// springs it back to full size. Both tweens run unscaled, so buttons still move while game time is
// stopped. A null sound leaves the click silent. The sound pointer is kept as it is, so it must
// outlive the button, as a string literal does.
void add_press_motion(Button& button, const char* sound) {
    Object& object = button.object();
    button.on_state_changed.add(button, [&object](Selectable::State state) {
        if (state == Selectable::State::Pressed)
            tween::scale(object, style::kPressScale, style::kPressSeconds, {.ease = Ease::OutQuad, .unscaled = true});
        else
            tween::scale(object, 1.0f, style::kReleaseSeconds, {.ease = Ease::OutBack, .unscaled = true});
    });
    if (sound) button.on_click.add(button, [sound] { play_sound(sound); });
}

ButtonParts button(Object& parent, const ButtonSpec& spec) {
    const ToneLook look = look_of(spec.tone);
    // Without a role the object is named after its text, while the Button's own role stays empty.
    Image& face = picture(parent, spec.role.empty() ? spec.text : spec.role,
                          {.picture = look.picture, .rect = spec.rect, .sliced = true, .takes_pointer = true});
    Button& made = face.object().add<Button>();
    made.role = spec.role;
    add_press_motion(made, spec.sound);
    if (spec.on_click) made.on_click.add(made, [click = spec.on_click] { click(); });

    float left = kLabelInset;
    if (spec.icon) {
        // At a height of 110 the icon is 77 square with its centre 64.5 from the left edge, and
        // the label then starts at 26 + 77 = 103.
        const float side = spec.rect.size.y * kIconShare;
        picture(face.object(), "Icon",
                {.picture = spec.icon,
                 .rect = {.anchor_min = {0, 0.5f},
                          .anchor_max = {0, 0.5f},
                          .position = {kLabelInset + side / 2, kLabelLift},
                          .size = {side, side}}});
        left += side;
    }
    LabelSpec text = on_colour(spec.text, look.outline);
    // A bottom inset of 8 against none at the top raises the label's centre by 4, level with the
    // icon.
    text.rect = RectSpec::stretch(left, kLabelLift * 2, kLabelInset, 0);
    return {made, label(face.object(), "Label", text)};
}

Button& close_button(Object& parent, const CloseSpec& spec) {
    Image& face = picture(parent, spec.role, {.picture = style::kClose, .rect = spec.rect, .takes_pointer = true});
    Button& made = face.object().add<Button>();
    made.role = spec.role;
    add_press_motion(made, style::kCancel);
    if (spec.on_click) made.on_click.add(made, [click = spec.on_click] { click(); });
    return made;
}

Button& icon_button(Object& parent, const IconButtonSpec& spec) {
    Image& face = picture(parent, spec.role, {.picture = spec.picture, .rect = spec.rect, .takes_pointer = true});
    face.preserve_aspect = true;
    Button& made = face.object().add<Button>();
    made.role = spec.role;
    add_press_motion(made, spec.sound);
    if (spec.on_click) made.on_click.add(made, [click = spec.on_click] { click(); });
    return made;
}

}  // namespace gb::kit
