// The audio hub as the game builds it: what it asks of the mixer (which clip, which volume, how fast a slide),
// judged on the sources, since a test has no sound card to listen to.

#include "ui/audio/sound_base.h"

#include <set>

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "platform/audio/audio.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "ui/audio/views/sound_base_view.h"
#include "ui/kit/sounds.h"

namespace gb {
namespace {

// Builds the hub once, takes it through a menu scene and a level scene, and reads clips, volumes
// and playing states off its sources. The fixture's references to the music and the ambience stay
// good over scene loads because the hub itself lives on. The sound and music switches are global,
// so they are turned on before a test and again after it. The last test stands apart from the
// fixture: it opens a mixer device and counts busy channels.
struct Hub : EngineFixture {
    Hub() {
        VariableSystem::isSound = VariableSystem::isMusic = true;
        Scenes::add("menuNew", [](Scene&) {});
        Scenes::add("gameNew", [](Scene&) {});
        load("menuNew");
    }
    ~Hub() override { VariableSystem::isSound = VariableSystem::isMusic = true; }

    void load(const char* scene) {
        Scenes::load(scene);
        frame();
    }
    // Picks out the logged lines that mention audio; an empty result means that building the hub
    // logged nothing of the kind.
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const auto& line : logged())
            if (line.find("audio") != std::string::npos) found.push_back(line);
        return found;
    }
    // The order of these three matters, as music and sea are reached through hub. They are set
    // before the constructor's body runs, so the hub already stands when menuNew loads.
    SoundBase& hub = add_sound_base();
    AudioSource& music = hub.musicAudioSource();
    AudioSource& sea = *hub.objContainer->child(0).get<AudioSource>();
};

// Being a set, it drops repeated names: a list of three clips with one of them twice gives 2 and
// fails the size check.
std::set<std::string> names(const std::vector<AudioClip>& clips) {
    std::set<std::string> found;
    for (const AudioClip& clip : clips) found.insert(clip.name());
    return found;
}

TEST_F(Hub, EveryNamedClipAndListIsBakedContent) {
    EXPECT_THAT(warnings(), ::testing::IsEmpty());
    EXPECT_TRUE(hub.click_ok && hub.rebornSound && hub.holo_emty && hub.VS2);
    const std::pair<const std::vector<AudioClip>*, size_t> lists[] = {
        {&hub.audiomenu, 2}, {&hub.audioInGame, 3}, {&hub.audioWins, 2}, {&hub.soundItem, 4},    {&hub.combo, 4},
        {&hub.popup, 3},     {&hub.pushBall, 3},    {&hub.Chatsound, 4}, {&hub.clipscharSad, 2},
    };
    for (const auto& [list, size] : lists) {
        EXPECT_EQ(names(*list).size(), size);
        for (const AudioClip& clip : *list) EXPECT_TRUE(clip);
    }
    // Other tests tell menu music from level music by the list its clip's name is in, so the two
    // lists may not share a name.
    for (const std::string& menu : names(hub.audiomenu)) EXPECT_FALSE(names(hub.audioInGame).contains(menu));
    EXPECT_TRUE(sea.clip);
    EXPECT_TRUE(hub.audioLuckyWheel->clip);
}

TEST_F(Hub, OneHubLivesAcrossScenes) {
    Object& second = Object::create("Another hub");
    second.add<SoundBase>();
    EXPECT_EQ(SoundBase::Instance.get(), &hub);
    // The load also runs a frame, after which the extra hub's whole object is gone, not just its
    // component.
    load("gameNew");
    EXPECT_EQ(SoundBase::Instance.get(), &hub);
    EXPECT_FALSE(Object::find("Another hub"));
    EXPECT_EQ(&add_sound_base(), &hub);
}

TEST_F(Hub, EffectsCutEachOtherAndHonourTheSwitch) {
    hub.PlaySound(hub.win_pop);
    hub.PlaySoundClick();
    EXPECT_EQ(hub.audioSound->clip, hub.click_ok);
    VariableSystem::isSound = false;
    // With sound off the request does not even change the clip, so the source still holds the
    // click from before.
    hub.PlaySound(hub.Error);
    EXPECT_EQ(hub.audioSound->clip, hub.click_ok);
}

