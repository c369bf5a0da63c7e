#include "platform/ui/text_layout.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/font.h"

namespace gb {

namespace {
bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
// Scripts written without spaces between words (Chinese characters, kana, full-width forms) may break between any two
// characters, but inside a run of katakana; Korean is written with spaces and breaks at them.
bool ideographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
// Closing marks, the ellipsis, small kana and the length mark stay with the character before them; opening brackets
// stay with the one after.
constexpr std::u32string_view kNoLineStart =
    U")]}"
    U"…、。，．・：；？！ー～）］｝〕〉》」』】〙〗〟’”｠»ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々〻‐゠–〜";
constexpr std::u32string_view kNoLineEnd = U"([{（［｛〔〈《「『【〘〖〝‘“｟«";

// Katakana spells words, most of them borrowed ("サインイン"), so a run of it is kept whole like a word of letters;
// the middle dot between two such words may end a line.
bool katakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool may_break_between(char32_t before, char32_t after) {
    if (is_space(before)) return true;
    if (katakana(before) && katakana(after)) return false;
    if (kNoLineStart.find(after) != std::u32string_view::npos) return false;
    if (kNoLineEnd.find(before) != std::u32string_view::npos) return false;
    return ideographic(before) || ideographic(after);
}

struct Builder {
    TextLayout& out;
    int size;
    float max_width;
    std::vector<PlacedGlyph> line;
    float pen = 0;
    int break_after = -1;  // index in line after which the line may end

    float advance_of(const PlacedGlyph& g) const {
        return g.face ? static_cast<float>(g.face->glyph(size, g.character).advance) : 0;
    }
    void finish_line(size_t count) {
        TextLine l{static_cast<int>(out.glyphs.size()), static_cast<int>(count), 0};
        const int number = static_cast<int>(out.lines.size());
        float end = 0;
        for (size_t i = 0; i < count; ++i) {
            PlacedGlyph g = line[i];
            g.line = number;
            out.glyphs.push_back(g);
            if (!is_space(g.character)) end = g.x + advance_of(g);
        }
        l.width = end;
        out.lines.push_back(l);
        // Carry the rest over to the next line, from its left.
        std::vector<PlacedGlyph> rest(line.begin() + static_cast<long>(count), line.end());
        while (!rest.empty() && is_space(rest.front().character)) rest.erase(rest.begin());
        line.clear();
        pen = 0;
        break_after = -1;
        for (auto& g : rest) add(g.character, g.face);
    }
    void add(char32_t c, FontFace* face) {
        PlacedGlyph g{c, face, pen, 0};
        if (!line.empty() && line.back().face == face && face)
            g.x += static_cast<float>(face->kerning(size, line.back().character, c));
        if (!line.empty() && may_break_between(line.back().character, c))
            break_after = static_cast<int>(line.size()) - 1;
        const float end = g.x + advance_of(g);
        if (!is_space(c) && end > max_width && !line.empty()) {
            if (break_after < 0) out.split_word = true;
            finish_line(break_after >= 0 ? static_cast<size_t>(break_after) + 1 : line.size());
            add(c, face);
            return;
        }
        line.push_back(g);
        pen = end;
    }
};
}  // namespace

TextLayout lay_out(std::u32string_view text, int size, float max_width, float line_spacing) {
    TextLayout out;
    out.size = size;
    const FontFace::Metrics metrics = Fonts::main().metrics(size);
    out.ascent = static_cast<float>(metrics.ascent);
    out.line_height = static_cast<float>(metrics.line_skip) * line_spacing;
    Builder b{out, size, max_width, {}, 0, -1};
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            b.finish_line(b.line.size());
            continue;
        }
        FontFace* face = is_space(c) ? &Fonts::main() : Fonts::face_for(c);
        if (!face && out.missing.find(c) == std::u32string::npos) out.missing.push_back(c);
        b.add(c, face);
    }
    b.finish_line(b.line.size());
    for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
    const float one_line = static_cast<float>(metrics.line_skip);
    out.height = one_line + out.line_height * static_cast<float>(out.lines.size() - 1);
    return out;
}

TextLayout balanced(std::u32string_view text, TextLayout wrapped, float line_spacing) {
    const size_t lines = wrapped.lines.size();
    if (lines < 2) return wrapped;
    float narrow = wrapped.width / static_cast<float>(lines), wide = wrapped.width;
    for (int step = 0; step < 10 && wide - narrow > 1; ++step) {
        const float mid = (narrow + wide) / 2;
        TextLayout tried = lay_out(text, wrapped.size, mid, line_spacing);
        if (tried.lines.size() <= lines && (!tried.split_word || wrapped.split_word)) {
            wide = mid;
            wrapped = std::move(tried);
        } else {
            narrow = mid;
        }
    }
    return wrapped;
}

}  // namespace gb
