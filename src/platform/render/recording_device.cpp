/*
 * Stands in for a drawing device by storing what it is given: uploads go into a map by id,
 * submitted batches gather in one list, and finishing a frame moves that list to where readers
 * find it.
 */
#include "platform/render/recording_device.h"

namespace gb {

glm::ivec2 RecordingDevice::texture_size(TextureId id) const {
    if (id == kWhiteTexture) return {1, 1};
    auto it = m_textures.find(id);
    return it == m_textures.end() ? glm::ivec2{0, 0} : it->second.size;
}

const Bitmap* RecordingDevice::texture(TextureId id) const {
    auto it = m_textures.find(id);
    return it == m_textures.end() ? nullptr : &it->second;
}

TextureId RecordingDevice::upload(const Bitmap& image, TextureOptions) {
    // Ids count up and a destroyed one is not handed out again, so a stale id finds nothing.
    m_textures[m_next] = image;
    return m_next++;
}

bool RecordingDevice::replace(TextureId id, const Bitmap& image, TextureOptions) {
    auto it = m_textures.find(id);
    if (it == m_textures.end()) return false;
    it->second = image;
    return true;
}

void RecordingDevice::clear(Color background) {
    m_background = background;
    m_drawing.clear();
}

}  // namespace gb
