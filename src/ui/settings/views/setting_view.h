#pragma once
// Builds the settings form on a canvas, hidden until Open. The map calls it once:
//
//     FormSetting& settings = add_setting_form(canvas);
//     kit::icon_button(top_bar, {.role = "MapTop/settings", ..., .on_click = [&] { settings.Open(); }});

namespace gb {

class FormSetting;
class Object;

FormSetting& add_setting_form(Object& canvas);

// Each language as a player reading it would name it, in LanguageChoose order.
extern const char* const kLanguageOwnNames[9];

}  // namespace gb