TEST_F(Hub, MenuMusicAndItsSwitchChangeVolumesOnly) {
    hub.playmusicmenu();
    // The test accepts either menu track, so it doesn't depend on which one is chosen.
    EXPECT_TRUE(names(hub.audiomenu).contains(music.clip.name()));
    EXPECT_TRUE(music.is_playing() && music.loop);
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
    EXPECT_TRUE(sea.is_playing());
    EXPECT_FLOAT_EQ(sea.volume(), 1);
    EXPECT_FALSE(hub.CheckAudio());

    // Stopping only takes the volumes to 0. The track plays on unheard, which lets Replaymusic
    // bring it back by volume alone.
    hub.stopmusic();
    EXPECT_FLOAT_EQ(music.volume(), 0);
    EXPECT_FLOAT_EQ(sea.volume(), 0);
    EXPECT_TRUE(music.is_playing());
    hub.Replaymusic();
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
    EXPECT_FLOAT_EQ(sea.volume(), 1);

    // Switched off, no track starts; switched on again, the volume comes back without a new track.
    VariableSystem::isMusic = false;
    hub.stopmusic();
    const AudioClip before = music.clip;
    hub.playmusicmenu();
    hub.PlayMusicInGame();
    // Time for a slide to show itself, had PlayMusicInGame started one in spite of the switch.
    run(0.2f);
    EXPECT_EQ(music.clip, before);
    EXPECT_FLOAT_EQ(music.volume(), 0);
    VariableSystem::isMusic = true;
    hub.Replaymusic();
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
}

TEST_F(Hub, LevelMusicSlidesInAndLeavesTheAmbienceAlone) {
    hub.playmusicmenu();
    load("gameNew");
    // Starting from silence makes the slide visible: part of the way up after 0.05 s, at 0.5 after
    // 0.25 s in all.
    music.set_volume(0);
    hub.PlayMusicInGame();
    EXPECT_FLOAT_EQ(sea.volume(), 0);
    run(0.05f);
    EXPECT_GT(music.volume(), 0);
    EXPECT_LT(music.volume(), 0.5f);
    run(0.2f);
    EXPECT_NEAR(music.volume(), 0.5f, 1e-4f);
    EXPECT_TRUE(hub.CheckAudio());
    EXPECT_TRUE(names(hub.audioInGame).contains(music.clip.name()));

    // 0.3 is neither silence nor full volume, so a change in either direction would show.
    sea.set_volume(0.3f);
    hub.stopmusic();  // in a level the ambience keeps its volume
    EXPECT_FLOAT_EQ(sea.volume(), 0.3f);

    // From full volume the slide falls to just under its target.
    music.set_volume(1);
    hub.PlayMusicChange(0.5f, hub.audioInGame[0]);
    // The falling slide may stop a little below 0.5 but not above it, hence the loose nearness
    // check paired with a strict upper bound.
    run(0.3f);
    EXPECT_NEAR(music.volume(), 0.5f, 0.1f);
    EXPECT_LE(music.volume(), 0.5f);
}

TEST_F(Hub, TheWheelRunsOnSilentlyAfterItCloses) {
    hub.playmusicmenu();
    hub.PlayMusicLuckyWheel();
    EXPECT_FLOAT_EQ(hub.audioLuckyWheel->volume(), 0.5f);
    EXPECT_FLOAT_EQ(music.volume(), 0);
    // Closing the wheel gives the music its volume back in the same call, with no frame in
    // between.
    hub.TurnOffMusicLuckyWheel();
    EXPECT_TRUE(hub.audioLuckyWheel->is_playing());
    EXPECT_FLOAT_EQ(hub.audioLuckyWheel->volume(), 0);
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
}

// With a (dummy) device, the kit's sounds overlap on the hub, and only while sound is on.
TEST(HubDevice, KitSoundsGoThroughTheHub) {
    Loop::shut_down();
    // Must come before Audio::start, since SDL reads the variable when it opens audio. The final 0
    // keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(Audio::start());
    add_sound_base();
    // Channel -1 asks for the number of all playing channels, so the checks count from whatever
    // was busy before.
    const int before = Mix_Playing(-1);
    kit::play_sound("sounds/click_ok");
    kit::play_sound("sounds/form_open");
    // Two more channels means the second sound did not cut off the first, unlike two effects
    // through the hub's own PlaySound.
    EXPECT_EQ(Mix_Playing(-1), before + 2);
    VariableSystem::isSound = false;
    kit::play_sound("sounds/click_ok");
    EXPECT_EQ(Mix_Playing(-1), before + 2);
    VariableSystem::isSound = true;
    Loop::shut_down();
    Audio::shut_down();
}

}  // namespace
}  // namespace gb
