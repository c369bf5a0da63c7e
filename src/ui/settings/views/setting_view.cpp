/*
 * Builds the settings popup from kit pieces and wires them to the FormSetting it returns. The
 * language row and the switches hang from the top of the content, the version text and the home
 * button from its bottom. The switches come from a table of member pointers, while the language
 * rows are made by a callback that the Dropdown holds. The builders also fill the form's image,
 * picture, list and text fields, which its own methods read later.
 */
#include "ui/settings/views/setting_view.h"

#include <string>

#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/settings/form_setting.h"

namespace gb {

// A name's index is also its dropdown value, which the form passes to GetLanguage, so moving a
// name here makes its row choose another language.
const char* const kLanguageOwnNames[9] = {"English", "Português", "Español",  "日本語",    "한국어",
                                          "Deutsch", "Français",  "繁體中文", "Tiếng Việt"};

namespace {
constexpr const char* kName = "FormSetting";
constexpr glm::vec2 kSize{620, 720};
constexpr float kSwitchSide = 150;
// The distance between switch centres, not edges: with sides of 150 it leaves 22 between
// neighbours, and the row reaches from -247 to 247 within a panel 520 wide.
constexpr float kSwitchGap = 172;
constexpr float kOptionHeight = 66;
constexpr float kListPadding = 14;

// Here x counts from the middle of the parent and y from its top edge, so a piece further down has
// a more negative y: the language row is at -96 and the switches at -276.
RectSpec from_top(float x, float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {x, y}, .size = size};
}

// Prefixes a part with the form's name: "sound" gives "FormSetting/sound".
std::string role(const char* part) {
    return std::string(kName) + "/" + part;
}

// One switch of the row. The member pointers say which fields of the form to fill and which method
// a tap calls, so a further switch needs a table entry and no new branch.
struct SwitchSpec {
    const char* part;
    const char* off;
    const char* on;
    Ref<Image> FormSetting::*image;
    std::array<SpriteRef, 2> FormSetting::*pictures;
    void (FormSetting::*change)();
};

// Left to right as they stand in the row.
const SwitchSpec kSwitches[] = {
    {"sound", "settings/sound_off", "settings/sound_on", &FormSetting::imgSound, &FormSetting::sttSprSound,
     &FormSetting::ChangeSound},
    {"music", "settings/music_off", "settings/music_on", &FormSetting::imgMusic, &FormSetting::sttSprMusic,
     &FormSetting::ChangeMusic},
    {"notification", "settings/notify_off", "settings/notify_on", &FormSetting::imgNotification,
     &FormSetting::sttSpriNotification, &FormSetting::ChangeNotification},
};

void add_switches(FormSetting& form, Object& content, float y) {
    kit::picture(content, "Switches",
                 {.picture = kit::style::kPanel, .rect = from_top(0, y, {520, kSwitchSide + 40}), .sliced = true});
    float x = -kSwitchGap;
    for (const SwitchSpec& spec : kSwitches) {
        // The on picture is only a starting look: Open() redraws each switch from its flag.
        Button& made = kit::icon_button(
            content, {.role = role(spec.part), .picture = spec.on, .rect = from_top(x, y, {kSwitchSide, kSwitchSide})});
        made.on_click.add(form, spec.change);
        form.*spec.image = made.get<Image>();
        // Off goes first and on second, because the form picks from the pair with the flag as
        // index.
        form.*spec.pictures = {Sprites::get(spec.off), Sprites::get(spec.on)};
        x += kSwitchGap;
    }
}

// Makes one row of the open list. The row at index 0 also dresses the shared container, so the
// background and padding are set once however many rows follow.
Button& language_option(Dropdown& list_owner, Object& rows, int index, const std::string& option) {
    if (index == 0) {
        Image& back = rows.add<Image>();
        back.sprite = Sprites::get("settings/list");
        back.type = Image::Type::Sliced;
        // The container has to carry a LayoutGroup before the first row is made, as the result is
        // used directly.
        LayoutGroup& layout = *rows.get<LayoutGroup>();
        layout.padding = {kListPadding, kListPadding, kListPadding, kListPadding};
        layout.spacing = 4;
    }
    // Compared while the row is being made, so the highlight shows the value the list had at that
    // moment.
    const bool chosen = index == list_owner.value();
    Image& face = kit::picture(rows, option,
                               {.picture = chosen ? "settings/option_chosen" : "settings/option",
                                .rect = {.size = {0, kOptionHeight}},
                                .sliced = true,
                                .takes_pointer = true});
    Button& made = face.object().add<Button>();
    // The index keeps the rows' roles apart: the third row is "FormSetting/language/2".
    made.role = role("language/") + std::to_string(index);
    kit::add_press_motion(made);
    kit::label(face.object(), "Label",
               {.text = option, .rect = RectSpec::stretch(20, 4, 20, 4), .size = kit::style::kBodySize});
    return made;
}

void add_language(FormSetting& form, Object& content, float y) {
    kit::picture(content, "Globe", {.picture = "settings/globe", .rect = from_top(-200, y, {96, 96})});
    Image& field = kit::picture(
        content, "Language",
        {.picture = "settings/choice", .rect = from_top(50, y, {380, 92}), .sliced = true, .takes_pointer = true});
    // The button takes the tap (it comes first), so that the list can be tapped by name. It does not squash:
    // the open list hangs from it.
    Button& opener = field.object().add<Button>();
    opener.role = role("language");
    opener.on_click.add(opener, [] { kit::play_sound(kit::style::kClick); });
    Dropdown& list = field.object().add<Dropdown>();
    // The same tap opens and closes the list, depending on whether it is open at that moment.
    opener.on_click.add(list, [&list] {
        if (list.is_open())
            list.close();
        else
            list.open();
    });
    for (const char* name : kLanguageOwnNames) list.options.emplace_back(name);
    // Equal to the height language_option gives its rows; change both through the one constant.
    list.item_height = kOptionHeight;
    list.caption = kit::label(
        field.object(), "Caption",
        {.text = kLanguageOwnNames[0], .rect = RectSpec::stretch(28, 6, 84, 6), .size = kit::style::kBodySize});
    list.make_item = [&list](Object& rows, int index, const std::string& option) -> Button& {
        return language_option(list, rows, index, option);
    };
    // The new value is ignored here because the handler reads it from myDropdown, which therefore
    // has to be set before the first change.
    list.on_value_changed.add(form, [&form](int) { form._OnChangeLanguageClick(); });
    form.myDropdown = list;
}
}  // namespace

FormSetting& add_setting_form(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Settings", .size = kSize});
    localize(*parts.title, Key::Setting);
    // The form comes before the rows, since they store pieces in its fields and register its
    // methods as listeners.
    auto& form = add_form<FormSetting>(parts);

    add_language(form, parts.content, -96);
    add_switches(form, parts.content, -276);
    // The text is a stand-by until Open() writes the word and the app's version.
    form.txtVersion =
        kit::label(parts.content, "Version",
                   {.text = "Version:", .rect = kit::at_bottom(44, 420, 150), .size = kit::style::kSmallSize});
    auto home = kit::button(parts.content, {.role = role("home"),
                                            .text = "Back to menu",
                                            .tone = kit::Tone::Blue,
                                            .rect = kit::at_bottom(110, 440, 30),
                                            .icon = "settings/home"});
    localize(home.label, Key::BackToMenu);
    home.button.on_click.add(form, &FormSetting::backHome);
    return form;
}

}  // namespace gb
