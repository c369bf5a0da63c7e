/*
 * Moves pictures between files, memory and straight RGBA bytes. A file is told by its first four
 * bytes: the texel mark sends it to zstd, anything else to libpng, and either reader describes a
 * failure in a fault string that load logs and load_quietly drops. Encoded bytes already in memory
 * go through SDL_image and a surface instead, which convert turns into a bitmap and frees. The
 * texel writer and reader share one header layout and must change together. The bleeding at the
 * end works in place on a decoded picture and leaves its alpha as it was.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>
#include <zstd.h>

#include "platform/base/log.h"

namespace gb {

namespace {
// The index of a texel's red byte: in a picture 10 wide, (3, 2) gives (2 * 10 + 3) * 4 = 92. The
// cast comes first so that the product is worked out in size_t, not int. x and y must already lie
// inside the picture.
size_t offset(const Bitmap& image, int x, int y) {
    return (static_cast<size_t>(y) * image.size.x + x) * 4;
}
}  // namespace

Bitmap Bitmap::filled(glm::ivec2 size, Color color) {
    // A negative side counts as zero here; cast as it is, it would become an enormous size_t and
    // the allocation would fail.
    const size_t texels = static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0);
    Bitmap image{size, std::vector<uint8_t>(texels * 4)};
    if (texels == 0) return image;
    // One texel converted, then copied: the glyph atlas starts as a megatexel of clear.
    image.set(0, 0, color);
    // Starts at 1 because texel 0 is the source of the copies and has to be written before them.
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
    // Written byte by byte from the packed 0xRRGGBBAA, so memory holds R, G, B, A whatever the
    // machine's byte order: 0x11223344 is stored as 11 22 33 44.
    p[0] = c >> 24, p[1] = (c >> 16) & 0xff, p[2] = (c >> 8) & 0xff, p[3] = c & 0xff;
}

namespace {
// The surface's texels as RGBA bytes; frees the surface. Converted straight into the bitmap, so that a picture is
// held twice at most while it is read, not three times.
std::optional<Bitmap> convert(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    Bitmap image{{loaded->w, loaded->h}, std::vector<uint8_t>(static_cast<size_t>(loaded->w) * loaded->h * 4)};
    SDL_LockSurface(loaded);
    // The direct path passes only a pixel format, which carries no colour key, so a keyed surface
    // is kept off it: its see-through texels would come out opaque. A failed conversion falls
    // through to the slower path below.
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
    // Copied row by row because a surface's pitch may be wider than its texels, while the bitmap
    // has no padding between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[offset(image, 0, y)],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Takes ownership of the surface, which convert frees on success and failure alike. A null surface
// means that the load before it failed, and its error text is read here before another SDL call
// can replace it.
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
// A PNG file read by libpng straight into the bitmap, in one buffer.
std::optional<Bitmap> read_png(const std::filesystem::path& path, std::string& fault) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        fault = png.message;
        return std::nullopt;
    }
    // Set between the two libpng calls: the first fills in the file's own format, and both
    // PNG_IMAGE_SIZE and the final read go by this field. Asking for RGBA makes libpng expand
    // grey, indexed and opaque files to four bytes a texel.
    png.format = PNG_FORMAT_RGBA;
    Bitmap image{{static_cast<int>(png.width), static_cast<int>(png.height)},
                 std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    // A row stride of 0 means rows packed without gaps, top row first, which is the bitmap's own
    // layout. On success libpng releases its read state itself.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        fault = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

// A texel file: these four bytes, the width and the height as 32-bit little-endian numbers, then one zstd frame of
// the texels that states its size.
constexpr std::array<char, 4> kTexelsMark = {'G', 'B', 'T', 'X'};
constexpr size_t kTexelsHeader = 12;
constexpr uint32_t kLargestSide = 8192;  // twice the bake's largest atlas; a damaged size allocates no more
constexpr int kTexelsLevel = 3;          // zstd's default: most of what higher levels save, at a fraction of the time

uint32_t little_endian(const char* bytes) {
    uint32_t value = 0;
    // Goes from the highest byte down: 00 02 00 00 gives 2 << 8 = 512. The cast to uint8_t matters
    // where char is signed, since a byte of 0x80 or more would otherwise spread ones over the
    // higher bits.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

void put_little_endian(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

std::optional<Bitmap> read_texels(std::istream& in, std::string& fault) {
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < kTexelsHeader) {
        fault = "the texel file is cut short";
        return std::nullopt;
    }
    const uint32_t w = little_endian(&bytes[4]), h = little_endian(&bytes[8]);
    // Checked before anything is allocated from these numbers. With both sides at most 8192, the
    // size below is at most 8192 * 8192 * 4 = 268435456 bytes.
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
        fault = fmt::format("a texel file of {}x{} texels", w, h);
        return std::nullopt;
    }
    const size_t size = static_cast<size_t>(w) * h * 4;
    const char* frame = bytes.data() + kTexelsHeader;
    const size_t frame_size = bytes.size() - kTexelsHeader;
    // The frame's stated size has to match the header before the buffer is made. zstd reports an
    // unknown size or a bad frame as values near the top of 64 bits, which can't equal a size
    // within the limit, so this one test refuses those too.
    if (ZSTD_getFrameContentSize(frame, frame_size) != size) {
        fault = fmt::format("the texels are not those of a {}x{} picture", w, h);
        return std::nullopt;
    }
    Bitmap image{{static_cast<int>(w), static_cast<int>(h)}, std::vector<uint8_t>(size)};
    const size_t read = ZSTD_decompress(image.rgba.data(), size, frame, frame_size);
    // The stated size is only the frame's claim; the count of bytes really unpacked is compared as
    // well, so a partly filled picture is never returned.
    if (ZSTD_isError(read) || read != size) {
        fault = ZSTD_isError(read) ? ZSTD_getErrorName(read) : "the texels are cut short";
        return std::nullopt;
    }
    return image;
}

std::optional<glm::ivec2> read_png_size(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    const glm::ivec2 size{static_cast<int>(png.width), static_cast<int>(png.height)};
    // Only the header was read, so the state that a finished read would have released has to be
    // freed here.
    png_image_free(&png);
    return size;
}

std::optional<Bitmap> read_picture(const std::filesystem::path& path, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, kTexelsMark.size()> mark{};
    // A file that is missing or shorter than the mark also goes to libpng, which then supplies the
    // fault text.
    if (!in.read(mark.data(), mark.size()) || mark != kTexelsMark) return read_png(path, fault);
    // Back to the start, because read_texels counts its offsets from the mark.
    return read_texels(in.seekg(0), fault);
}
}  // namespace

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& path) {
    std::string fault;
    auto image = read_picture(path, fault);
    if (!image) log::error("{}: cannot read the picture: {}", path.string(), fault);
    return image;
}

std::optional<Bitmap> Bitmap::load_quietly(const std::filesystem::path& path) {
    std::string fault;
    return read_picture(path, fault);
}

std::optional<glm::ivec2> Bitmap::read_size(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, kTexelsHeader> header{};
    if (!in.read(header.data(), kTexelsMark.size())) return std::nullopt;
    if (!std::equal(kTexelsMark.begin(), kTexelsMark.end(), header.begin())) return read_png_size(path);
    // The stream already stands after the mark, so the remaining eight bytes land at header[4],
    // where the width begins.
    if (!in.read(header.data() + kTexelsMark.size(), kTexelsHeader - kTexelsMark.size())) return std::nullopt;
    const uint32_t w = little_endian(&header[4]), h = little_endian(&header[8]);
    // The same limits as in read_texels, so that no size is reported for a file whose load would
    // be refused over its sides.
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return std::nullopt;
    return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, std::string_view source) {
    if (bytes.empty()) {
        log::error("{}: no picture in an empty reply", source);
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The stream reads the caller's bytes without copying them, which is enough as the load ends
    // within this call. The 1 makes SDL_image close the stream, even when the load fails.
    return from_surface(stream ? IMG_Load_RW(stream, 1) : nullptr, source);
}

bool Bitmap::save_png(const std::filesystem::path& path) const {
    // The surface borrows the bitmap's bytes: SDL asks for a mutable pointer, but saving only
    // reads them, and freeing the surface leaves them alone.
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

bool Bitmap::save_texels(const std::filesystem::path& path) const {
    std::string out(kTexelsMark.begin(), kTexelsMark.end());
    put_little_endian(out, static_cast<uint32_t>(size.x));
    put_little_endian(out, static_cast<uint32_t>(size.y));
    // Room for the worst case, as data that won't compress comes out slightly larger than it went
    // in. Only the part really used is written to the file.
    out.resize(kTexelsHeader + ZSTD_compressBound(rgba.size()));
    // The one-call form of zstd records the content size in the frame, and read_texels refuses a
    // frame without it.
    const size_t packed =
        ZSTD_compress(out.data() + kTexelsHeader, out.size() - kTexelsHeader, rgba.data(), rgba.size(), kTexelsLevel);
    std::ofstream file(path, std::ios::binary);
    // The error test comes first because on a failure packed holds an error code, not a length to
    // write.
    if (ZSTD_isError(packed) || !file.write(out.data(), static_cast<std::streamsize>(kTexelsHeader + packed))) {
        log::error("{}: cannot write the picture", path.string());
        return false;
    }
    return true;
}

namespace {
// Whether each texel has a coloured texel among itself and its row neighbours.
void mark_rows(const std::vector<uint8_t>& coloured, int w, int h, std::vector<uint8_t>& across) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &coloured[static_cast<size_t>(y) * w];
        uint8_t* out = &across[static_cast<size_t>(y) * w];
        // Spreads the mask sideways by one texel: 0 0 1 0 0 becomes 0 1 1 1 0. Combining three
        // such rows then answers for a whole 3 x 3 block without visiting nine texels.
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
    // Red, green and blue only, so the texel stays fully transparent. The division rounds down:
    // neighbours of 255 and 100 give 177.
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
        // Texels filled in this pass are marked in a copy, so they don't feed their neighbours
        // until the next pass. Each pass thus grows the edge by exactly one texel in every
        // direction; marking in place would smear colour along the scan, right and down. A lone
        // visible texel at x = 10 reaches 6 to 14 after four passes.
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
        // A pass that fills nothing leaves the mask as it was, so later passes would fill nothing
        // either. Wholly opaque and wholly clear pictures stop here at once.
        if (!changed) break;
    }
}

}  // namespace gb
