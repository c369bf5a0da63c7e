#pragma once
// Lines of placed characters for a text at one pixel size: wrapped at spaces, around Chinese characters and kana
// (never inside a run of katakana, before a closing mark or after an opening one) and, for a word longer than the line,
// between any two characters; explicit newlines always break. Positions are in the text's own frame: x from the line's
// left, lines counted from the top.

#include <limits>
#include <string>
#include <vector>

namespace gb {

class FontFace;

struct PlacedGlyph {
    char32_t character;
    FontFace* face;  // nullptr for a character that no face has
    float x;         // pen position on its line
    int line;
};

struct TextLine {
    int first = 0, count = 0;  // into glyphs
    float width = 0;           // without trailing spaces
};

struct TextLayout {
    int size = 0;
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float line_height = 0;    // pixels from one line's top to the next, spacing included
    float ascent = 0;         // of the main face
    float height = 0;         // of all lines
    float width = 0;          // of the widest line
    std::u32string missing;   // each character no face has, once
    bool split_word = false;  // a word longer than the line was broken between two of its characters
};

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

TextLayout lay_out(std::u32string_view text, int size, float max_width = kNoWrap, float line_spacing = 1);
// The same text laid out again at the narrowest width that keeps its number of lines, so that its lines come out
// even and no word is left alone on the last one.
TextLayout balanced(std::u32string_view text, TextLayout wrapped, float line_spacing = 1);

}  // namespace gb
