/*
 * Rasterises characters on demand into a bitmap in memory and mirrors it in one graphics texture.
 * A lookup that misses has the face render the glyph, finds its inked box, packs that box into
 * rows and widens the band of dirty rows, which the next texture() call sends. A full bitmap is
 * wiped in the middle of a lookup and the generation rises, so glyph pointers and texture
 * coordinates handed out before are then void.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <glm/common.hpp>

#include "platform/render/graphics_device.h"
#include "platform/ui/font.h"

namespace gb {

namespace {
constexpr int kPadding = 1;  // keeps filtering from bleeding between neighbours
}

GlyphAtlas::GlyphAtlas() : m_image(Bitmap::filled({kSize, kSize}, Color::clear())) {}

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

// Marks all rows dirty, since the old glyphs must vanish from the texture too. Face ids stay, so
// the key that glyph() computed before a clear still holds after it.
void GlyphAtlas::clear() {
    std::fill(m_image.rgba.begin(), m_image.rgba.end(), 0);
    m_glyphs.clear();
    m_pen = {kPadding, kPadding};
    m_row_height = 0;
    ++m_generation;
    m_dirty = true;
    m_dirty_from = 0;
    m_dirty_to = kSize;
}

// Ids are looked up by the face's address, which a new face could take over once the old one is
// closed.
void GlyphAtlas::forget_faces() {
    clear();
    m_face_ids.clear();
}

bool GlyphAtlas::pack(glm::ivec2 size, glm::ivec2& at) {
    if (size.x + 2 * kPadding > kSize || size.y + 2 * kPadding > kSize) return false;
    // Starts a new row when the glyph and its padding would pass the right edge: at pen 1000, a
    // width of 30 needs 1031 of 1024.
    if (m_pen.x + size.x + kPadding > kSize) {
        m_pen = {kPadding, m_pen.y + m_row_height + kPadding};
        m_row_height = 0;
    }
    if (m_pen.y + size.y + kPadding > kSize) return false;
    at = m_pen;
    m_pen.x += size.x + kPadding;
    m_row_height = std::max(m_row_height, size.y);
    return true;
}

const AtlasGlyph* GlyphAtlas::glyph(FontFace& face, int size, int outline, char32_t character) {
    auto [id, fresh] = m_face_ids.try_emplace(&face, static_cast<uint32_t>(m_face_ids.size()));
    const uint64_t key = static_cast<uint64_t>(id->second) << 56 | static_cast<uint64_t>(size & 0x3ff) << 46 |
                         static_cast<uint64_t>(outline & 0xff) << 38 | character;
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return &it->second;

    SDL_Surface* surface = face.render(size, outline, character);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    // Only the inked box goes into the atlas.
    glm::ivec2 lo{surface->w, surface->h}, hi{-1, -1};
    auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const uint32_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch / 4;
        return static_cast<uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, y)) lo = glm::min(lo, {x, y}), hi = glm::max(hi, {x, y});
    AtlasGlyph glyph;
    bool ok = true;
    // A blank glyph leaves hi at -1, below lo, so it takes no room but is still cached, with size
    // zero.
    if (hi.x >= lo.x) {
        glyph.offset = lo;
        glyph.size = hi - lo + 1;
        glm::ivec2 at;
        if (!pack(glyph.size, at)) {
            clear();
            ok = pack(glyph.size, at);
        }
        if (ok) {
            for (int y = 0; y < glyph.size.y; ++y)
                for (int x = 0; x < glyph.size.x; ++x) {
                    uint8_t* px = &m_image.rgba[(static_cast<size_t>(at.y + y) * kSize + at.x + x) * 4];
                    px[0] = px[1] = px[2] = 255;
                    px[3] = alpha(lo.x + x, lo.y + y);
                }
            glyph.uv_min = glm::vec2(at) / static_cast<float>(kSize);
            glyph.uv_max = glm::vec2(at + glyph.size) / static_cast<float>(kSize);
            // After an upload the band restarts empty, so the min and max below narrow it to the
            // new glyph's rows.
            if (!m_dirty) m_dirty_from = kSize, m_dirty_to = 0;
            m_dirty_from = std::min(m_dirty_from, at.y);
            m_dirty_to = std::max(m_dirty_to, at.y + glyph.size.y);
            m_dirty = true;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!ok) return nullptr;
    return &m_glyphs.emplace(key, glyph).first->second;
}

TextureId GlyphAtlas::texture() {
    // Glyphs are white throughout, so transparent texels need no bleeding.
    const TextureOptions options{.smooth = true, .bleed = false};
    GraphicsDevice& device = Graphics::device();
    // A texture id counts only for the device generation it was made under; after a change the
    // whole bitmap goes up again.
    if (m_device != Graphics::generation() || m_texture == kWhiteTexture) {
        m_texture = device.create_texture(m_image, options).id;
        m_device = Graphics::generation();
    } else if (m_dirty &&
               !device.update_texture_rows(m_texture, m_image, m_dirty_from, m_dirty_to - m_dirty_from, options)) {
        m_texture = device.create_texture(m_image, options).id;
    }
    m_dirty = false;
    return m_texture;
}

}  // namespace gb
