#pragma once
// A one-line text entry. A tap focuses it; typed text goes in at the caret, which moves by whole characters, as
// the character limit counts them. Return submits and leaves the field, Escape or a tap elsewhere leaves it. The
// caret graphic (optional) is placed and blinked by the field; the placeholder shows while the text is empty.

#include <string>

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"

namespace gb {

class Graphic;
class Text;

class TextField : public Selectable {
public:
    static constexpr float kBlinkSeconds = 0.53f;

    Ref<Text> text_component;
    Ref<Text> placeholder;
    Ref<Graphic> caret;
    size_t character_limit = 0;  // 0 for none
    EventList<std::string> on_change;
    EventList<std::string> on_submit;

    const std::string& text() const { return m_text; }
    // Cut to the limit; raises on_change when it differs.
    void set_text(const std::string& text);
    bool focused() const { return m_focused; }
    void focus();
    void blur();
    size_t caret_index() const { return m_caret; }

    uint32_t pointer_events() const override { return Selectable::pointer_events() | pointer::Click; }
    void on_pointer_click(const PointerEvent&) override { focus(); }

protected:
    void update() override;
    void on_disable() override;

private:
    void edit(std::u32string text, size_t caret);
    void show();

    std::string m_text;
    size_t m_caret = 0;  // in characters
    bool m_focused = false;
    double m_focused_at = 0;
};

}  // namespace gb
