// The island's camera: the zoom's limits, a glide that gives way to a newer one, and the view kept inside the
// island at the screen shapes the game supports.

#include "platform/render/camera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "island/camera/your_island_camera.h"
#include "island/views/island_world_view.h"
#include "platform/app/headless_app.h"
#include "platform/core/object.h"
#include "platform/testing/engine_fixture.h"
#include "ui/screen/camera_bounds_2d.h"

namespace gb {
namespace {

struct IslandCamera : EngineFixture {
    HeadlessApp app;
    YourIslandCamera& camera(float size = 8) {
        auto& area = Object::create("Bounds").add<CameraBounds2D>();
        area.scaleBound = kIslandWorldSize;
        Object& eye = Object::create("Main Camera");
        auto& lens = eye.add<Camera>();
        lens.size = size;
        auto& control = eye.add<YourIslandCamera>();
        control.cam = Ref<Camera>(lens);
        control.bounds = Ref<CameraBounds2D>(area);
        control.targetZoom = size;
        control.DoneZoomCam();
        return control;
    }
};

TEST_F(IslandCamera, TheZoomTargetStopsAtItsLimits) {
    auto& c = camera();
    c.Zoom(0.1f);
    EXPECT_NEAR(c.targetZoom, 7.7f, 1e-4);
    c.Zoom(10);
    EXPECT_EQ(c.targetZoom, c.zoomMin);
    c.Zoom(-10);
    EXPECT_EQ(c.targetZoom, c.zoomMax);
}

TEST_F(IslandCamera, ANewGlideStopsTheOneUnderWay) {
    auto& c = camera();
    c.MoveTarget({-6, 6, 0});
    run(0.1f);
    c.MoveTarget({5, -4, 0});
    run(3);
    const glm::vec3 at = c.cam->object().position();
    EXPECT_LE(glm::length(glm::vec2(at) - glm::vec2(5, -4)), 0.02f);
    EXPECT_FALSE(c.Gliding());
}

TEST_F(IslandCamera, TheViewStaysOnTheIslandAtEveryShape) {
    for (glm::vec2 screen : {glm::vec2(720, 960), glm::vec2(720, 1280), glm::vec2(720, 1680)}) {
        app.resize(glm::ivec2(screen));
        auto& c = camera(YourIslandCamera::kTutorialSize);
        c.Zoom(-10);  // out as far as it goes
        for (glm::vec3 far : {glm::vec3(-50, 50, 0), glm::vec3(50, -50, 0)}) {
            const glm::vec3 p = c.GetNewPosition(far);
            const float halfHeight = c.cam->size, halfWidth = c.cam->size * c.cam->aspect();
            EXPECT_LE(std::abs(p.x) + halfWidth, kIslandWorldSize.x / 2 + 1e-3f) << screen.y;
            EXPECT_LE(std::abs(p.y) + halfHeight, kIslandWorldSize.y / 2 + 1e-3f) << screen.y;
        }
        Loop::shut_down();
    }
}

}  // namespace
}  // namespace gb
