#pragma once
// Buttons that squash when pressed, spring back, and click. A role names each for the test driver
// ("FormPause/close"). Sizes are design pixels; the picture stretches between its rounded ends.

#include <functional>
#include <string>

#include "platform/ui/rect_transform.h"
#include "ui/kit/forward.h"
#include "ui/kit/style.h"

namespace gb::kit {

enum class Tone { Green, Blue, Red };

struct ButtonSpec {
    std::string role;  // "FormPopupPlay/play"
    std::string text;
    Tone tone = Tone::Green;
    RectSpec rect{.size = {300, 110}};
    const char* icon = nullptr;  // a picture at the left of the text
    const char* sound = style::kClick;
    std::function<void()> on_click;
};

struct ButtonParts {
    Button& button;
    Text& label;
};
ButtonParts button(Object& parent, const ButtonSpec& spec);

// The round red close button, at the popup's top right.
struct CloseSpec {
    std::string role;  // "FormSetting/close"
    RectSpec rect{.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-14, -14}, .size = {96, 96}};
    std::function<void()> on_click;
};
Button& close_button(Object& parent, const CloseSpec& spec);

// A picture that acts as a button: a booster, the settings gear.
struct IconButtonSpec {
    std::string role;
    const char* picture = nullptr;
    RectSpec rect{.size = {120, 120}};
    const char* sound = style::kClick;
    std::function<void()> on_click;
};
Button& icon_button(Object& parent, const IconButtonSpec& spec);

// Gives any button the kit's press motion and click sound.
void add_press_motion(Button& button, const char* sound = style::kClick);

}  // namespace gb::kit
