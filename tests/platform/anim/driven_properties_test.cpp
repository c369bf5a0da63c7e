// Tweens and clips driving the engine's own components: what a fade, a colour, a fill, a zoom and a picture swap
// reach on renderers, interface elements, groups and cameras.

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace gb {
namespace {

// Eight steps make exactly one second, the length of the tweens below, so n steps stand for n
// eighths of the way.
constexpr float kStep = 0.125f;

struct DrivenProperties : EngineFixture {
    void steps(int n) {
        for (int i = 0; i < n; ++i) frame(kStep);
    }
    // Linear progress equals the share of time passed, which lets the midway values be worked out
    // by hand.
    static TweenOptions linear() { return {.ease = Ease::Linear}; }
};

TEST_F(DrivenProperties, FadePrefersTheGroupAndElseFadesTheColour) {
    Object& popup = Object::create("popup");
    auto& group = popup.add<CanvasGroup>();
    auto& backdrop = popup.add<Image>();
    // Red at full alpha, so that a fade reaching the image as well as the group would show in its
    // alpha.
    backdrop.set_color(Color{1, 0, 0, 1});
    Object& icon = Object::create("icon");
    auto& picture = icon.add<Image>();
    picture.set_color(Color{0, 1, 0, 0.5f});

    tween::fade(popup, 0, 1, linear());
    tween::fade(icon, 1, 1, linear());
    steps(2);
    // A quarter of the way from 1 to 0. The icon has no group, so its image goes from 0.5 towards
    // 1 and stands at 0.5 + 0.25 * 0.5 = 0.625.
    EXPECT_FLOAT_EQ(group.alpha(), 0.75f);
    EXPECT_FLOAT_EQ(picture.color().a, 0.625f);
    steps(6);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_EQ(backdrop.color(), (Color{1, 0, 0, 1}));  // the group faded, not the image under it
    EXPECT_EQ(picture.color(), (Color{0, 1, 0, 1}));   // only the alpha moved
}

TEST_F(DrivenProperties, ColourFillAndZoomReachTheirComponents) {
    Object& ship = Object::create("ship");
    auto& hull = ship.add<SpriteRenderer>();
    Object& bar = Object::create("bar");
    auto& meter = bar.add<Image>();
    meter.type = Image::Type::Filled;
    meter.set_fill_amount(0);
    Object& eye = Object::create("eye");
    auto& camera = eye.add<Camera>();

    tween::color(ship, Color{0, 0, 1, 1}, 1, linear());
    tween::fill(bar, 1, 1, linear());
    tween::ortho_size(eye, 3.2f, 1, linear());
    steps(4);
    // Halfway from the renderer's starting white to blue: red and green drop to 0.5 while blue and
    // alpha stay at 1.
    EXPECT_EQ(hull.color(), (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_FLOAT_EQ(meter.fill_amount(), 0.5f);
    // Midway between the camera's starting size of 6.4 and 3.2.
    EXPECT_FLOAT_EQ(camera.ortho_size(), 4.8f);
    // The half-filled meter draws over half its width; the zoomed camera shows more pixels a unit.
    GraphicMesh mesh;
    meter.populate(mesh);
    // Starts far to the left of any real vertex, so a mesh with no vertices fails the check
    // instead of passing with 0.
    float right = -1e9f;
    for (const Vertex& v : mesh.vertices) right = std::max(right, v.position.x);
    // The meter's rectangle is centred on x = 0 and fills from the left, so half full ends in the
    // middle.
    EXPECT_FLOAT_EQ(right, 0);
    // The size is half the visible height: 4.8 gives 9.6 units over 1280 pixels, about 133 pixels
    // a unit.
    EXPECT_FLOAT_EQ(camera.view({720, 1280}).pixels_per_unit, 1280 / 9.6f);
    steps(4);
    EXPECT_FLOAT_EQ(camera.size, 3.2f);
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(DrivenProperties, ClipsSwapThePicturesOfSpritesAndImages) {
    // The two sprites are told apart by which object is held, so the checks below compare against
    // these same references.
    SpriteRef closed = std::make_shared<Sprite>(Sprite{.name = "door/closed"});
    SpriteRef open = std::make_shared<Sprite>(Sprite{.name = "door/open"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "opening";
    clip->length = 0.5f;
    // Pictures cannot be blended: each key holds until the next. The empty path lets one clip
    // serve both doors, whichever component shows the picture.
    clip->pictures("", {{0, closed}, {0.25f, open}});
    auto graph = std::make_shared<AnimatorController>();
    graph->add_state("Opening", clip);

    Object& world_door = Object::create("world door");
    auto& sprite = world_door.add<SpriteRenderer>(closed);
    // Both animators share one graph, yet each drives its own object.
    world_door.add<Animator>().set_controller(graph);
    Object& menu_door = Object::create("menu door");
    auto& image = menu_door.add<Image>();
    image.sprite = closed;
    menu_door.add<Animator>().set_controller(graph);

    // 0.375 s is past the key at 0.25 s and still inside the 0.5 s clip.
    steps(3);
    EXPECT_EQ(sprite.picture(), open);
    EXPECT_EQ(image.picture(), open);
}

}  // namespace
}  // namespace gb
