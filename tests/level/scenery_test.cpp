#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "level/legacy/shown_effects.h"
#include "level/scenery/background_change.h"
#include "level/scenery/background_scaler.h"
#include "level/scenery/camera_x.h"
#include "level/scenery/whale.h"
#include "level/scenery/world_anchor.h"
#include "level/views/scenery_view.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

TEST(LevelScenery, TheBackgroundFitsTheCameraAspect) {
    struct Case {
        float aspect, x, y, lift;
    };
    for (Case c : {Case{0.75f, 1.3f, 1, 0},
                   {0.7f, 1.2f, 1, 0},
                   {0.5625f, 1.05f, 1.05f, 0.01f},
                   {0.54f, 1.05f, 1.08f, 0.1f},
                   {0.5f, 1.05f, 1.1f, 0.15f},
                   {0.47f, 1.05f, 1.15f, 0.2f},
                   {0.45f, 1.05f, 1.2f, 0.2f}}) {
        const BackgroundScaler::Fit fit = BackgroundScaler::FitFor(c.aspect);
        EXPECT_FLOAT_EQ(fit.scaleX, c.x) << c.aspect;
        EXPECT_FLOAT_EQ(fit.scaleY, c.y) << c.aspect;
        EXPECT_FLOAT_EQ(fit.posY, c.lift) << c.aspect;
    }
}

TEST(LevelScenery, TallScreensWidenTheCameraFrom18AndTakeTheTallBarFrom2) {
    EXPECT_FLOAT_EQ(CameraX::OrthoSizeFor(2.0f), 7.3f);
    EXPECT_FLOAT_EQ(CameraX::OrthoSizeFor(1.9f), 7.0f);
    EXPECT_EQ(CameraX::OrthoSizeFor(16.0f / 9), 0);  // 16:9 keeps the scene's own size
    // 9:21 would show 3.56 of the board's 3.6 half-width: the walls stay at the screen's edges.
    EXPECT_FLOAT_EQ(CameraX::OrthoSizeFor(21.0f / 9) / (21.0f / 9), CameraX::kBoardHalfWidth);
}

// A label kept inside a 720 x 1280 canvas: it slides in as far as its own size, and leaves with a point far out.
TEST(LevelScenery, AnAnchoredLabelKeepsInsideTheScreenWhileItsPointIsNear) {
    const glm::vec2 canvas{720, 1280}, plate{230, 74};
    const struct {
        glm::vec2 at;
        glm::vec2 keep;
        glm::vec2 shift;
    } cases[] = {
        {{0, 0}, plate, {0, 0}},          // well inside
        {{-376, 0}, plate, {131, 0}},     // the point just past the left edge: the plate reads whole
        {{300, -620}, plate, {-55, 17}},  // over the right and the bottom edge at once
        {{-700, 0}, plate, {230, 0}},     // far out: it moves no more than its width
        {{400, 0}, {0, 74}, {0, 0}},      // nothing kept across
        {{0, 0}, {800, 74}, {0, 0}},      // wider than the screen: left as it is
    };
    for (const auto& c : cases) {
        const glm::vec2 shift = WorldAnchor::ShiftInside(c.at, c.keep, canvas);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-3) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-3) << c.at.x << "," << c.at.y;
    }
}

TEST(LevelScenery, TheFloorAndBackgroundFollowTheFloorNumberAndTheFirstLevelsTable) {
    BackgroundScaler floor;
    floor.lstDefaultMap = {{3, 4}, {3, 6}};
    EXPECT_EQ(floor.FloorIndex(3, 0), 6);  // the last entry of the level
    EXPECT_EQ(floor.FloorIndex(4, 5), 0);
    EXPECT_EQ(floor.FloorIndex(11, 0), -1);  // the scene's own floor
    EXPECT_EQ(floor.FloorIndex(11, 2), 1);

    BackgroundChange sky;
    sky.lstBackgroundIndex = {{{0}}, {{0}}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sky.BackgroundIndexFor(25, 1), -1);  // one entry never changes it
    EXPECT_EQ(sky.BackgroundIndexFor(25, 5), -1);                               // no such floor number
    sky.lstDefaultBackground = {{2, 3}};
    EXPECT_EQ(sky.BackgroundIndexFor(2, 1), 3);
}

TEST(LevelScenery, TheWhaleSurfacesAsideEveryThousandFramesAndHomeEveryThree) {
    glm::vec3 at{-1};
    EXPECT_FALSE(backscenescript::SurfaceAt(1500, at));
    ASSERT_TRUE(backscenescript::SurfaceAt(2000, at));
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 0.385f);
    ASSERT_TRUE(backscenescript::SurfaceAt(3000, at));
    EXPECT_FLOAT_EQ(at.x, 0);
}

TEST(LevelScenery, WorldsTakeTheirThemesAndPicturesByTensOfLevels) {
    EXPECT_EQ(world_theme(1), "beach");
    EXPECT_EQ(world_theme(10), "beach");
    EXPECT_EQ(world_theme(11), "reef");
    EXPECT_EQ(world_theme(101), "beach");
    EXPECT_EQ(chagelevelgb::PictureName(10), "1");
    EXPECT_EQ(chagelevelgb::PictureName(11), "2");
}

struct LevelSceneryScene : EngineFixture {};

// The whale breaks the surface of every world's sea but the reef's, which lies under water.
TEST_F(LevelSceneryScene, TheWhaleSurfacesInEveryWorldButTheUnderwaterOne) {
    const int played = VariableSystem::levelCurrent;
    for (auto [level, whale] : {std::pair{5, true}, {15, false}, {35, true}}) {
        Loop::shut_down();
        VariableSystem::levelCurrent = level;
        Object& camera = Object::create("Camera");
        build_level_scenery(camera);
        EXPECT_EQ(static_cast<bool>(Object::find("Whale")), whale) << level;
    }
    VariableSystem::levelCurrent = played;
}

TEST_F(LevelSceneryScene, TheSeaSplashesWhenTheWhaleComesUp) {
    const int played = VariableSystem::levelCurrent;
    VariableSystem::levelCurrent = 5;
    Object& camera = Object::create("Camera");
    build_level_scenery(camera);
    Ref<Object> whale = Object::find("Whale");
    Ref<Object> splash = Object::find("Splash");
    ASSERT_TRUE(whale && splash);
    frame();
    EXPECT_FALSE(splash->get<ParticleEffect>()->is_alive());
    whale->get<SkeletonAnimation>()->skeleton().set_animation(0, "anim_whale", false);
    run(1.0f);  // past the moment it breaks the surface
    EXPECT_TRUE(splash->get<ParticleEffect>()->is_alive());
    VariableSystem::levelCurrent = played;
}

}  // namespace
}  // namespace gb
