/*
 * Builds the developer panel, its invisible tap spots, the log viewer and the kept overlay from
 * kit pieces. Rows come from two tables whose member pointers tie each control to a UIHack handler
 * or field. A tap on a switch flips its Toggle, which calls the handler, while typed text waits in
 * its field until Apply. add_developer_panel joins the pieces: the cheat object learns which panel
 * to open, and the panel which viewer to show. add_partner_control makes the overlay once and
 * hands later callers the same one.
 */
#include "ui/developer/views/developer_panel_view.h"

#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "ui/developer/cheat_game.h"
#include "ui/developer/fps_display.h"
#include "ui/developer/log_reporter.h"
#include "ui/developer/partner_control.h"
#include "ui/developer/ui_hack.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "UIHack";
constexpr glm::vec2 kSize{660, 1060};
constexpr float kRowHeight = 74;
constexpr float kFieldRowHeight = 84;
// Offsets run downward from the top of the content, so they are negative. Seven switch rows and
// three field rows take 518 + 252 = 770 units and end at -786; a new row must still leave room for
// the Apply button.
constexpr float kRowsTop = -16;
constexpr glm::vec2 kSwitchSize{118, 64};
constexpr int kFieldLimit = 10;
constexpr int kLogTextSize = 20;
// Shared among the 18 lines LogReporter keeps, this gives each about 133 units, several wrapped
// rows at text size 20. Raising kLines calls for more height here.
constexpr float kLogHeight = 2400;  // room for every kept line, wrapped
constexpr int kOverlayOrder = 500;  // the kept overlays draw above every scene's canvas

// Prefixes a part with the panel's name, so "apply" becomes "UIHack/apply".
std::string role(const std::string& part) {
    return std::string(kName) + "/" + part;
}

// Here y is the row's top edge, while the rect is placed by its centre: the first switch row, at
// -16 and 74 high, is centred at -53.
RectSpec row_at(float y, float height) {
    return {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, y - height / 2}, .size = {-40, height}};
}

// One switch: the handler that records its value and, optionally, the UIHack member that is to
// point at its Toggle. Only rows whose state UIHack::Open restores need the latter.
struct SwitchRow {
    const char* part;
    Key title;
    void (UIHack::*handler)(bool);
    Ref<Toggle> UIHack::*kept = nullptr;
};

// In the panel's order, top to bottom.
const SwitchRow kSwitches[] = {
    {"cheat_time", Key::TamperProofClock, &UIHack::_CheatTime, &UIHack::toggleCheatTime},
    {"clear_data", Key::ClearAllSavedData, &UIHack::_ClearData},
    {"open_levels", Key::OpenEveryLevel, &UIHack::_OpenFullLevel},
    {"developer", Key::DeveloperMode, &UIHack::_BuyShop},
    {"reporter", Key::ShowTheLog, &UIHack::_ReporterClick},
    {"push_log", Key::PushLogToCollector, &UIHack::_OpenPushLog, &UIHack::toggleOpenLog},
    {"skip_video", Key::SkipRewardedVideos, &UIHack::_SkipVideoAds},
};

// One typed field; the member pointer names the UIHack reference through which the text is read on
// Apply.
struct FieldRow {
    const char* part;
    Key title;
    std::optional<Key> hint;  // none: the hint is a plain "0"
    Ref<TextField> UIHack::*field;
};

const FieldRow kFields[] = {
    {"level", Key::Level, Key::OneToLastLevel, &UIHack::inputLevelOpen},
    {"star", Key::AddStars, std::nullopt, &UIHack::inputStar},
    {"gold", Key::Coins, Key::AsTheyAre, &UIHack::inputGold},
};

// The label starts empty because localize supplies its text from the key.
Text& row_title(Object& row, Key title) {
    Text& label =
        kit::label(row, "Title",
                   {.text = "",
                    .rect = {.anchor_min = {0, 0}, .anchor_max = {0.62f, 1}, .position = {14, 0}, .size = {-14, 0}},
                    .size = kit::style::kSmallSize + 2,
                    .alignment = Align::MiddleLeft});
    localize(label, title);
    return label;
}

// The row carries the Toggle, and the picture inside it carries the Button. A tap goes from the
// button to set_on, and the resulting value change reaches the panel's handler.
void add_switch(UIHack& panel, Object& content, const SwitchRow& spec, float y) {
    Object& row = kit::element(content, spec.part, row_at(y, kRowHeight));
    row_title(row, spec.title);
    Toggle& toggle = row.add<Toggle>();
    Image& face = kit::picture(
        row, "Switch",
        {.picture = "settings/switch_off",
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-70, 0}, .size = kSwitchSize},
         .takes_pointer = true});
    Image& on = kit::picture(face.object(), "On", {.picture = "settings/switch_on"});
    toggle.checkmark = on.object();
    // Hidden at first to match a toggle that starts off; from then on the toggle drives it as its
    // checkmark.
    on.object().set_active(false);
    Button& flip = face.object().add<Button>();
    flip.role = role(spec.part);
    kit::add_press_motion(flip);
    // Captured as a Ref and checked, since the button's listener must not touch a toggle that is
    // gone.
    flip.on_click.add(panel, [t = Ref<Toggle>(toggle)] {
        if (t) t->set_on(!t->is_on());
    });
    toggle.on_value_changed.add(panel, spec.handler);
    // Stores the Toggle in the panel member named by the table, so that Open can set it to the
    // saved state.
    if (spec.kept) panel.*spec.kept = toggle;
}

