#pragma once
// The interface's font faces, through SDL_ttf: the game's face (M PLUS 2 Black) and, for Japanese, Korean and
// Chinese characters it lacks, Noto Sans CJK, emboldened to sit beside it. Sizes are pixels. A face that cannot be
// opened is logged once, naming the file; its characters then count as missing.

#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace gb {

class FontFace {
public:
    struct Metrics {
        int ascent = 0, descent = 0, height = 0, line_skip = 0;
    };
    struct GlyphMetrics {
        int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    };

    FontFace(std::string path, int index, bool embolden = false);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool has(char32_t character);
    Metrics metrics(int size);
    GlyphMetrics glyph(int size, char32_t character);
    // The extra advance between two characters of this face, as the shaper sets them.
    int kerning(int size, char32_t first, char32_t second);
    // White coverage in ARGB8888; its top left is the pen's left (or the glyph's, when it reaches further left)
    // on the line's top, less the outline on both axes. The caller frees it.
    SDL_Surface* render(int size, int outline, char32_t character);
    const std::string& path() const { return m_path; }

private:
    bool use(int size, int outline);
    std::string m_path;
    _TTF_Font* m_font = nullptr;
    int m_size = 0, m_outline = 0;
    std::unordered_map<char32_t, bool> m_has;
    std::unordered_map<uint64_t, GlyphMetrics> m_glyphs;
    std::unordered_map<uint64_t, int> m_kerning;
    std::unordered_map<int, Metrics> m_metrics;
};

// The regional forms that Chinese characters take. The game's face draws them as in Japan; Traditional Chinese as
// written in Taiwan takes every one of them from the fallback's own forms, so that a line never mixes two styles.
enum class HanForms { Japanese, Korean, Traditional };

class Fonts {
public:
    static FontFace& main();
    // The fallback face of the current forms.
    static FontFace& fallback();
    static void set_han_forms(HanForms forms);
    static HanForms han_forms();
    // The face that draws the character: the main one, else the fallback; nullptr when neither has it.
    static FontFace* face_for(char32_t character);
    // Closes every face (and SDL_ttf); the next use opens them again.
    static void shut_down();
    // The faces open now, the fallback's of each form counted apart.
    static int open_faces();
};

}  // namespace gb
