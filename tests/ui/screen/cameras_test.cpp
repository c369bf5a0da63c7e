// Cameras kept inside an area: the limits a caller clamps with, a following camera, and a background that covers
// the view.

#include <gtest/gtest.h>

#include "platform/app/headless_app.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "ui/screen/camera_bounds_2d.h"
#include "ui/screen/legacy/camera_controller.h"
#include "ui/screen/legacy/scale_background.h"

namespace gb {
namespace {

// The app is declared before the eye and camera, so it is built first and both come up on a 720 by
// 1280 screen. A size of 5 is half the view's height: the view is 10 units high and 10 * 720 /
// 1280 = 5.625 wide, and the numbers below rest on that.
struct Cameras : EngineFixture {
    HeadlessApp app{{.size = {720, 1280}}};
    Object& eye = make_camera();
    Camera& camera = *eye.get<Camera>();

    static Object& make_camera() {
        Object& o = Object::create("Main Camera");
        o.set_tag("MainCamera");
        o.add<Camera>().size = 5;
        return o;
    }
};

TEST_F(Cameras, BoundsLeaveRoomForHalfTheViewAndInvertWhenTheAreaIsSmaller) {
    Object& area = Object::create("Area");
    area.set_position(glm::vec2(10, 0));
    auto& bounds = area.add<CameraBounds2D>();
    // The area spans -5 to 25 in x and, with its offset, -8 to 12 in y. Taking half the view off
    // each side leaves -2.1875 to 22.1875 and -3 to 7; each limit holds its low end in x and its
    // high end in y.
    bounds.scaleBound = {30, 20};
    bounds.offset = {0, 2};
    bounds.Initialize(camera);
    const float half_width = 5 * 720.0f / 1280;
    EXPECT_NEAR(bounds.maxXlimit.x, 10 - 15 + half_width, 1e-4f);
    EXPECT_NEAR(bounds.maxXlimit.y, 10 + 15 - half_width, 1e-4f);
    EXPECT_NEAR(bounds.maxYlimit.x, 2 - 10 + 5, 1e-4f);
    EXPECT_NEAR(bounds.maxYlimit.y, 2 + 10 - 5, 1e-4f);
    // An area of 2 units is narrower than the view, so the low end, 10 - 1 + 2.8125 = 11.8125,
    // passes the high end, 8.1875. A caller that clamps with these limits has to expect that
    // order.
    bounds.scaleBound = {2, 2};
    bounds.CalculateBounds();
    EXPECT_GT(bounds.maxXlimit.x, bounds.maxXlimit.y);
}

TEST_F(Cameras, FollowerMovesOnlyOutsideItsMarginAndStaysInTheBox) {
    Object& box = Object::create("Box");
    auto& area = box.add<BoxCollider>();
    area.set_size({40, 12});
    Object& hero = Object::create("Hero");
    hero.set_tag("Player");
    hero.set_position(glm::vec2(0.5f, 0));
    auto& follow = eye.add<CameraController>();
    follow.bounds = area;
    follow.margin = {1, 1};
    run(1);
    EXPECT_EQ(eye.position().x, 0);  // inside the margin
    hero.set_position(glm::vec2(6, 0));
    run(1);
    EXPECT_GT(eye.position().x, 4);
    // The hero is now far outside the box, so the camera stops where its view touches the edge: 20
    // - 2.8125 = 17.1875 in x and 6 - 5 = 1 in y.
    hero.set_position(glm::vec2(100, 100));
    run(3);
    EXPECT_NEAR(eye.position().x, 20 - 5 * 720.0f / 1280, 1e-3f);
    EXPECT_NEAR(eye.position().y, 1, 1e-3f);  // the box is 12 high, the view 10
}

TEST_F(Cameras, BackgroundCoversTheWholeView) {
    // The sprite is 2 by 4 units, at 100 pixels a unit. Its shape differs from the view's, so the
    // axes scale apart: 5.625 / 2 = 2.8125 across and 10 / 4 = 2.5 up.
    Sprites::add({.name = "test/sky", .size = {200, 400}});
    Object& sky = Object::create("Sky");
    sky.add<SpriteRenderer>(Sprites::get("test/sky"));
    auto& cover = sky.add<ScaleBackground>();
    frame();
    glm::vec2 lo, hi;
    ASSERT_TRUE(sky.get<SpriteRenderer>()->world_bounds(lo, hi));
    EXPECT_NEAR(hi.x - lo.x, 10 * 720.0f / 1280, 1e-3f);
    EXPECT_NEAR(hi.y - lo.y, 10, 1e-3f);
    EXPECT_NEAR(cover.temScale.y, 10 / 4.0f, 1e-3f);
    // The sprite was added through a static call, outside the fixture's own members, so the test
    // takes it out itself.
    Sprites::clear();
}

}  // namespace
}  // namespace gb