// Builds the box, then hands its text, hint and caret to the TextField, which needs all three as
// separate children.
void add_field(UIHack& panel, Object& content, const FieldRow& spec, float y) {
    Object& row = kit::element(content, spec.part, row_at(y, kFieldRowHeight));
    row_title(row, spec.title);
    Image& box = kit::picture(
        row, "Field",
        {.picture = "settings/field",
         .rect = {.anchor_min = {0.6f, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-6, 0}, .size = {-12, 68}},
         .sliced = true,
         .takes_pointer = true});
    TextField& field = box.object().add<TextField>();
    // Ten characters fit the largest int, 2147483647, but also 9999999999, so the overflow check
    // in ReadField is still needed.
    field.character_limit = kFieldLimit;
    field.text_component = kit::label(box.object(), "Text",
                                      {.text = "",
                                       .rect = RectSpec::stretch(18, 4, 18, 4),
                                       .size = kit::style::kSmallSize + 2,
                                       .color = kit::style::kInk,
                                       .alignment = Align::MiddleLeft});
    Text& hint = kit::label(box.object(), "Hint",
                            {.text = "0",
                             .rect = RectSpec::stretch(18, 4, 18, 4),
                             .size = kit::style::kSmallSize,
                             .color = Color::bytes(0xb8, 0x9a, 0x78),
                             .alignment = Align::MiddleLeft});
    // Replaces the plain "0" only for rows that name a hint key.
    if (spec.hint) localize(hint, *spec.hint);
    field.placeholder = hint;
    Image& caret = kit::picture(box.object(), "Caret", {.rect = {.size = {3, 36}}, .color = kit::style::kInk});
    caret.object().set_active(false);  // lit only while the field is being typed in
    field.caret = caret;
    // Without this the panel would have no reference to the field, and Apply would treat it as
    // left empty.
    panel.*spec.field = field;
}

void add_hidden_button(Object& canvas, int id, glm::vec2 anchor, const DeveloperPanelSpec& spec) {
    // Moves the centre half a button inward so that the spot sits flush in its corner: for a width
    // of 100, x is 50 at the left anchor and -50 at the right one. The y shift is always upward,
    // so the anchor must lie on the bottom edge.
    const glm::vec2 inward{anchor.x > 0.5f ? -spec.hack_button_size.x / 2 : spec.hack_button_size.x / 2,
                           spec.hack_button_size.y / 2};
    // Fully transparent, yet it takes the pointer, so it can be tapped without being seen.
    Image& spot = kit::picture(
        canvas, "Hack" + std::to_string(id),
        {.rect = {.anchor_min = anchor, .anchor_max = anchor, .position = inward, .size = spec.hack_button_size},
         .color = Color::clear(),
         .takes_pointer = true});
    Button& button = spot.object().add<Button>();
    button.role = "MenuControl/hack/" + std::to_string(id);
    // The callback and id are captured by value, because the spec belongs to the caller and may be
    // gone by the time of a tap.
    if (spec.on_hack_click) button.on_click.add([click = spec.on_hack_click, id] { click(id); });
}

// The counter and the button share one object, and each click goes to OnTap. The object to open is
// not set here, since the panel is built later.
CheatGame& add_cheat_object(Object& canvas, const DeveloperPanelSpec& spec) {
    Image& spot = kit::picture(canvas, "CheatGame",
                               {.rect = {.anchor_min = {0.5f, 1},
                                         .anchor_max = {0.5f, 1},
                                         .position = spec.cheat_position,
                                         .size = spec.cheat_size},
                                .color = Color::clear(),
                                .takes_pointer = true});
    CheatGame& cheat = spot.object().add<CheatGame>();
    Button& button = spot.object().add<Button>();
    button.role = "CheatGame";
    button.on_click.add(cheat, &CheatGame::OnTap);
    return cheat;
}

UIHack& add_panel(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Developer", .size = kSize});
    localize(*parts.title, Key::Developer);
    auto& panel = add_form<UIHack>(parts);
    // A running top edge: each row is placed at y, then y drops by that row's height, which keeps
    // the two tables free of positions.
    float y = kRowsTop;
    for (const SwitchRow& row : kSwitches) {
        add_switch(panel, parts.content, row, y);
        y -= kRowHeight;
    }
    for (const FieldRow& row : kFields) {
        add_field(panel, parts.content, row, y);
        y -= kFieldRowHeight;
    }
    auto apply =
        kit::button(parts.content, {.role = role("apply"), .text = "Apply", .rect = kit::at_bottom(100, 300, 20)});
    localize(apply.label, Key::Apply);
    apply.button.on_click.add(panel, &UIHack::_ActiveClick);
    // Drops the listeners the button already has, so that a tap closes the panel through
    // _CloseClick alone.
    parts.close->on_click.clear();
    kit::add_press_motion(*parts.close, kit::style::kCancel);
    parts.close->on_click.add(panel, &UIHack::_CloseClick);
    return panel;
}
}  // namespace

