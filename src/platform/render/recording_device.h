#pragma once
// A device without pixels: it keeps the textures' images and the last frame's batches, for tests and for runs
// that never draw.

#include <map>
#include <vector>

#include "platform/render/graphics_device.h"

namespace gb {

class RecordingDevice final : public GraphicsDevice {
public:
    explicit RecordingDevice(glm::ivec2 output_size = {720, 1280}) : m_output_size(output_size) {}

    void destroy_texture(TextureId id) override { m_textures.erase(id); }
    glm::ivec2 texture_size(TextureId id) const override;
    glm::ivec2 output_size() const override { return m_output_size; }
    void set_output_size(glm::ivec2 size) { m_output_size = size; }

    // The texels as uploaded (after bleeding); nullptr for an unknown id.
    const Bitmap* texture(TextureId id) const;
    size_t texture_count() const { return m_textures.size(); }
    // The batches of the last finished frame, in drawing order.
    const std::vector<DrawBatch>& frame() const { return m_frame; }
    Color background() const { return m_background; }

protected:
    TextureId upload(const Bitmap& image, TextureOptions options) override;
    bool replace(TextureId id, const Bitmap& image, TextureOptions options) override;
    void clear(Color background) override;
    void submit(const DrawBatch& batch) override { m_drawing.push_back(batch); }
    void present() override {
        m_frame = std::move(m_drawing);
        m_drawing.clear();
    }

private:
    glm::ivec2 m_output_size;
    std::map<TextureId, Bitmap> m_textures;
    TextureId m_next = 1;
    std::vector<DrawBatch> m_drawing, m_frame;
    Color m_background = Color::black();
};

}  // namespace gb
