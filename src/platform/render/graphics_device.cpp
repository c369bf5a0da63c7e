/*
 * Wraps a device's raw operations with the shared rules for textures, frames and draw call counts,
 * and holds the program's current device. A frame runs from begin_frame through its draws to
 * end_frame. A RecordingDevice stands in until another device is set.
 */
#include "platform/render/graphics_device.h"

#include <algorithm>

#include "platform/render/recording_device.h"

namespace gb {

namespace {
struct Current {
    std::unique_ptr<GraphicsDevice> device = std::make_unique<RecordingDevice>();
    uint64_t generation = 1;
};
Current& current() {
    static Current c;
    return c;
}
}  // namespace

TextureInfo GraphicsDevice::create_texture(const Bitmap& image, TextureOptions options) {
    if (!options.bleed) return {upload(image, options), image.size};
    // Bled in a copy, so the caller's picture keeps its own colours.
    Bitmap bled = image;
    bleed_transparent(bled);
    return {upload(bled, options), image.size};
}

bool GraphicsDevice::update_texture(TextureId id, const Bitmap& image, TextureOptions options) {
    // The white texture is never overwritten, and a texture keeps its size; false tells the caller
    // that nothing was replaced.
    if (id == kWhiteTexture || texture_size(id) != image.size) return false;
    if (!options.bleed) return replace(id, image, options);
    Bitmap bled = image;
    bleed_transparent(bled);
    return replace(id, bled, options);
}

bool GraphicsDevice::update_texture_rows(TextureId id, const Bitmap& image, int first_row, int rows,
                                         TextureOptions options) {
    if (id == kWhiteTexture || texture_size(id) != image.size) return false;
    first_row = std::clamp(first_row, 0, image.size.y);
    // Uses the row clamped above, so the upper bound can't be negative: in a picture 100 high, 20
    // rows from row 90 become 10.
    rows = std::clamp(rows, 0, image.size.y - first_row);
    if (rows == 0) return true;
    return replace_rows(id, image, first_row, rows, options);
}

std::optional<TextureInfo> GraphicsDevice::load_texture(const std::filesystem::path& picture, TextureOptions options) {
    auto image = Bitmap::load(picture);
    if (!image) return std::nullopt;
    return create_texture(*image, options);
}

void GraphicsDevice::begin_frame(Color background) {
    m_draw_calls = 0;
    clear(background);
}

void GraphicsDevice::draw(const DrawBatch& batch) {
    if (batch.indices.empty()) return;
    ++m_draw_calls;
    submit(batch);
}

void GraphicsDevice::end_frame() {
    present();
    // The finished count is kept apart, as begin_frame sets the running one back to zero.
    m_last_draw_calls = m_draw_calls;
}

GraphicsDevice& Graphics::device() {
    return *current().device;
}

void Graphics::set_device(std::unique_ptr<GraphicsDevice> device) {
    auto& c = current();
    // A null device falls back to recording, so device() can always return a reference. References
    // taken earlier end with the old device.
    c.device = device ? std::move(device) : std::make_unique<RecordingDevice>();
    ++c.generation;
}

uint64_t Graphics::generation() {
    return current().generation;
}

}  // namespace gb