// Returns the viewer hidden. Whoever shows it, by set_active, also starts the listening, and the
// close button ends both by hiding the board.
Object& add_log_reporter(Object& canvas) {
    Image& board =
        kit::picture(canvas, "PopupReporter",
                     {.picture = "settings/board",
                      .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -330}, .size = {-24, 560}},
                      .sliced = true,
                      .takes_pointer = true});
    // Built hidden: shown, the viewer becomes the log's listener.
    board.object().set_active(false);
    Text& title =
        kit::label(board.object(), "Title",
                   {.text = "Log",
                    .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -36}, .size = {-60, 50}},
                    .size = kit::style::kSmallSize,
                    .color = Color::bytes(0xff, 0xc5, 0x2e)});
    localize(title, Key::Log);
    LogReporter& reporter = board.object().add<LogReporter>();
    // The newest lines stand at the bottom of a tall label; the window shows as many as fit above them.
    Object& window = kit::element(board.object(), "Window", RectSpec::stretch(28, 26, 28, 70));
    // Clips the label, which is far taller than the window; anchored and aligned at the bottom, it
    // loses its oldest lines at the top.
    window.add<RectMask>();
    Text& lines = kit::label(window, "Lines",
                             {.text = "",
                              .rect = {.anchor_min = {0, 0},
                                       .anchor_max = {1, 0},
                                       .pivot = {0.5f, 0},
                                       .position = {0, 0},
                                       .size = {0, kLogHeight}},
                              .size = kLogTextSize,
                              .color = kit::style::kWhite,
                              .alignment = Align::LowerLeft,
                              .shrink = false});
    // The tall label is for reading only and must not catch taps.
    lines.raycast_target = false;
    reporter.txtLog = lines;
    kit::close_button(board.object(),
                      {.role = "PopupReporter/close",
                       .rect = {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-44, -44}, .size = {80, 80}},
                       .on_click = [o = Ref<Object>(board.object())] {
                           if (o) o->set_active(false);
                       }});
    return board.object();
}

// Both hidden buttons and the cheat spot are added first, so the viewer and panel built after them
// lie on top. The hidden buttons only report their id to the spec's callback; the cheat spot opens
// the panel by itself.
DeveloperPanelParts add_developer_panel(Object& canvas, const DeveloperPanelSpec& spec) {
    add_hidden_button(canvas, 0, {0, 0}, spec);
    add_hidden_button(canvas, kOtherHackId, {1, 0}, spec);
    CheatGame& cheat = add_cheat_object(canvas, spec);
    // The viewer lies under the panel, so that the panel opened again is not covered.
    Ref<Object> reporter = PartnerControl::instance && PartnerControl::instance->reporter
                               ? PartnerControl::instance->reporter
                               : Ref<Object>(add_log_reporter(canvas));
    UIHack& panel = add_panel(canvas);
    panel.PopupReporter = reporter;
    // The cheat object finds the form on this object and opens it as one, so that Open also
    // refreshes the switches.
    cheat.objHack = panel.object();
    return {panel, cheat};
}

// Safe to call from several scenes: once an instance is registered, nothing more is built.
PartnerControl& add_partner_control() {
    if (Ref<PartnerControl> existing = PartnerControl::instance) return *existing;
    Object& root = Object::create("PartnerControl");
    // The overlay is a child of the root, so it stays with the root that PartnerControl::awake
    // keeps across scenes.
    Object& overlay = Object::create("Overlay", &root);
    Canvas& canvas = overlay.add<Canvas>();
    canvas.order = kOverlayOrder;
    overlay.add<Raycaster>();
    PartnerControl& control = root.add<PartnerControl>();
    control.reporter = add_log_reporter(overlay);
    // The text size works out as 2560 / 100 = 25 in whole numbers.
    Text& fps_label = kit::label(
        overlay, "Fps",
        {.text = "",
         .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .pivot = {0, 1}, .position = {8, -8}, .size = {420, 40}},
         // About 2 % of the screen's height.
         .size = 1280 * 2 / 100,
         .color = kit::style::kWhite,
         .outline = kit::style::kInk,
         .alignment = Align::UpperLeft});
    // The counter lies above every scene's canvas, so it must let taps through.
    fps_label.raycast_target = false;
    FPSDisplay& fps = root.add<FPSDisplay>();
    fps.label = fps_label;
    // Starts off, with the label hidden to match; changFlag enables it later, and on_enable then
    // shows the label.
    fps.set_enabled(false);
    fps_label.object().set_active(false);
    control.fps = fps;
    return control;
}

}  // namespace gb
