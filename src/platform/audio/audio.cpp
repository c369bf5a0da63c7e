/*
 * Finds clips by name, decodes them on first use and plays them on SDL_mixer channels. One shared
 * state holds the clip cache, the names already reported missing and a token for each channel.
 * mixer::play picks a free channel, starts the clip streamed or whole, and stamps the channel with
 * a fresh token; the Voice it returns carries both, and the other mixer calls act only while they
 * still match. Without a device everything can still be called, but clips stay undecoded and
 * nothing sounds.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/clip_stream.h"
#include "platform/audio/mixer_voice.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace detail {
// Read when first played or measured: the content holds minutes of music, which decoded all at once took over a
// second of the start and some 70 MB. A long clip is streamed as it plays (clip_stream.h), a short one decoded whole.
struct ClipData {
    std::string name;
    std::filesystem::path file;
    mutable Mix_Chunk* chunk = nullptr;  // none without a device, or before the first use
    mutable std::optional<stream::Source> streamed;
    mutable float length = 0;
    mutable bool decoded = false;
    void decode() const;
    // SDL_mixer halts the channels that still play a chunk when it is freed, so the last holder to
    // let go of a clip also ends its sound.
    ~ClipData() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};
}  // namespace detail

namespace {
constexpr std::array<std::string_view, 2> kClipExtensions = {".ogg", ".wav"};
constexpr int kMaxChannels = 256;
constexpr int kBufferFrames = 1024;

struct State {
    bool device = false;
    bool muted = false;
    float shortest_stream = 0;
    std::map<std::string, std::shared_ptr<detail::ClipData>, std::less<>> clips;
    std::set<std::string, std::less<>> missing;  // logged once
    std::vector<uint64_t> channel_tokens;        // which play owns each channel
    // Starts at 1 because 0 marks a channel that no play has owned yet.
    uint64_t next_token = 1;
};

State& state() {
    static State s;
    return s;
}

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64; values outside are clamped.
int mixer_volume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Loaded chunks are already converted to the device's format, so that format gives the byte rate.
// In 16-bit stereo a frame is 4 bytes, and 176400 bytes at 44100 Hz last 1 s.
float length_of(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) return 0;
    const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(chunk.alen) / static_cast<float>(frame_bytes) / static_cast<float>(frequency);
}

// When all channels are busy their number doubles, up to kMaxChannels, and the token list grows
// with it, new entries being 0. At the limit the result is -1 and the caller drops the sound.
int free_channel() {
    auto& s = state();
    int channel = Mix_GroupAvailable(-1);
    const int count = static_cast<int>(s.channel_tokens.size());
    if (channel < 0 && count < kMaxChannels) {
        s.channel_tokens.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(count * 2, kMaxChannels))));
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

// A channel is reused once its sound ends. The token tells the plays apart: if voice 5 had channel
// 3 and play 9 took it over, a late stop of voice 5 finds token 9 there and leaves the new sound
// alone.
bool owns(const Voice& voice) {
    const auto& tokens = state().channel_tokens;
    return voice.channel >= 0 && static_cast<size_t>(voice.channel) < tokens.size() &&
           tokens[static_cast<size_t>(voice.channel)] == voice.token;
}

// Only locates the file; reading it is left to decode().
std::shared_ptr<detail::ClipData> load(std::string_view name) {
    const auto file = Resources::find(name, kClipExtensions);
    if (!file) {
        log::warn("audio: no clip {} in the content", name);
        return nullptr;
    }
    auto clip = std::make_shared<detail::ClipData>();
    clip->name = std::string(name);
    clip->file = *file;
    return clip;
}
}  // namespace

const std::string& AudioClip::name() const {
    static const std::string none;
    return m_data ? m_data->name : none;
}

// Measuring a clip decodes it on the first call. Without a device the length is 0.
float AudioClip::length() const {
    if (!m_data) return 0;
    m_data->decode();
    return m_data->length;
}

// Without a device `decoded` stays false, so a clip still held from a silent time can be decoded
// once there is one. With a device it is set before the attempt, so a damaged file is read and
// logged once and not at every play.
void detail::ClipData::decode() const {
    if (decoded || !state().device) return;
    decoded = true;
    // An .ogg that yields no stream falls through and is loaded whole, like a .wav.
    if (file.extension() == ".ogg") {
        if (auto bytes = Resources::read_file(file))
            streamed = stream::open(std::move(*bytes), state().shortest_stream);
        if (streamed) {
            length = streamed->seconds;
            return;
        }
    }
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        log::error("audio: cannot read {}: {}", file.string(), Mix_GetError());
        return;
    }
    length = length_of(*chunk);
}

// A second call while the device is open returns true and ignores its options. On failure the
// subsystems opened so far are closed again, and start() may be tried later.
bool Audio::start(AudioOptions options) {
    auto& s = state();
    if (s.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("audio: no sound device ({}); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        log::warn("audio: no sound device ({}); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.device = true;
    s.shortest_stream = options.shortest_stream;
    // Sized by the count the mixer really allocated, which is what channel numbers index.
    s.channel_tokens.assign(static_cast<size_t>(Mix_AllocateChannels(options.channels)), 0);
    Mix_MasterVolume(s.muted ? 0 : MIX_MAX_VOLUME);
    // Clips found while silent were never decoded.
    s.clips.clear();
    return true;
}

// Forgets clips and missing names even when silent, so that later lookups search the content
// again. The channels are halted and the streams shut down before the device under them closes.
void Audio::shut_down() {
    auto& s = state();
    s.clips.clear();
    s.missing.clear();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    stream::shut_down();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = false;
    s.channel_tokens.clear();
}

bool Audio::has_device() {
    return state().device;
}

AudioClip Audio::clip(std::string_view name) {
    auto& s = state();
    if (auto found = s.clips.find(name); found != s.clips.end()) return AudioClip(found->second);
    // A missing name is searched for only once; later calls get an empty clip without another
    // warning.
    if (s.missing.contains(name)) return {};
    auto loaded = load(name);
    if (!loaded) {
        s.missing.emplace(name);
        return {};
    }
    s.clips.emplace(std::string(name), loaded);
    return AudioClip(std::move(loaded));
}

// The setting is kept without a device too, and start() applies it. Master volume leaves each
// channel's own volume as it was.
void Audio::set_muted(bool muted) {
    state().muted = muted;
    if (state().device) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

bool Audio::muted() {
    return state().muted;
}

// Every call uses up a token, also when nothing sounds. A play that failed has channel -1, which
// owns() rejects, so its voice can be passed to the other calls without effect.
Voice mixer::play(const detail::ClipData& clip, bool loop, float volume) {
    auto& s = state();
    const uint64_t token = s.next_token++;
    clip.decode();
    if (!s.device || (!clip.chunk && !clip.streamed)) return {-1, token};
    int channel = free_channel();
    if (channel < 0) {
        log::debug("audio: every channel is busy; {} not played", clip.name);
        return {-1, token};
    }
    if (clip.streamed) {
        channel = stream::play(*clip.streamed, channel, loop, mixer_volume(volume));
    } else {
        // Set before playing, or the sound would begin at the volume left by the channel's last
        // user.
        Mix_Volume(channel, mixer_volume(volume));
        channel = Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0);
    }
    if (channel < 0) return {-1, token};
    // From here on the channel's earlier voice no longer owns it.
    s.channel_tokens[static_cast<size_t>(channel)] = token;
    return {channel, token};
}

void mixer::stop(const Voice& voice) {
    if (owns(voice)) Mix_HaltChannel(voice.channel);
}

void mixer::pause(const Voice& voice, bool paused) {
    if (!owns(voice)) return;
    if (paused) {
        Mix_Pause(voice.channel);
    } else {
        Mix_Resume(voice.channel);
    }
}

void mixer::set_volume(const Voice& voice, float volume) {
    if (owns(voice)) Mix_Volume(voice.channel, mixer_volume(volume));
}

// A paused voice still counts as sounding, because Mix_Playing does not look at the pause.
bool mixer::sounding(const Voice& voice) {
    return owns(voice) && Mix_Playing(voice.channel);
}

}  // namespace gb
