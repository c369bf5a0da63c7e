// The smaller audio players beside the hub: the firework sound and the toolkit's single-instance player.

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "ui/audio/legacy/audio_managers.h"
#include "ui/audio/legacy/effectsound.h"

namespace gb {
namespace {

// Plays two audio players on real sources and judges them by is_playing and volume. The sound
// switch and the saved preferences are shared by the whole process, so the fixture erases the
// preferences before and after a test and turns sound back on at the end. A firework is built
// switched off; a test starts it by activating its object, then runs the clock up to the burst.
struct OtherPlayers : EngineFixture {
    OtherPlayers() { Prefs::erase_all(); }
    ~OtherPlayers() override {
        VariableSystem::isSound = true;
        Prefs::erase_all();
    }
    // A firework of that name whose source loops, so that a play shows on is_playing without a device.
    AudioSource& firework(const char* name) {
        Object& made = Object::create(name);
        // Switched off before the components go on, so that the clip and the loop flag are in
        // place when a test first shows the object.
        made.set_active(false);
        AudioSource& source = made.add<AudioSource>();
        source.clip = Audio::clip("sounds/spark");
        source.loop = true;
        made.add<effectsound>();
        return source;
    }
};

TEST_F(OtherPlayers, FireworksPlayOnlyWhileSoundIsOn) {
    AudioSource& bang = firework(effectsound::kBangName);
    bang.object().set_active(true);
    EXPECT_TRUE(bang.is_playing());

    AudioSource& crackle = firework(effectsound::kCrackleName);
    crackle.object().set_active(true);
    run(1.2f);
    EXPECT_FALSE(crackle.is_playing());  // the first burst comes after a second and up to 0.7 s late
    // 1.2 + 0.6 = 1.8 s, past the latest start of 1.7 s, so the check holds whatever delay was
    // drawn.
    run(0.6f);
    EXPECT_TRUE(crackle.is_playing());

    VariableSystem::isSound = false;
    AudioSource& quiet = firework(effectsound::kCrackleName);
    quiet.object().set_active(true);
    run(3);
    EXPECT_FALSE(quiet.is_playing());
    // Hiding the object must leave no playSound call waiting on it.
    quiet.object().set_active(false);
    EXPECT_FALSE(quiet.get<effectsound>()->is_pending(&effectsound::playSound));
}

TEST_F(OtherPlayers, TheToolkitPlayerKeepsItsOwnSwitches) {
    Object& holder = Object::create("Audio");
    auto& player = holder.add<AudioManagers>();
    EXPECT_EQ(Prefs::get_int(AudioManagers::kMusicKey), 1);
    EXPECT_TRUE(player.CheckSound() && player.CheckMusic());
    player.music = holder.add<AudioSource>();
    const AudioClip theme = Audio::clip("music/menu");
    player.PlayMusic(theme);
    EXPECT_TRUE(player.music->is_playing());
    // A volume above the range ends at 1, while 0.25 goes through unchanged. A frame runs before
    // each reading.
    player.SetMusicVolumes(3);
    frame();
    EXPECT_FLOAT_EQ(player.music->volume(), 1);
    player.SetMusicVolumes(0.25f);
    frame();
    EXPECT_FLOAT_EQ(player.music->volume(), 0.25f);

    player.SetOnOffMusic(false);
    EXPECT_FALSE(player.music->is_playing());
    player.PlayMusic(theme);
    EXPECT_FALSE(player.music->is_playing());
    EXPECT_FALSE(player.CheckMusic());

    // A later player does not take the place of the first one as Instance.
    Object::create("Second").add<AudioManagers>();
    EXPECT_EQ(AudioManagers::Instance().get(), &player);
}

}  // namespace
}  // namespace gb
