/*
 * Checks the camera's conversions between screen pixels, world units and viewport fractions, and
 * the choice of the main camera. A recording device stands in for the screen, so a test can set
 * the output size and see the camera follow it. The height of the view is fixed by the camera's
 * size while its width follows the aspect.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/graphics_device.h"
#include "platform/render/recording_device.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

struct CameraTest : EngineFixture {
    // Graphics owns the device; this pointer is taken before the move and is good until the
    // destructor sets the device to null.
    RecordingDevice* device = nullptr;
    CameraTest() {
        auto made = std::make_unique<RecordingDevice>();
        device = made.get();
        Graphics::set_device(std::move(made));
    }
    ~CameraTest() override { Graphics::set_device(nullptr); }
};

void expect_near(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(CameraTest, ConvertsBetweenScreenWorldAndViewportAtEveryAspect) {
    Object& eye = Object::create("Main Camera");
    // Away from the origin, so a conversion that forgets the camera's position fails.
    eye.set_position(glm::vec2(1, 2));
    Camera& camera = eye.add<Camera>();
    const glm::ivec2 screens[] = {{720, 1280}, {1080, 1920}, {960, 1280}, {720, 1680}, {1280, 720}};
    for (glm::ivec2 screen : screens) {
        device->set_output_size(screen);
        const std::string what = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        // Half the view's width in units: 3.6 at 720x1280, but about 11.4 at 1280x720.
        const float half_w = 6.4f * screen.x / screen.y;
        EXPECT_FLOAT_EQ(camera.aspect(), float(screen.x) / screen.y) << what;
        // Screen y runs down while world y runs up: at 720x1280 pixel (0, 0) is world (-2.6, 8.4).
        expect_near(camera.screen_to_world({0, 0}), {1 - half_w, 2 + 6.4f}, what + " top left");
        expect_near(camera.screen_to_world(glm::vec2(screen)), {1 + half_w, 2 - 6.4f}, what + " bottom right");
        expect_near(camera.world_to_screen({1, 2}), glm::vec2(screen) / 2.0f, what + " centre");
        expect_near(camera.world_to_viewport({1 - half_w, 2 - 6.4f}), {0, 0}, what + " viewport bottom left");
        // The viewport runs from 0 to 1, upwards from the bottom left. 3.2 units above the centre
        // is a quarter of the 12.8 unit height, hence 0.75.
        expect_near(camera.world_to_viewport({1, 2 + 3.2f}), {0.5f, 0.75f}, what + " viewport");
        const glm::vec2 p{0.3f, -4.5f};
        expect_near(camera.viewport_to_world(camera.world_to_viewport(p)), p, what + " viewport round trip");
        expect_near(camera.screen_to_world(camera.world_to_screen(p)), p, what + " screen round trip");
    }
    // At the design size one world unit is 100 pixels.
    device->set_output_size({720, 1280});
    EXPECT_FLOAT_EQ(camera.view().pixels_per_unit, 100);
    // Size is half the view's height, so 1280 pixels now cover 6.4 units instead of 12.8.
    camera.size = 3.2f;  // as a tween of the size zooms in
    EXPECT_FLOAT_EQ(camera.view().pixels_per_unit, 200);
}

// The tagged camera is made second, so winning shows that the tag outranks age. An inactive object
// or a disabled camera does not count, and with none left the answer is null.
TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = Object::create("a").add<Camera>();
    Object& tagged = Object::create("b");
    tagged.set_tag("MainCamera");
    Camera& main = tagged.add<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    tagged.set_active(false);
    EXPECT_EQ(Camera::main(), &first);
    first.set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace gb
