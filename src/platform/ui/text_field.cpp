/*
 * Edits a line of text as decoded characters, so that the caret and limit never fall inside a
 * multi-byte one. While focused, update polls the keyboard and hands changes to edit, which stores
 * them, refreshes the graphics through show and raises on_change.
 */
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"

namespace gb {

namespace {
bool printable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}
}  // namespace

void TextField::set_text(const std::string& text) {
    std::u32string characters = unicode::decode(text);
    // npos means the end: edit lowers it to the length left after the cut.
    edit(std::move(characters), std::u32string::npos);
}

void TextField::edit(std::u32string characters, size_t caret) {
    if (character_limit > 0 && characters.size() > character_limit) characters.resize(character_limit);
    std::string text = unicode::encode(characters);
    m_caret = std::min(caret, characters.size());
    // Caret moves come through here as well, so the event depends on the text itself. It is raised
    // last, when a listener can already read the new text and caret.
    const bool changed = text != m_text;
    m_text = std::move(text);
    show();
    if (changed) on_change.raise(*this, m_text);
}

void TextField::focus() {
    if (!interactable()) return;
    m_focused = true;
    m_focused_at = Time::unscaled_time;
    m_caret = unicode::length(m_text);
    show();
}

void TextField::blur() {
    m_focused = false;
    show();
}

void TextField::on_disable() {
    Selectable::on_disable();
    m_focused = false;
}

void TextField::update() {
    if (!m_focused) return;
    // A press anywhere else leaves the field.
    if (Input::pointer_down()) {
        Object* hit = EventSystem::hovered(0);
        // A press on a child of the field counts as inside and keeps the focus.
        if (!hit || (hit != &object() && !hit->is_child_of(object()))) {
            blur();
            return;
        }
    }
    std::u32string characters = unicode::decode(m_text);
    size_t caret = std::min(m_caret, characters.size());
    const size_t before = caret;
    const std::u32string before_text = characters;
    for (char32_t c : unicode::decode(Input::typed())) {
        if (!printable(c)) continue;
        // At the limit the rest of the input is dropped: with a limit of 5, typing "xyz" after
        // "abcd" leaves "abcdx".
        if (character_limit > 0 && characters.size() >= character_limit) break;
        characters.insert(caret++, 1, c);
    }
    // With the caret at 2 in "abc", Backspace removes b and moves it to 1, while Delete removes c
    // and leaves it at 2.
    if (Input::key_down("Backspace") && caret > 0) characters.erase(--caret, 1);
    if (Input::key_down("Delete") && caret < characters.size()) characters.erase(caret, 1);
    if (Input::key_down("Left") && caret > 0) --caret;
    if (Input::key_down("Right") && caret < characters.size()) ++caret;
    if (Input::key_down("Home")) caret = 0;
    if (Input::key_down("End")) caret = characters.size();
    if (characters != before_text || caret != before) {
        m_focused_at = Time::unscaled_time;  // the caret shows while typing
        edit(std::move(characters), caret);
    }
    if (Input::key_down("Return") || Input::key_down("Keypad Enter")) {
        // Leaves the field before raising the event, so a listener that calls focus() again keeps
        // it focused.
        blur();
        on_submit.raise(*this, m_text);
        return;
    }
    if (Input::key_down("Escape")) blur();
    // Runs on each focused frame, even without input, because the blink depends on the time.
    show();
}

void TextField::show() {
    if (Text* t = text_component.get()) t->set_text(m_text);
    if (Text* p = placeholder.get()) p->object().set_active(m_text.empty());
    Graphic* c = caret.get();
    if (!c) return;
    // Lit for 0.53 s and dark for 0.53 s, counted from m_focused_at: after 1.2 s the remainder is
    // 0.14, so it is lit.
    const bool lit = m_focused && std::fmod(Time::unscaled_time - m_focused_at, 2.0 * kBlinkSeconds) < kBlinkSeconds;
    c->object().set_active(lit);
    Text* t = text_component.get();
    if (!lit || !t) return;
    // The caret's pivot goes on the text's baseline at the caret, through the world, whatever its parent.
    const glm::vec2 world = t->object().transform_point(t->caret_position(m_caret));
    if (Object* parent = c->object().parent())
        c->object().set_local_position(glm::vec3(parent->inverse_transform_point(world), 0));
}

}  // namespace gb
