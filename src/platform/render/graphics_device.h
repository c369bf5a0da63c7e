#pragma once
// Where batches are drawn: a window, an offscreen surface, or nothing at all. Textures are created from straight-
// alpha RGBA pixels and live until destroyed or until the device goes. Sizes are pixels and texels.

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace gb {

struct TextureOptions {
    bool smooth = true;  // linear filtering; false samples the nearest texel
    bool bleed = true;   // colour transparent texels from their neighbours (see bleed_transparent)
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // A new texture holding the image; never kWhiteTexture.
    TextureInfo create_texture(const Bitmap& image, TextureOptions options = {});
    // Replaces the texels of a texture with an image of the same size; false when the id or size does not match.
    bool update_texture(TextureId id, const Bitmap& image, TextureOptions options = {});
    // Replaces only the rows [first_row, first_row + rows) of a texture with those of an image of its size, without
    // bleeding them: what changed of a picture that grows by parts (the glyphs). False as update_texture.
    bool update_texture_rows(TextureId id, const Bitmap& image, int first_row, int rows, TextureOptions options = {});
    // A texture from a picture file (see Bitmap::load); nothing (and one log line) when it cannot be read.
    std::optional<TextureInfo> load_texture(const std::filesystem::path& picture, TextureOptions options = {});
    virtual void destroy_texture(TextureId id) = 0;
    // Zero for an unknown id.
    virtual glm::ivec2 texture_size(TextureId id) const = 0;

    // The size of what a frame covers, in pixels.
    virtual glm::ivec2 output_size() const = 0;
    void begin_frame(Color background);
    void draw(const DrawBatch& batch);
    void end_frame();
    // Draw calls of the last finished frame.
    int draw_calls() const { return m_last_draw_calls; }
    // The last finished frame's pixels, when the device keeps any.
    virtual std::optional<Bitmap> read_frame() { return std::nullopt; }

protected:
    virtual TextureId upload(const Bitmap& image, TextureOptions options) = 0;
    virtual bool replace(TextureId id, const Bitmap& image, TextureOptions options) = 0;
    // The rows given of the image, within its height; a device that cannot replace part of a texture takes all.
    virtual bool replace_rows(TextureId id, const Bitmap& image, int /*first_row*/, int /*rows*/,
                              TextureOptions options) {
        return replace(id, image, options);
    }
    virtual void clear(Color background) = 0;
    virtual void submit(const DrawBatch& batch) = 0;
    virtual void present() = 0;

private:
    int m_draw_calls = 0;
    int m_last_draw_calls = 0;
};

// The device in use. Until one is set it is a recording device of 720 x 1280 that draws nothing, so textures,
// pictures and widgets work in tests without a display.
class Graphics {
public:
    static GraphicsDevice& device();
    static void set_device(std::unique_ptr<GraphicsDevice> device);
    // Rises whenever the device is replaced; texture ids of an earlier device mean nothing.
    static uint64_t generation();
};

}  // namespace gb
