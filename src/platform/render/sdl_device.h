#pragma once
// The SDL2 drawing backend: a window's renderer (accelerated when the machine has one, else software), or a
// software renderer on a surface in memory for runs without a display. Straight alpha throughout: SDL's blend
// modes expect it, and textures have their transparent texels bled so scaled pictures keep clean edges.

#include <memory>
#include <vector>

#include "platform/render/graphics_device.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace gb {

struct WindowDeviceOptions {
    bool vsync = true;
    bool software = false;  // skip the accelerated renderer
};

class SdlDevice final : public GraphicsDevice {
public:
    // Draws into the window, which must outlive the device; nullptr (and one log line) on failure.
    static std::unique_ptr<SdlDevice> for_window(SDL_Window* window, WindowDeviceOptions options = {});
    // Draws into memory of the given size; needs no display.
    static std::unique_ptr<SdlDevice> offscreen(glm::ivec2 size);
    ~SdlDevice() override;

    void destroy_texture(TextureId id) override;
    glm::ivec2 texture_size(TextureId id) const override;
    glm::ivec2 output_size() const override;
    // An offscreen device gets a new surface of the size; its textures stay.
    void resize(glm::ivec2 size);
    // A window's frame can be read back only when it was kept before it was shown.
    void keep_frames(bool keep) { m_keep_frames = keep; }
    std::optional<Bitmap> read_frame() override;
    bool accelerated() const { return m_accelerated; }

protected:
    TextureId upload(const Bitmap& image, TextureOptions options) override;
    bool replace(TextureId id, const Bitmap& image, TextureOptions options) override;
    bool replace_rows(TextureId id, const Bitmap& image, int first_row, int rows, TextureOptions options) override;
    void clear(Color background) override;
    void submit(const DrawBatch& batch) override;
    void present() override;

private:
    SdlDevice() = default;
    std::optional<Bitmap> read_target() const;

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;  // offscreen only
    SDL_Renderer* m_renderer = nullptr;
    bool m_accelerated = false;
    bool m_keep_frames = false;
    std::optional<Bitmap> m_kept;
    std::vector<SDL_Texture*> m_textures;  // by id; slot 0 is the white texel, drawn as no texture
    std::vector<TextureId> m_free;
    struct Buffer;
    std::unique_ptr<Buffer> m_buffer;
};

}  // namespace gb
