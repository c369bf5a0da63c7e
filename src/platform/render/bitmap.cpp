#include "platform/render/bitmap.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "platform/base/log.h"

namespace gb {

namespace {
size_t offset(const Bitmap& image, int x, int y) {
    return (static_cast<size_t>(y) * image.size.x + x) * 4;
}
}  // namespace

Bitmap Bitmap::filled(glm::ivec2 size, Color color) {
    const size_t texels = static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0);
    Bitmap image{size, std::vector<uint8_t>(texels * 4)};
    if (texels == 0) return image;
    // One texel converted, then copied: the glyph atlas starts as a megatexel of clear.
    image.set(0, 0, color);
    for (size_t i = 1; i < texels; ++i) std::memcpy(&image.rgba[i * 4], image.rgba.data(), 4);
    return image;
}

Color Bitmap::at(int x, int y) const {
    const uint8_t* p = &rgba[offset(*this, x, y)];
    return Color::bytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::set(int x, int y, Color color) {
    const uint32_t c = color.rgba8();
    uint8_t* p = &rgba[offset(*this, x, y)];
    p[0] = c >> 24, p[1] = (c >> 16) & 0xff, p[2] = (c >> 8) & 0xff, p[3] = c & 0xff;
}

namespace {
// The surface's texels as RGBA bytes; frees the surface. Converted straight into the bitmap, so that a picture is
// held twice at most while it is read, not three times.
std::optional<Bitmap> convert(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    Bitmap image{{loaded->w, loaded->h}, std::vector<uint8_t>(static_cast<size_t>(loaded->w) * loaded->h * 4)};
    SDL_LockSurface(loaded);
    const bool converted =
        !SDL_HasColorKey(loaded) &&
        SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), loaded->w * 4) == 0;
    SDL_UnlockSurface(loaded);
    if (converted) {
        SDL_FreeSurface(loaded);
        return image;
    }
    // Indexed and keyed pictures take the whole conversion.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[offset(image, 0, y)], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Bitmap> from_surface(SDL_Surface* loaded, std::string_view source) {
    if (!loaded) {
        log::error("{}: cannot read the picture: {}", source, IMG_GetError());
        return std::nullopt;
    }
    auto image = convert(loaded);
    if (!image) log::error("{}: cannot convert the picture: {}", source, SDL_GetError());
    return image;
}
}  // namespace

namespace {
// A PNG file read by libpng straight into the bitmap, in one buffer: the atlases are the game's largest reads.
std::optional<Bitmap> read_png(const std::filesystem::path& path, std::string* fault) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        if (fault) *fault = png.message;
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap image{{static_cast<int>(png.width), static_cast<int>(png.height)},
                 std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        if (fault) *fault = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}
}  // namespace

std::optional<Bitmap> Bitmap::load_png(const std::filesystem::path& path) {
    std::string fault;
    auto image = read_png(path, &fault);
    if (!image) log::error("{}: cannot read the picture: {}", path.string(), fault);
    return image;
}

std::optional<Bitmap> Bitmap::load_png_quietly(const std::filesystem::path& path) {
    return read_png(path, nullptr);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, std::string_view source) {
    if (bytes.empty()) {
        log::error("{}: no picture in an empty reply", source);
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return from_surface(stream ? IMG_Load_RW(stream, 1) : nullptr, source);
}

bool Bitmap::save_png(const std::filesystem::path& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("{}: cannot write the picture: {}", path.string(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log::error("{}: cannot write the picture: {}", path.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

namespace {
// Whether each texel has a coloured texel among itself and its row neighbours.
void mark_rows(const std::vector<uint8_t>& coloured, int w, int h, std::vector<uint8_t>& across) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &coloured[static_cast<size_t>(y) * w];
        uint8_t* out = &across[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) out[x] = row[x] | (x > 0 ? row[x - 1] : 0) | (x + 1 < w ? row[x + 1] : 0);
    }
}

// The average colour of the coloured texels around (x, y); false when there are none.
bool average_of_neighbours(Bitmap& image, const std::vector<uint8_t>& coloured, int x, int y) {
    const int w = image.size.x, h = image.size.y;
    int sum[3] = {0, 0, 0}, count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !coloured[static_cast<size_t>(ny) * w + nx]) continue;
            const uint8_t* p = &image.rgba[offset(image, nx, ny)];
            sum[0] += p[0], sum[1] += p[1], sum[2] += p[2], ++count;
        }
    if (count == 0) return false;
    uint8_t* p = &image.rgba[offset(image, x, y)];
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / count);
    return true;
}
}  // namespace

void bleed_transparent(Bitmap& image) {
    // Rings of transparent texels take the average colour of their coloured neighbours, a few texels deep: enough
    // for the filter's reach at any scale the game draws. Atlases are mostly empty, so each ring is found first by
    // a cheap pass over the masks, and only its texels are averaged.
    constexpr int kPasses = 4;
    const int w = image.size.x, h = image.size.y;
    const size_t texels = static_cast<size_t>(w) * h;
    std::vector<uint8_t> coloured(texels), across(texels);
    for (size_t i = 0; i < texels; ++i) coloured[i] = image.rgba[i * 4 + 3] != 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        mark_rows(coloured, w, h, across);
        std::vector<uint8_t> next = coloured;
        bool changed = false;
        for (int y = 0; y < h; ++y) {
            const size_t row = static_cast<size_t>(y) * w;
            const uint8_t* above = y > 0 ? &across[row - w] : nullptr;
            const uint8_t* below = y + 1 < h ? &across[row + w] : nullptr;
            for (int x = 0; x < w; ++x) {
                if (coloured[row + x]) continue;
                if (!(across[row + x] | (above ? above[x] : 0) | (below ? below[x] : 0))) continue;
                if (!average_of_neighbours(image, coloured, x, y)) continue;
                next[row + x] = 1;
                changed = true;
            }
        }
        coloured.swap(next);
        if (!changed) break;
    }
}

}  // namespace gb
