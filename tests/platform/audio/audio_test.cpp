#include "platform/audio/audio.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/content/resources.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr float kBeepSeconds = 0.25f;

// A mono 16-bit tone; the mixer reads WAV as well as Ogg, so the tests need no binary files.
void write_tone(const std::filesystem::path& file, float seconds) {
    constexpr uint32_t kRate = 22050;
    const auto samples = static_cast<uint32_t>(seconds * kRate);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    out.write("data", 4), u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

struct Audio_ : EngineFixture {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(getpid()));
    AudioSource& source = Object::create("speaker").add<AudioSource>();

    Audio_() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        write_tone(folder / "sounds/beep.wav", kBeepSeconds);
        write_tone(folder / "music/theme.wav", 0.1f);
        Resources::set_content_folder(folder);
    }
    ~Audio_() override {
        Audio::shut_down();
        Audio::set_muted(false);
        std::filesystem::remove_all(folder);
    }
};

TEST_F(Audio_, PlaysStopsPausesAndLoops) {
    ASSERT_TRUE(Audio::start());
    source.clip = Audio::clip("sounds/beep");
    EXPECT_NEAR(source.clip.length(), kBeepSeconds, 0.01f);

    source.play();
    EXPECT_TRUE(source.is_playing());
    source.pause();
    EXPECT_FALSE(source.is_playing());
    run(0.5f);  // paused time does not count
    source.unpause();
    EXPECT_TRUE(source.is_playing());
    run(kBeepSeconds + 0.05f);
    EXPECT_FALSE(source.is_playing());

    source.clip = Audio::clip("music/theme");
    source.loop = true;
    source.play();
    run(0.5f);
    EXPECT_TRUE(source.is_playing());
    source.stop();
    EXPECT_FALSE(source.is_playing());

    source.play();
    source.object().set_active(false);  // a hidden object falls silent
    EXPECT_FALSE(source.is_playing());
    source.play();
    EXPECT_FALSE(source.is_playing());
}

TEST_F(Audio_, MusicAndManyOneShotsPlayTogetherUnderOneMute) {
    ASSERT_TRUE(Audio::start({.channels = 4}));
    source.clip = Audio::clip("music/theme");
    source.loop = true;
    source.play();
    AudioSource& effects = Object::create("effects").add<AudioSource>();
    const AudioClip beep = Audio::clip("sounds/beep");
    for (int i = 0; i < 20; ++i) effects.play_one_shot(beep);
    EXPECT_EQ(Mix_Playing(-1), 21);

    source.set_volume(0.5f);  // applies to the music as it plays, and to nothing else
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);

    Audio::set_muted(true);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_TRUE(source.is_playing());
    effects.stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// What the mixer sends to the device: whether any sample was not silent since the last look.
std::atomic<bool> g_heard{false};
void listen(void*, Uint8* stream, int size) {
    for (int i = 0; i < size; ++i)
        if (stream[i] != 0) g_heard = true;
}

bool heard_within(float seconds) {
    g_heard = false;
    for (int waited = 0; waited < static_cast<int>(seconds * 1000) && !g_heard; waited += 10) SDL_Delay(10);
    return g_heard;
}

TEST_F(Audio_, ALongOggClipPlaysAsItIsDecodedAndAShortOneWhole) {
    // Two baked clips: a stereo one of several seconds, streamed here from a second on, and a mono one, which the
    // stereo mixer cannot take as it stands and decodes whole.
    const auto baked = Resources::default_content_folder() / "sounds";
    std::filesystem::copy_file(baked / "win_0.ogg", folder / "music/long.ogg");
    std::filesystem::copy_file(baked / "godsea_thunder.ogg", folder / "sounds/mono.ogg");
    ASSERT_TRUE(Audio::start({.shortest_stream = 1}));
    Mix_SetPostMix(listen, nullptr);

    source.clip = Audio::clip("music/long");
    EXPECT_NEAR(source.clip.length(), 6.45f, 0.05f);
    source.loop = true;
    source.play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Not decoded whole: what the channel holds is far shorter than a second of the sound.
    ASSERT_NE(Mix_GetChunk(0), nullptr);
    EXPECT_LT(Mix_GetChunk(0)->alen, 44100u * 4);
    EXPECT_TRUE(heard_within(1));
    source.pause();
    SDL_Delay(100);  // the last buffer mixed before the pause
    EXPECT_FALSE(heard_within(0.2f));
    source.unpause();
    EXPECT_TRUE(heard_within(1));
    source.stop();
    EXPECT_EQ(Mix_Playing(-1), 0);

    // Played once, the stream still sounds after its first buffers; and a second play of the clip runs beside it.
    source.loop = false;
    source.play();
    AudioSource& other = Object::create("other").add<AudioSource>();
    other.play_one_shot(Audio::clip("music/long"));
    SDL_Delay(300);
    EXPECT_EQ(Mix_Playing(-1), 2);
    source.stop();
    other.stop();

    const AudioClip mono = Audio::clip("sounds/mono");
    EXPECT_NEAR(mono.length(), 1.2f, 0.05f);
    other.play_one_shot(mono);
    EXPECT_TRUE(heard_within(1));
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Audio_, AMissingClipLogsOnceAndPlaysNothing) {
    Audio::start();
    EXPECT_FALSE(Audio::clip("sounds/nothing"));
    source.clip = Audio::clip("sounds/nothing");
    source.play();
    source.play_one_shot(source.clip);
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(std::count_if(logged().begin(), logged().end(),
                            [](const std::string& line) { return line.find("sounds/nothing") != std::string::npos; }),
              1);
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Audio_, WithoutASoundDeviceTheGameRunsSilent) {
    const char* before = getenv("SDL_AUDIODRIVER");
    const std::string driver = before ? before : "dummy";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    EXPECT_FALSE(Audio::start());
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_THAT(logged(), Contains(HasSubstr("runs silent")));

    source.clip = Audio::clip("music/theme");
    ASSERT_TRUE(source.clip);
    source.loop = true;
    source.play();
    run(0.5f);
    EXPECT_TRUE(source.is_playing());
    source.loop = false;
    source.play();
    source.play_one_shot(Audio::clip("sounds/beep"));
    EXPECT_FALSE(source.is_playing());  // nothing decoded, so a single play is over at once
}

}  // namespace
}  // namespace gb
