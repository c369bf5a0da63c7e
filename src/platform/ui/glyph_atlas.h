#pragma once
// Rendered glyphs packed into one texture, so that all interface text draws from a single atlas. When the atlas is
// full it starts over and its generation rises; texts then rebuild their quads.
//
// The atlas reaches the graphics device through an uploader that the drawing backend installs; without one (tests,
// the headless driver) glyphs are packed and measured but draw from the white texture.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace gb {

class FontFace;

struct AtlasGlyph {
    glm::vec2 uv_min{0, 0}, uv_max{0, 0};  // texture coordinates, y down
    glm::ivec2 offset{0, 0};               // of the inked box from the rendered glyph's top left, pixels, y down
    glm::ivec2 size{0, 0};                 // of the inked box; zero for blank characters
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    static GlyphAtlas& instance();

    // Renders and packs the glyph on first use; nullptr when it cannot be drawn at all.
    const AtlasGlyph* glyph(FontFace& face, int size, int outline, char32_t character);
    uint32_t generation() const { return m_generation; }
    // The texture with every glyph packed so far.
    TextureId texture();
    const Bitmap& image() const { return m_image; }
    void clear();
    // Clears the atlas and forgets the faces its glyphs came from, for when they are closed.
    void forget_faces();

private:
    GlyphAtlas();
    bool pack(glm::ivec2 size, glm::ivec2& at);

    Bitmap m_image;
    std::unordered_map<uint64_t, AtlasGlyph> m_glyphs;
    std::unordered_map<const FontFace*, uint32_t> m_face_ids;
    glm::ivec2 m_pen{1, 1};
    int m_row_height = 0;
    uint32_t m_generation = 1;
    bool m_dirty = true;
    // The rows packed since the texture was last brought up to date: only those are sent again.
    int m_dirty_from = 0;
    int m_dirty_to = kSize;
    TextureId m_texture = kWhiteTexture;
    uint64_t m_device = 0;  // the graphics device generation that holds m_texture
};

}  // namespace gb
