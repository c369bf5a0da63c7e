#pragma once
// A label: plain text (no markup, so names from outside show as they are) in the game's face, with an outline and
// a shadow, aligned in its element, wrapped at its width into even lines and, with best fit, shrunk to the largest size
// between min_size and max_size that fits. Sizes are canvas units. It reports when it does not fit and which characters
// no font has.

#include <string>
#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace gb {

class Text : public Graphic {
public:
    struct Outline {
        Color color = Color::black(0);
        float width = 0;  // canvas units; 0 for none
    };
    struct Shadow {
        Color color = Color::black(0);
        glm::vec2 offset{0, 0};  // canvas units, y up
    };

    int font_size = 36;
    Align alignment = Align::MiddleCenter;
    bool wrap = true;
    bool best_fit = false;
    int min_size = 10, max_size = 40;
    float line_spacing = 1;
    Outline outline;
    Shadow shadow;

    const std::string& text() const { return m_text; }
    void set_text(std::string text);

    // After layout for the element's current size.
    bool overflows() const;
    const std::u32string& missing_glyphs() const;
    int shown_size() const;
    // The lines as laid out, each with the spaces at its end.
    std::vector<std::string> shown_lines() const;
    // The size the text needs at font_size on one line per paragraph.
    glm::vec2 preferred_size() const;
    // The left end of the baseline before the character of that index, in the element's space.
    glm::vec2 caret_position(size_t index) const;
    float line_height() const;

    void populate(GraphicMesh& mesh) override;

private:
    struct Inputs {
        std::string text;
        int font_size, min_size, max_size;
        bool wrap, best_fit;
        float line_spacing;
        glm::vec2 size;
        bool operator==(const Inputs&) const = default;
    };
    const TextLayout& layout() const;
    glm::vec2 line_origin(int line) const;  // left end of the line's top, element space

    std::string m_text;
    mutable std::u32string m_characters;
    mutable Inputs m_laid_out{};
    mutable bool m_has_layout = false;
    mutable TextLayout m_layout;
    mutable bool m_overflows = false;
};

}  // namespace gb
