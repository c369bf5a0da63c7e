/*
 * Plays small effects, written as JSON in each test, in fixed steps and checks counts, movement,
 * repeatability and error messages. The effect() helper parses the text and puts it on a new
 * object, where it plays at once unless told otherwise. Tests then step time and either read the
 * particle count or draw into a list and measure the quads. A particle is born at the end of a
 * step and first moves in the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/particle_effect.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/system/random.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

// Exact in binary, so the moments 0.25 s and 0.5 s at which emitters repeat or end fall on a step.
constexpr float kStep = 0.125f;

struct Particles : EngineFixture {
    Particles() { Sprites::add({.name = "fx/spark", .size = {20, 10}}); }
    ~Particles() override { Sprites::clear(); }

    // Each call makes its own object, so several effects can run side by side in one test.
    ParticleEffect& effect(const char* json, ParticleOptions options = {}) {
        auto data = EffectData::parse("test", json);
        EXPECT_TRUE(data);
        return Object::create("effect").add<ParticleEffect>(data, options);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) frame(kStep);
    }
    // Wide enough to hold the particles drawn here.
    static View screen() {
        View v;
        v.world_min = {-100, -100};
        v.world_max = {100, 100};
        return v;
    }
};

TEST_F(Particles, BurstComesOutOnceAndEachParticleLivesItsLife) {
    // A pair of numbers is a range from which each particle draws its own life. The checks sit on
    // either side of it: none may be gone before 0.3 s and none left after 0.5 s.
    auto& fx = effect(R"({"emitters": [{"picture": "fx/spark", "burst": 9, "life": [0.3, 0.5]}]})");
    steps(1);
    EXPECT_EQ(fx.particle_count(), 9u);
    steps(1);  // 0.25 s: all still out
    EXPECT_EQ(fx.particle_count(), 9u);
    steps(3);  // 0.625 s: all gone, but the emitter's second runs on
    EXPECT_EQ(fx.particle_count(), 0u);
    // An effect is alive while an emitter still runs or a particle is still out. With no length
    // given the emitter runs for a second, so it outlasts its particles here.
    EXPECT_TRUE(fx.is_alive());
    steps(4);
    EXPECT_FALSE(fx.is_alive());
}

TEST_F(Particles, RateLoopStopAndClear) {
    // A life of 10 s outlasts the test, so the count equals the number born.
    auto& fx = effect(R"({"emitters": [{"picture": "fx/spark", "rate": 8, "seconds": 0.5, "life": 10}]})");
    steps(8);
    EXPECT_EQ(fx.particle_count(), 4u);  // 8 a second for half a second
    EXPECT_FALSE(fx.emitting());

    auto& looping = effect(R"({"emitters": [{"picture": "fx/spark", "burst": 2, "seconds": 0.25, "loop": true,
                                            "life": 10}]})");
    steps(4);
    EXPECT_EQ(looping.particle_count(), 6u);  // a burst at 0, 0.25 and 0.5 s
    // Stopping ends new bursts but leaves the six particles to live on; clear() removes them too.
    looping.stop();
    steps(4);
    EXPECT_EQ(looping.particle_count(), 6u);
    EXPECT_TRUE(looping.is_alive());
    looping.clear();
    EXPECT_FALSE(looping.is_alive());

    // The wait must not use up the burst: it comes out in the first step after play().
    auto& waiting = effect(R"({"emitters": [{"picture": "fx/spark", "burst": 3}]})", {.play_on_enable = false});
    steps(2);
    EXPECT_EQ(waiting.particle_count(), 0u);
    waiting.play();
    steps(1);
    EXPECT_EQ(waiting.particle_count(), 3u);
}

TEST_F(Particles, ParticlesMoveByDirectionSpeedAndDragAndStayBehindUnlessAttached) {
    auto& fx = effect(R"({"emitters": [
        {"picture": "fx/spark", "burst": 1, "life": 5, "direction": 90, "speed": 100},
        {"picture": "fx/spark", "burst": 1, "life": 5, "direction": 0, "speed": 100, "drag": 50, "attached": true}]})");
    Object& o = fx.object();
    steps(1);  // born at the end of the first step
    steps(8);
    // No step follows the move, so the difference between the two particles comes only from how
    // each is placed when drawn.
    o.set_position(glm::vec2(5, 0));
    DrawList list;
    fx.draw(list, screen());
    ASSERT_EQ(list.item_count(), 2u);
    auto batches = list.batches();
    // Both emitters use the same picture, so their quads share a batch, in the order of the
    // emitters.
    ASSERT_EQ(batches.size(), 1u);
    auto center = [&](int quad) {
        glm::vec2 c(0);
        for (int k = 0; k < 4; ++k) c += batches[0].vertices[quad * 4 + k].position;
        return c / 4.0f;
    };
    // Falling 1 unit in a second, left behind by the move (this view's screen is the world itself).
    EXPECT_NEAR(center(0).x, 0, 1e-4f);
    // Direction 90 points down, and 100 pixels make one unit.
    EXPECT_NEAR(center(0).y, -1, 1e-4f);
    // Dragged to a stop within a few pixels, and carried along with the object.
    EXPECT_NEAR(center(1).x, 5.02f, 1e-4f);
}

TEST_F(Particles, SameSeedGivesTheSameEffectAndTintAndScaleApply) {
    const char* json = R"({"emitters": [{"picture": "fx/spark", "burst": 5, "speed": [50, 150], "life": 2,
                                         "colors": ["#ff0000", "#00ff00"], "tinted": true}]})";
    auto positions = [&] {
        // Seeding must come before the effect draws its random speeds and colours, or the two runs
        // would differ.
        Random::seed(7);
        auto& fx = effect(json);
        fx.set_color(Color{1, 1, 1, 0.5f});
        fx.scale = 2;
        // The first step gives birth; the second moves the particles apart by their differing
        // speeds, so equal positions mean equal random draws.
        steps(2);
        DrawList list;
        fx.draw(list, screen());
        // Removed so that the next run has no other effect alive beside it.
        Object::destroy(fx.object());
        return list.batches().at(0).vertices;
    };
    auto first = positions();
    auto second = positions();
    // Five particles with four vertices each, which also keeps the loop below from comparing
    // nothing.
    ASSERT_EQ(first.size(), 20u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_FLOAT_EQ(first[0].color.a, 0.5f);
    EXPECT_NEAR(std::abs(first[1].position.x - first[0].position.x), 0.4f, 1e-4f);  // 20 px wide, doubled
}

TEST_F(Particles, DamagedEffectFilesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* says;
    };
    for (const Case& c :
         {Case{"{}", "effects/bad.json: emitters: expected a list"},
          Case{R"({"emitters": [{"burst": 1}]})", "emitters[0].picture: missing"},
          Case{R"({"emitters": [{"picture": "a", "life": [1]}]})", "emitters[0].life: expected a number"},
          Case{R"({"emitters": [{"picture": "a", "burst": 1.5}]})", "emitters[0].burst"},
          Case{R"({"emitters": [{"picture": "a", "colors": ["blue"]}]})", "emitters[0].colors[0]"}}) {
        EXPECT_FALSE(EffectData::parse("bad", c.json));
        // Looks at the newest log line only, so each case is held to its own message.
        EXPECT_THAT(logged().back(), HasSubstr(c.says));
    }
}

}  // namespace
}  // namespace gb
