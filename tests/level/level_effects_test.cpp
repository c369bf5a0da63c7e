/*
 * Checks which posted notifications start and stop the particle effects of a level. Tests put a
 * real particle effect and the component under test on one object, post names through
 * Notifications, run frames where time has to pass, and read back whether the effect plays and how
 * many particles live. A posted name acts at once, without a frame in between. The sound switch is
 * a static field shared with other tests.
 */
#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "level/effects/base_particle.h"
#include "level/effects/particle_systems.h"
#include "level/legacy/particle_extras.h"
#include "level/views/level_effects_view.h"
#include "platform/anim/particle_effect.h"
#include "platform/audio/audio_source.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// Effects with a real particle system each, as the level scene carries them.
struct LevelEffects : EngineFixture {
    // The frame lets the component start before a test uses it. The particle effect would play on
    // its own, so the component is what leaves it stopped until it is told to play.
    template <class T>
    T& effect(const char* name) {
        Object& made = Object::create(name);
        made.add<ParticleEffect>("pop");  // plays on its own when enabled
        T& component = made.add<T>();
        frame();
        return component;
    }
    static bool playing(const ParticleSet& set) { return set.isPlaying(false); }
};

TEST_F(LevelEffects, StopAllEndsTheNamedEffectsButNotTheGlowOrTheBottom) {
    auto& red = effect<Particle_Red>("red");
    auto& yellow = effect<Particle_Yellow>("yellow");
    auto& glow = effect<ParticleSystems>("glow");
    auto& bottom = effect<ParticleControl>("bottom");
    EXPECT_FALSE(playing(red));  // starts stopped and clear
    EXPECT_FALSE(playing(glow));

    Notifications::post("Play_red");
    Notifications::post("Play_yellow");
    Notifications::post("play");
    bottom.play_bottom_effect();
    // Time must pass for particles to appear; otherwise the count of 0 after stopAll would prove
    // nothing.
    run(0.1f);
    EXPECT_TRUE(playing(red));
    EXPECT_TRUE(playing(yellow));
    EXPECT_GT(red.getParticleCount(), 0);

    Notifications::post("stopAll");
    EXPECT_FALSE(playing(red));
    EXPECT_FALSE(playing(yellow));
    EXPECT_EQ(red.getParticleCount(), 0);
    EXPECT_TRUE(playing(glow));
    EXPECT_TRUE(bottom.particleSystem->emitting());

    Notifications::post("stop_bottom_effect");
    EXPECT_FALSE(bottom.particleSystem->emitting());
}

TEST_F(LevelEffects, GreenEndsOnlyThroughStopAll) {
    auto& green = effect<Particle_Green>("green");
    Notifications::post("Play_green");
    // This follows the pattern of the other names yet changes nothing, so whoever starts green has
    // to end it with stopAll.
    Notifications::post("Stop_green");
    EXPECT_TRUE(playing(green));
    Notifications::post("stopAll");
    EXPECT_FALSE(playing(green));
}

TEST_F(LevelEffects, AShowEffectPlaysOnItsNameAndIgnoresAStopNameItHasNoOperationFor) {
    Object& made = Object::create("show");
    made.add<ParticleEffect>("pop");
    auto& show = made.add<ParticleShow>();
    // The object is built by hand because effect() runs a frame before it returns, and the names
    // are to be in place by then.
    show.strPlay = "Play_Booster3";
    show.strStop = "Stop_Booster3";
    frame();
    Notifications::post("Play_Booster2");
    EXPECT_FALSE(playing(show));
    Notifications::post("Play_Booster3");
    EXPECT_TRUE(playing(show));
    Notifications::post("Stop_Booster3");
    EXPECT_TRUE(playing(show));
}

TEST_F(LevelEffects, TheDragonSoundStopsOnlyWhileSoundIsOn) {
    Object& made = Object::create("dragon");
    made.add<ParticleEffect>("pop");
    auto& sound = made.add<AudioSource>();
    auto& dragon = made.add<Particle_dragon>();
    dragon.audio = sound;
    frame();
    VariableSystem::isSound = true;
    Notifications::post("Play_dragon");
    EXPECT_TRUE(playing(dragon));
    // Sound goes off between play and stop, so the checks below show that the particles are still
    // ended and cleared without it.
    VariableSystem::isSound = false;
    Notifications::post("Stop_dragon");
    EXPECT_FALSE(playing(dragon));
    EXPECT_EQ(dragon.getParticleCount(), 0);
    // Static, so it is put back for the tests that follow.
    VariableSystem::isSound = true;
}

// The loaded bubble's item effects go on until the next bubble is loaded, not just for their first burst.
TEST_F(LevelEffects, TheItemEffectsAtTheCannonLastUntilStopAll) {
    Object& cannon = Object::create("boxCatapult");
    build_level_effects(cannon);
    frame();
    for (const char* name : {"Play_red", "Play_blue", "Play_yellow"}) Notifications::post(name);
    run(2);
    for (const char* name : {"Particle_Red", "Particle_Blue", "Particle_Yellow"}) {
        Ref<Object> made = Object::find(name);
        // A fatal check, since the next line dereferences the object.
        ASSERT_TRUE(made) << name;
        EXPECT_GT(made->get<ParticleEffect>()->particle_count(), 0u) << name;
    }
    Notifications::post("stopAll");
    EXPECT_EQ(Object::find("Particle_Blue")->get<ParticleEffect>()->particle_count(), 0u);
}

TEST_F(LevelEffects, PlayKeepsThePlaybackSpeedThatWasSetAndResumesAPause) {
    auto& all = effect<ParticleAll>("all");
    all.setPlaybackSpeed(0.5f);
    all.play();
    // A play that put the speed back to a default would show here, and again after the pause.
    EXPECT_FLOAT_EQ(all.particleSystems.front()->speed, 0.5f);
    all.pause();
    EXPECT_FALSE(playing(all));
    all.play();
    EXPECT_FLOAT_EQ(all.particleSystems.front()->speed, 0.5f);
    EXPECT_TRUE(playing(all));
}

TEST_F(LevelEffects, TheDeadEventRepeatsWhileNothingLivesAndOnlyWhenHeard) {
    auto& all = effect<ParticleAll>("all");
    all.stop();
    int dead = 0;
    // No one listens during this frame, so it is not counted: the two frames after the listener is
    // added give exactly 2.
    frame();
    all.onParticleSystemsDeadEvent.push_back([&dead] { ++dead; });
    frame();
    frame();
    EXPECT_EQ(dead, 2);
    all.play();
    frame();
    EXPECT_EQ(dead, 2);
}

}  // namespace
}  // namespace gb
