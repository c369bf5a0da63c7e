#include "sandbox/local_dialog.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"

namespace gb::sandbox {

namespace {
constexpr int kDialogOrder = 900;  // over every scene's popups and covers
constexpr int kNoteOrder = 901;
// A note of more than two lines grows to hold them, its top just under the screen's, over the bars rather than
// the popup that it tells about.
constexpr float kNoteWidth = 520, kNoteLine = 42, kNotePadding = 24, kNoteTop = 16;
constexpr int kNoteFitLines = 2, kNoteLetters = 34;  // letters of a line at the note's size
constexpr const char* kSlot = "rewards/slot";
constexpr const char* kFace = "social/avatar_default";  // the account that the answer signs in
// Centres below the paper's top: the notice, the account's face, what the answer will be.
constexpr float kNoticeY = 56;
constexpr float kPictureY = 180;
constexpr float kDetailY = 315;

std::map<std::string, Ref<Object>>& dialogs() {
    static std::map<std::string, Ref<Object>> open;
    return open;
}

RectSpec from_top(float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, y}, .size = size};
}

// The lines a note takes: one for each of its own, and more where one runs longer than a line holds.
int note_lines(std::string_view text) {
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const auto letters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        lines += 1 + static_cast<int>(letters) / kNoteLetters;
        start = end + 1;
    }
    return lines;
}
}  // namespace

void show_local_dialog(const LocalDialogSpec& spec) {
    hide_local_dialog(spec.name);
    Object& root = Object::create(spec.name);
    root.keep();
    root.add<Canvas>().order = kDialogOrder;
    root.add<Raycaster>();
    auto parts = kit::popup(root, {.name = spec.name, .title = spec.title, .size = {620, 700}, .close = false});
    // The notice on a strip of its own, so that it reads as the stand-in's word and not as the game's.
    Object& strip =
        kit::picture(parts.content, "Strip",
                     {.picture = kit::style::kPanel, .rect = from_top(-kNoticeY, {560, 76}), .sliced = true})
            .object();
    kit::label(strip, "Notice",
               {.text = spec.notice,
                .rect = RectSpec::stretch(16, 6, 16, 6),
                .size = kit::style::kSmallSize + 2,
                .color = kit::style::kRedOutline});
    kit::picture(parts.content, "Slot", {.picture = kSlot, .rect = from_top(-kPictureY, {150, 150})});
    Image& face = kit::picture(parts.content, "Picture", {.picture = kFace, .rect = from_top(-kPictureY, {116, 116})});
    face.preserve_aspect = true;
    kit::label(parts.content, "Detail",
               {.text = spec.detail, .rect = from_top(-kDetailY, {540, 110}), .size = kit::style::kBodySize + 4});
    const bool two = !spec.cancel_role.empty();
    auto ok = kit::button(parts.content, {.role = spec.ok_role,
                                          .text = spec.ok_text,
                                          .rect = {.anchor_min = {0.5f, 0},
                                                   .anchor_max = {0.5f, 0},
                                                   .position = {two ? -140.0f : 0.0f, 90},
                                                   .size = {260, 100}},
                                          .on_click = spec.ok});
    ok.label.wrap = false;  // "Se connecter" reads as one phrase: it shrinks onto one line
    if (two)
        kit::button(
            parts.content,
            {.role = spec.cancel_role,
             .text = LocalizationManager::GetOrCreate().GetLocalizedValue(Key::Cancel),
             .tone = kit::Tone::Red,
             .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {140, 90}, .size = {260, 100}},
             .on_click = spec.cancel});
    dialogs()[spec.name] = Ref<Object>(root);
}

void hide_local_dialog(const std::string& name) {
    auto it = dialogs().find(name);
    if (it == dialogs().end()) return;
    if (Object* open = it->second.get()) Object::destroy(*open);
    dialogs().erase(it);
}

void show_local_note(const std::string& text) {
    Object& root = Object::create("LocalNote");
    root.keep();
    root.add<Canvas>().order = kNoteOrder;
    const int lines = std::max(note_lines(text), kNoteFitLines);
    const float height = kNoteLine * static_cast<float>(lines) + kNotePadding;
    Object& strip = kit::element(root, "Strip", from_top(-kNoteTop - height / 2, {640, height}));
    Object& note = kit::toast(strip, text, 2.4f);
    if (auto* rect = note.get<RectTransform>(); rect && lines > kNoteFitLines)
        rect->set_size_delta({kNoteWidth, height});
    // The note removes itself; its canvas goes with it.
    tween::value(note, 0.0f, 1.0f, 3.4f, [](float) {}, {.unscaled = true}).on_complete([ref = Ref<Object>(root)] {
        if (Object* gone = ref.get()) Object::destroy(*gone);
    });
}

}  // namespace gb::sandbox
