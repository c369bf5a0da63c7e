/*
 * Draws batches through an SDL renderer, made either for a window or for a surface in memory. A
 * texture id is an index into a table of SDL textures, and freed slots are handed out again. In a
 * frame, clear fills the target, each submit turns one batch into SDL vertices and draws it, and
 * present shows the result, first copying it when a window's frames are kept. Textures belong to
 * the renderer that made them, which shapes both the teardown order and the resizing of an
 * offscreen device.
 */
#include "platform/render/sdl_device.h"

#include <cmath>

#include <SDL.h>
#include <glm/common.hpp>

#include "platform/base/log.h"

namespace gb {

// Defined here so that the header needs no SDL types. One buffer serves every batch, so its
// capacity is reused instead of allocated per draw.
struct SdlDevice::Buffer {
    std::vector<SDL_Vertex> vertices;
};

namespace {
SDL_Color to_sdl(Color c) {
    // Red sits in the top byte: 0x11223344 gives r 0x11, g 0x22, b 0x33, a 0x44.
    const uint32_t v = c.rgba8();
    return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8),
            static_cast<Uint8>(v)};
}

SDL_BlendMode to_sdl(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::for_window(SDL_Window* window, WindowDeviceOptions options) {
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    device->m_window = window;
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options.software) device->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Taken before the software fallback, so it tells whether the accelerated renderer was made;
    // submit rounds positions when it is false.
    device->m_accelerated = device->m_renderer != nullptr;
    if (!device->m_renderer) device->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!device->m_renderer) {
        log::error("cannot draw into the window: {}", SDL_GetError());
        return nullptr;
    }
    device->m_buffer = std::make_unique<Buffer>();
    // Fills slot 0, so that the first upload gets id 1 and id 0 stays without an SDL texture.
    device->m_textures.push_back(nullptr);
    return device;
}

std::unique_ptr<SdlDevice> SdlDevice::offscreen(glm::ivec2 size) {
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    device->m_buffer = std::make_unique<Buffer>();
    device->m_textures.push_back(nullptr);
    device->resize(size);
    // resize returns nothing; a renderer that is still null is the sign that it failed.
    if (!device->m_renderer) return nullptr;
    return device;
}

SdlDevice::~SdlDevice() {
    // Order matters: destroying a renderer also frees its textures, so they go first, and the
    // surface goes last because a software renderer draws into it.
    for (SDL_Texture* texture : m_textures)
        if (texture) SDL_DestroyTexture(texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void SdlDevice::resize(glm::ivec2 size) {
    if (m_window) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("cannot make a {}x{} frame in memory: {}", size.x, size.y, SDL_GetError());
        return;
    }
    if (!m_renderer) {
        m_renderer = SDL_CreateSoftwareRenderer(surface);
        if (!m_renderer) {
            log::error("cannot draw into memory: {}", SDL_GetError());
            SDL_FreeSurface(surface);
            return;
        }
    } else {
        // A software renderer draws into the surface it was made with, and textures belong to their renderer:
        // a new surface needs a new renderer, and the textures are copied over to it.
        SDL_Renderer* fresh = SDL_CreateSoftwareRenderer(surface);
        // Nothing has been swapped yet, so on failure the device keeps its old surface, renderer
        // and textures.
        if (!fresh) {
            SDL_FreeSurface(surface);
            return;
        }
        // Each copy goes back into the slot of its original, so ids held by callers stay valid.
        // Empty slots are skipped and remain on the free list.
        for (size_t id = 1; id < m_textures.size(); ++id) {
            SDL_Texture* old = m_textures[id];
            if (!old) continue;
            int w = 0, h = 0;
            SDL_QueryTexture(old, nullptr, nullptr, &w, &h);
            void* pixels = nullptr;
            int pitch = 0;
            SDL_Texture* copy = SDL_CreateTexture(fresh, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (copy && SDL_LockTexture(old, nullptr, &pixels, &pitch) == 0) {
                SDL_UpdateTexture(copy, nullptr, pixels, pitch);
                SDL_UnlockTexture(old);
            }
            // The filter is a property of the SDL texture and has to be carried over. The blend
            // mode is not, since submit sets it before each textured draw.
            SDL_ScaleMode mode = SDL_ScaleModeLinear;
            SDL_GetTextureScaleMode(old, &mode);
            SDL_SetTextureScaleMode(copy, mode);
            SDL_DestroyTexture(old);
            m_textures[id] = copy;
        }
        // The old renderer must go before the surface it draws into, which is freed just below.
        SDL_DestroyRenderer(m_renderer);
        m_renderer = fresh;
    }
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = surface;
}

glm::ivec2 SdlDevice::output_size() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {w, h};
}

TextureId SdlDevice::upload(const Bitmap& image, TextureOptions options) {
    // Streaming, so that an offscreen device can carry its textures to a resized surface.
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                             m_window ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING,
                                             image.size.x, image.size.y);
    if (!texture) {
        log::error("cannot make a {}x{} texture: {}", image.size.x, image.size.y, SDL_GetError());
        return kWhiteTexture;
    }
    TextureId id;
    // The most recently freed slot is taken first: after destroying 3 and then 5, the next upload
    // gets 5. An id kept past its destruction may therefore come to name another picture.
    if (!m_free.empty()) {
        id = m_free.back();
        m_free.pop_back();
        m_textures[id] = texture;
    } else {
        id = static_cast<TextureId>(m_textures.size());
        m_textures.push_back(texture);
    }
    // Fills in the texels and the filter; the slot must already hold the texture, because replace
    // looks it up by id.
    replace(id, image, options);
    return id;
}

