#include "platform/audio/clip_stream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

namespace gb::stream {

namespace {
// A stream plays over a chunk of silence on its channel, which the mixer's effect hook overwrites with the decoded
// sound before the channel's volume applies; so volume, pause and halt work as for any chunk. Small, so that a
// stream played once ends within 23 ms of its sound.
constexpr Uint32 kSilenceBytes = 4096;
constexpr int kBytesPerSample = 2;  // the mixer opens 16-bit
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

std::array<Uint8, kSilenceBytes> g_silence_bytes{};
Mix_Chunk* g_silence = nullptr;

// An Ogg file read from memory.
struct Cursor {
    std::shared_ptr<const std::string> bytes;
    size_t at = 0;
};

size_t read_bytes(void* into, size_t size, size_t count, void* source) {
    auto& cursor = *static_cast<Cursor*>(source);
    const size_t wanted = size * count;
    const size_t given = std::min(wanted, cursor.bytes->size() - cursor.at);
    std::memcpy(into, cursor.bytes->data() + cursor.at, given);
    cursor.at += given;
    return size ? given / size : 0;
}

int seek_bytes(void* source, ogg_int64_t offset, int whence) {
    auto& cursor = *static_cast<Cursor*>(source);
    const auto size = static_cast<ogg_int64_t>(cursor.bytes->size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(cursor.at) : size;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    cursor.at = static_cast<size_t>(to);
    return 0;
}

long tell_bytes(void* source) {
    return static_cast<long>(static_cast<Cursor*>(source)->at);
}

constexpr ov_callbacks kFromMemory{read_bytes, seek_bytes, nullptr, tell_bytes};

// A decoder over its own cursor, so that any number of plays of one clip decode apart.
struct Decoder {
    Cursor cursor;
    OggVorbis_File file{};
    bool open = false;
    bool loop = false;
    bool ended = false;

    explicit Decoder(std::shared_ptr<const std::string> bytes) : cursor{std::move(bytes)} {
        open = ov_open_callbacks(&cursor, &file, nullptr, 0, kFromMemory) == 0;
    }
    ~Decoder() {
        if (open) ov_clear(&file);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Fills `size` bytes, looping at the end when asked and with silence after a single play's end.
    void fill(char* into, int size) {
        bool restarted = false;  // a loop that finds nothing after its restart is over, not spinning
        while (size > 0 && !ended) {
            int section = 0;
            const long got = ov_read(&file, into, size, kBigEndian, kBytesPerSample, 1, &section);
            if (got > 0) {
                into += got;
                size -= static_cast<int>(got);
                restarted = false;
            } else if (got == OV_HOLE) {
                continue;
            } else if (loop && !restarted && ov_pcm_seek(&file, 0) == 0) {
                restarted = true;
            } else {
                ended = true;
            }
        }
        if (size > 0) std::memset(into, 0, static_cast<size_t>(size));
    }
};

void decode_into(int, void* stream, int size, void* decoder) {
    static_cast<Decoder*>(decoder)->fill(static_cast<char*>(stream), size);
}

// Called by the mixer when the channel ends, is halted or the mixer closes.
void free_decoder(int, void* decoder) {
    delete static_cast<Decoder*>(decoder);
}

Mix_Chunk* silence() {
    if (!g_silence) g_silence = Mix_QuickLoad_RAW(g_silence_bytes.data(), kSilenceBytes);
    return g_silence;
}
}  // namespace

std::optional<Source> open(std::string bytes, float shortest_seconds) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return std::nullopt;
    Decoder probe(std::make_shared<const std::string>(std::move(bytes)));
    if (!probe.open) return std::nullopt;
    const vorbis_info* info = ov_info(&probe.file, -1);
    const ogg_int64_t frames = ov_pcm_total(&probe.file, -1);
    if (!info || info->rate != frequency || info->channels != channels || frames <= 0) return std::nullopt;
    const float seconds = static_cast<float>(static_cast<double>(frames) / frequency);
    if (seconds < shortest_seconds) return std::nullopt;
    return Source{.bytes = probe.cursor.bytes, .seconds = seconds, .frames = static_cast<long>(frames)};
}

int play(const Source& source, int channel, bool loop, int volume) {
    Mix_Chunk* chunk = silence();
    if (!chunk) return -1;
    int channels = 0;
    Mix_QuerySpec(nullptr, nullptr, &channels);
    // Once through: as many rounds of silence as the sound fills, less the first.
    const long bytes = source.frames * channels * kBytesPerSample;
    const int rounds = loop ? -1 : static_cast<int>((bytes + kSilenceBytes - 1) / kSilenceBytes) - 1;
    auto decoder = std::make_unique<Decoder>(source.bytes);
    if (!decoder->open) return -1;
    decoder->loop = loop;
    Mix_Volume(channel, volume);
    // Until the hook is on, the mixer may play one buffer of the silence: the sound starts that much later.
    channel = Mix_PlayChannel(channel, chunk, rounds);
    if (channel < 0) return -1;
    if (!Mix_RegisterEffect(channel, decode_into, free_decoder, decoder.get())) {
        Mix_HaltChannel(channel);
        return -1;
    }
    static_cast<void>(decoder.release());  // the mixer's now: freed by free_decoder
    return channel;
}

void shut_down() {
    if (g_silence) Mix_FreeChunk(g_silence);
    g_silence = nullptr;
}

}  // namespace gb::stream
