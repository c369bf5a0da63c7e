#include "platform/ui/font.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>

#include <SDL2/SDL_ttf.h>

#include "platform/base/log.h"
#include "platform/ui/unicode.h"

namespace gb {

namespace {
constexpr int kOpenSize = 32;  // any size: faces are resized before each use

// Debian's places for the two faces of the fonts-mplus and fonts-noto-cjk packages.
constexpr const char* kMainPaths[] = {"/usr/share/fonts/opentype/mplus/Mplus2-Black.otf",
                                      "/usr/share/fonts/truetype/mplus/Mplus2-Black.otf"};
constexpr const char* kFallbackPaths[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};

template <size_t N>
std::string first_existing(const char* const (&paths)[N]) {
    std::error_code error;
    for (const char* path : paths)
        if (std::filesystem::exists(path, error)) return path;
    return paths[0];
}

uint64_t key(int size, char32_t a, char32_t b = 0) {
    return static_cast<uint64_t>(size) << 42 | static_cast<uint64_t>(a) << 21 | b;
}

// Faces of the fallback collection, by HanForms.
constexpr int kFallbackIndex[] = {0, 1, 3};

bool is_han(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Faces {
    std::unique_ptr<FontFace> main;
    std::unique_ptr<FontFace> fallback[std::size(kFallbackIndex)];  // kept once opened: glyph caches point at them
    HanForms forms = HanForms::Japanese;
};
Faces& faces() {
    static Faces f;
    return f;
}
}  // namespace

FontFace::FontFace(std::string path, int index, bool embolden) : m_path(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log::error("fonts: SDL_ttf does not start: {}", TTF_GetError());
        return;
    }
    m_font = TTF_OpenFontIndex(m_path.c_str(), kOpenSize, index);
    if (!m_font) {
        log::error("{}: font cannot be opened: {}", m_path, TTF_GetError());
        return;
    }
    m_size = kOpenSize;
    TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
    if (embolden) TTF_SetFontStyle(m_font, TTF_STYLE_BOLD);
}

FontFace::~FontFace() {
    if (m_font && TTF_WasInit()) TTF_CloseFont(m_font);
}

bool FontFace::use(int size, int outline) {
    if (!m_font) return false;
    if (size != m_size) {
        TTF_SetFontSize(m_font, size);
        m_size = size;
    }
    if (outline != m_outline) {
        TTF_SetFontOutline(m_font, outline);
        m_outline = outline;
    }
    return true;
}

bool FontFace::has(char32_t character) {
    if (!m_font) return false;
    auto [it, added] = m_has.try_emplace(character, false);
    if (added) it->second = TTF_GlyphIsProvided32(m_font, character) != 0;
    return it->second;
}

FontFace::Metrics FontFace::metrics(int size) {
    auto [it, added] = m_metrics.try_emplace(size);
    if (added && use(size, 0))
        it->second = {TTF_FontAscent(m_font), TTF_FontDescent(m_font), TTF_FontHeight(m_font),
                      TTF_FontLineSkip(m_font)};
    return it->second;
}

FontFace::GlyphMetrics FontFace::glyph(int size, char32_t character) {
    auto [it, added] = m_glyphs.try_emplace(key(size, character));
    if (added && use(size, 0)) {
        GlyphMetrics& g = it->second;
        TTF_GlyphMetrics32(m_font, character, &g.min_x, &g.max_x, &g.min_y, &g.max_y, &g.advance);
    }
    return it->second;
}

int FontFace::kerning(int size, char32_t first, char32_t second) {
    auto [it, added] = m_kerning.try_emplace(key(size, first, second), 0);
    if (added && use(size, 0)) {
        // The shaper's kerning tables are not exposed; measure the pair against its parts. A measured run spans its
        // ink: it ends at the last glyph's ink where that reaches past the advance (a stacked accent), and it starts
        // at the first glyph's ink where that reaches left of the pen (the circumflex of a narrow i). So the second
        // character is measured alone, and each run's left overhang is taken off.
        const auto overhang = [&](char32_t c) { return std::max(0, -glyph(size, c).min_x); };
        const std::string pair = unicode::encode(first) + unicode::encode(second);
        const std::string last = unicode::encode(second);
        int width = 0, last_width = 0, height = 0;
        if (TTF_SizeUTF8(m_font, pair.c_str(), &width, &height) == 0 &&
            TTF_SizeUTF8(m_font, last.c_str(), &last_width, &height) == 0)
            it->second = (width - overhang(first)) - glyph(size, first).advance - (last_width - overhang(second));
    }
    return it->second;
}

SDL_Surface* FontFace::render(int size, int outline, char32_t character) {
    if (!use(size, outline)) return nullptr;
    return TTF_RenderGlyph32_Blended(m_font, character, SDL_Color{255, 255, 255, 255});
}

FontFace& Fonts::main() {
    auto& f = faces();
    if (!f.main) f.main = std::make_unique<FontFace>(first_existing(kMainPaths), 0);
    return *f.main;
}

FontFace& Fonts::fallback() {
    auto& f = faces();
    auto& face = f.fallback[static_cast<int>(f.forms)];
    if (!face)
        face = std::make_unique<FontFace>(first_existing(kFallbackPaths), kFallbackIndex[static_cast<int>(f.forms)],
                                          /*embolden=*/true);
    return *face;
}

void Fonts::set_han_forms(HanForms forms) {
    faces().forms = forms;
}

HanForms Fonts::han_forms() {
    return faces().forms;
}

FontFace* Fonts::face_for(char32_t character) {
    if (faces().forms == HanForms::Traditional && is_han(character) && fallback().has(character)) return &fallback();
    if (main().has(character)) return &main();
    // Only characters beyond Latin, Greek and Cyrillic are worth opening the large fallback for.
    if (character >= 0x2E80 && fallback().has(character)) return &fallback();
    return nullptr;
}

int Fonts::open_faces() {
    const auto& f = faces();
    return (f.main ? 1 : 0) +
           static_cast<int>(std::ranges::count_if(f.fallback, [](const auto& face) { return !!face; }));
}

void Fonts::shut_down() {
    const HanForms forms = faces().forms;
    faces() = Faces{};
    faces().forms = forms;
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace gb
