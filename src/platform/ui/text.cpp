/*
 * Lays the text out when a result is asked for and turns the layout into textured quads. The
 * measuring queries and populate share one kept layout, which is redone when the text, a setting
 * or the element's size has changed. preferred_size measures on its own and leaves that layout
 * alone.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/unicode.h"

namespace gb {

namespace {
constexpr float kFitSlack = 0.5f;  // rounding of metrics

bool fits(const TextLayout& layout, glm::vec2 size) {
    return layout.height <= size.y + kFitSlack && layout.width <= size.x + kFitSlack;
}
}  // namespace

void Text::set_text(std::string text) {
    m_text = std::move(text);
}

const TextLayout& Text::layout() const {
    const glm::vec2 size = rect_transform().size();
    // The settings are public fields that change without a call, so a copy of them is compared
    // each time. A new field that affects layout must join Inputs, or changing it alone would
    // leave the old layout in place.
    const Inputs now{m_text, font_size, min_size, max_size, wrap, best_fit, line_spacing, size};
    if (m_has_layout && now == m_laid_out) return m_layout;
    m_characters = unicode::decode(m_text);
    const float width = wrap ? size.x : kNoWrap;
    if (best_fit) {
        const int lo = std::max(1, std::min(min_size, max_size)), hi = std::max(min_size, max_size);
        // The largest size that fits; the smallest when none does.
        int best = lo;
        // Halves the range, taking it that sizes below a fitting one fit too. From 10 to 40, with
        // 22 the largest that fits, it tries 25, 17, 21, 23 and 22. With both limits below 1 the
        // loop is skipped and size 1 is used.
        int a = lo, b = hi;
        while (a <= b) {
            const int mid = (a + b) / 2;
            // A size that must break a word is too big: the text shrinks first.
            const TextLayout tried = lay_out(m_characters, mid, width, line_spacing);
            if (fits(tried, size) && !tried.split_word) {
                best = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
        m_layout = lay_out(m_characters, best, width, line_spacing);
    } else {
        m_layout = lay_out(m_characters, std::max(1, font_size), width, line_spacing);
    }
    // Balancing keeps the size and adds no line, so a height that fitted still fits.
    if (wrap) m_layout = balanced(m_characters, std::move(m_layout), line_spacing);
    m_overflows = !fits(m_layout, size);
    m_laid_out = now;
    m_has_layout = true;
    return m_layout;
}

bool Text::overflows() const {
    layout();
    return m_overflows;
}

const std::u32string& Text::missing_glyphs() const {
    return layout().missing;
}

int Text::shown_size() const {
    return layout().size;
}

std::vector<std::string> Text::shown_lines() const {
    const TextLayout& laid = layout();
    std::vector<std::string> lines;
    for (const TextLine& line : laid.lines) {
        std::u32string characters;
        for (int i = line.first; i < line.first + line.count; ++i)
            characters.push_back(laid.glyphs[static_cast<size_t>(i)].character);
        lines.push_back(unicode::encode(characters));
    }
    return lines;
}

float Text::line_height() const {
    return layout().line_height;
}

glm::vec2 Text::preferred_size() const {
    // Ignores wrap, best_fit and the element's size; the result is rounded up so that an element
    // of that size holds the text.
    const TextLayout l = lay_out(unicode::decode(m_text), std::max(1, font_size), kNoWrap, line_spacing);
    return {std::ceil(l.width), std::ceil(l.height)};
}

glm::vec2 Text::line_origin(int line) const {
    const TextLayout& l = layout();
    const Rect rect = rect_transform().rect();
    // With a height of 100, 40 of text and a fraction of 0.5, the text starts 30 below the top.
    // Text that is too tall makes the difference negative and starts above it.
    const float top = rect.max().y - (rect.size.y - l.height) * vertical_fraction(alignment);
    const float width = line < static_cast<int>(l.lines.size()) ? l.lines[static_cast<size_t>(line)].width : 0;
    return {rect.min.x + (rect.size.x - width) * horizontal_fraction(alignment),
            top - l.line_height * static_cast<float>(line)};
}

glm::vec2 Text::caret_position(size_t index) const {
    const TextLayout& l = layout();
    if (l.glyphs.empty()) return line_origin(0) - glm::vec2(0, l.ascent);
    if (index < l.glyphs.size()) {
        const PlacedGlyph& g = l.glyphs[index];
        return line_origin(g.line) + glm::vec2(g.x, -l.ascent);
    }
    // At or past the end, the caret goes after the last glyph's advance, even if that glyph is a
    // space, which the line's width leaves out.
    const PlacedGlyph& g = l.glyphs.back();
    const float advance = g.face ? static_cast<float>(g.face->glyph(l.size, g.character).advance) : 0;
    return line_origin(g.line) + glm::vec2(g.x + advance, -l.ascent);
}

void Text::populate(GraphicMesh& mesh) {
    const TextLayout& l = layout();
    if (l.glyphs.empty()) return;
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const int outline_px = static_cast<int>(std::lround(outline.width));
    struct Pass {
        int outline;
        glm::vec2 offset;
        Color color;
    };
    // Passes go from back to front: shadow, outline, face. The shadow takes the outline's
    // thickness too, so it matches the outlined shape.
    std::vector<Pass> passes;
    // Outline and shadow fade with the text.
    if (shadow.color.a > 0)
        passes.push_back({outline_px, shadow.offset, shadow.color.with_alpha(shadow.color.a * color().a)});
    if (outline_px > 0 && outline.color.a > 0)
        passes.push_back({outline_px, {0, 0}, outline.color.with_alpha(outline.color.a * color().a)});
    passes.push_back({0, {0, 0}, color()});

    // Packing may restart the atlas halfway; then every quad is made again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before any glyph is requested, so that a restart during the passes shows as a
        // difference; texture coordinates taken before it no longer match the atlas.
        const uint32_t generation = atlas.generation();
        mesh.vertices.clear();
        mesh.indices.clear();
        for (const Pass& pass : passes) {
            for (size_t line = 0; line < l.lines.size(); ++line) {
                const glm::vec2 origin = line_origin(static_cast<int>(line)) + pass.offset;
                const TextLine& tl = l.lines[line];
                for (int i = tl.first; i < tl.first + tl.count; ++i) {
                    const PlacedGlyph& g = l.glyphs[static_cast<size_t>(i)];
                    if (!g.face) continue;
                    const AtlasGlyph* ag = atlas.glyph(*g.face, l.size, pass.outline, g.character);
                    if (!ag || ag->size.x == 0) continue;
                    // The rendered glyph's top left sits on the line top at the pen (or further left), less the
                    // outline; faces differ in ascent, so baselines are matched.
                    const FontFace::GlyphMetrics gm = g.face->glyph(l.size, g.character);
                    // With a main ascent of 30 and a fallback face's of 26, the glyph moves down 4
                    // and both baselines lie 30 below the line's top.
                    const float face_shift = l.ascent - static_cast<float>(g.face->metrics(l.size).ascent);
                    const glm::vec2 top_left =
                        origin + glm::vec2(g.x + static_cast<float>(std::min(gm.min_x, 0) - pass.outline),
                                           -face_shift + static_cast<float>(pass.outline));
                    // The atlas offset counts down from the image's top while y points up here:
                    // offset 4 and height 10 span 4 to 14 below top_left.
                    const glm::vec2 lo = top_left + glm::vec2(ag->offset.x, -(ag->offset.y + ag->size.y));
                    const glm::vec2 hi = top_left + glm::vec2(ag->offset.x + ag->size.x, -ag->offset.y);
                    mesh.quad(lo, hi, ag->uv_min, ag->uv_max, pass.color);
                }
            }
        }
        if (atlas.generation() == generation) break;
    }
    mesh.texture = atlas.texture();
}

}  // namespace gb
