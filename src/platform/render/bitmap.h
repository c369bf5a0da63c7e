#pragma once
// Pixels in memory: straight (not premultiplied) RGBA8, rows top to bottom. A picture file is a PNG or a texel file,
// the content bake's form of an atlas: its texels as they are in memory, compressed with zstd, which reads an order of
// magnitude faster than a PNG does (see docs/content.md). A file that cannot be read gives one log line naming it and
// the fault.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"

namespace gb {

struct Bitmap {
    glm::ivec2 size{0, 0};
    std::vector<uint8_t> rgba;  // size.x * size.y * 4 bytes

    static Bitmap filled(glm::ivec2 size, Color color);
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    Color at(int x, int y) const;
    void set(int x, int y, Color color);

    // A PNG or a texel file, told apart by its first bytes.
    static std::optional<Bitmap> load(const std::filesystem::path& path);
    // The same without the log line, for threads that may not log; none on any fault.
    static std::optional<Bitmap> load_quietly(const std::filesystem::path& path);
    // The size that load would give, from the file's header alone; none for a file that is neither.
    static std::optional<glm::ivec2> read_size(const std::filesystem::path& path);
    // A picture file held in memory (a download); source names it in the log line of a failure.
    static std::optional<Bitmap> decode(std::string_view bytes, std::string_view source);
    bool save_png(const std::filesystem::path& path) const;
    bool save_texels(const std::filesystem::path& path) const;
};

// Gives fully transparent texels the colour of their visible neighbours, so that filtering a scaled picture blends
// towards its own edge colour instead of black.
void bleed_transparent(Bitmap& image);

}  // namespace gb