bool SdlDevice::replace(TextureId id, const Bitmap& image, TextureOptions options) {
    SDL_Texture* texture = id < m_textures.size() ? m_textures[id] : nullptr;
    if (!texture) return false;
    // A null rectangle means the whole texture, so the image must have the texture's size. The
    // last argument is the bytes in a row, four to a texel.
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.size.x * 4);
    SDL_SetTextureScaleMode(texture, options.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

bool SdlDevice::replace_rows(TextureId id, const Bitmap& image, int first_row, int rows, TextureOptions options) {
    SDL_Texture* texture = id < m_textures.size() ? m_textures[id] : nullptr;
    if (!texture) return false;
    const SDL_Rect band{0, first_row, image.size.x, rows};
    // The image is the whole picture, so the source pointer skips to the band: at 256 texels wide,
    // row 10 starts at byte 10 * 256 * 4 = 10240. The band must lie within the image.
    SDL_UpdateTexture(texture, &band, image.rgba.data() + static_cast<size_t>(first_row) * image.size.x * 4,
                      image.size.x * 4);
    SDL_SetTextureScaleMode(texture, options.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void SdlDevice::destroy_texture(TextureId id) {
    // A second destroy of the same id stops here; otherwise the id would enter the free list twice
    // and two later uploads would share a slot.
    if (id == kWhiteTexture || id >= m_textures.size() || !m_textures[id]) return;
    SDL_DestroyTexture(m_textures[id]);
    m_textures[id] = nullptr;
    m_free.push_back(id);
}

glm::ivec2 SdlDevice::texture_size(TextureId id) const {
    if (id == kWhiteTexture) return {1, 1};
    if (id >= m_textures.size() || !m_textures[id]) return {0, 0};
    int w = 0, h = 0;
    SDL_QueryTexture(m_textures[id], nullptr, nullptr, &w, &h);
    return {w, h};
}

void SdlDevice::clear(Color background) {
    const SDL_Color c = to_sdl(background);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
}

void SdlDevice::submit(const DrawBatch& batch) {
    // Stays null for the white texture and for an id that is destroyed or out of range; SDL then
    // fills the triangles with the vertex colours alone.
    SDL_Texture* texture = batch.texture < m_textures.size() ? m_textures[batch.texture] : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, to_sdl(batch.blend));
    } else {
        // Without a texture, SDL takes the blend mode from the renderer's draw state instead.
        SDL_SetRenderDrawBlendMode(m_renderer, to_sdl(batch.blend));
    }
    if (batch.clip) {
        const SDL_Rect rect{static_cast<int>(std::floor(batch.clip->x)), static_cast<int>(std::floor(batch.clip->y)),
                            static_cast<int>(std::ceil(batch.clip->w)), static_cast<int>(std::ceil(batch.clip->h))};
        SDL_RenderSetClipRect(m_renderer, &rect);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    // SDL's software rasteriser leaves a pixel undrawn along an edge that two triangles share off the pixel grid,
    // which shows as hairlines through every sliced frame at scales other than 1; on whole pixels it fills exactly.
    const bool snap = !m_accelerated;
    auto& vertices = m_buffer->vertices;
    vertices.resize(batch.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = batch.vertices[i];
        const glm::vec2 at = snap ? glm::round(v.position) : v.position;
        vertices[i] = {{at.x, at.y}, to_sdl(v.color), {v.uv.x, v.uv.y}};
    }
    if (SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size())) != 0)
        log::error("drawing failed: {}", SDL_GetError());
}

void SdlDevice::present() {
    // Must come before presenting, after which SDL no longer guarantees the back buffer's
    // contents. An offscreen frame needs no copy, as its surface persists.
    if (m_window && m_keep_frames) m_kept = read_target();
    SDL_RenderPresent(m_renderer);
}

std::optional<Bitmap> SdlDevice::read_target() const {
    const glm::ivec2 size = output_size();
    Bitmap image{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.x * 4) != 0) {
        log::error("cannot read the frame back: {}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::optional<Bitmap> SdlDevice::read_frame() {
    // Empty until a frame has been presented with keeping on; after keeping is switched off, it
    // remains the last frame kept.
    if (m_window) return m_kept;
    return read_target();
}

}  // namespace gb
