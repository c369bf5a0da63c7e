/*
 * Checks a skeleton shown as an interface element: its events, its place on screen and how it
 * treats the pointer. The fixture makes a canvas and registers the pictures, and doll() adds the
 * same two-slot skeleton to it for each test. Time is run by the fixture while drawing happens
 * only when a test asks for it, which lets events be tested apart from rendering.
 */
#include "platform/anim/skeleton_graphic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;

// A body sheet 200 x 100 pixels hanging right and down from the origin, with an additive glow and one event.
constexpr const char* kDoll = R"({
  "art": "test/doll",
  "origin": [0, 0],
  "bones": [{"name": "hip", "at": [0, 0]}],
  "slots": [{"name": "body", "bone": "hip"}, {"name": "glow", "bone": "hip", "part": "fx/glow", "additive": true}],
  "animations": {"wave": {"seconds": 1, "events": [[0.5, "wave.half"]]}}
})";

struct SkeletonGraphics : UiFixture {
    Object& root = canvas("Canvas");
    std::vector<std::string> fired;

    SkeletonGraphics() {
        // The body slot finds this by the art folder plus its own name, while the glow slot names
        // its part in full.
        Sprites::add({.name = "test/doll/body", .size = {200, 100}});
        Sprites::add({.name = "fx/glow", .size = {20, 20}});
    }
    ~SkeletonGraphics() override { Sprites::clear(); }

    // A 400 x 400 element near the top left corner.
    SkeletonGraphic& doll() {
        // Anchored to the top left corner with y counting up, so the centre is 250 in and 250
        // down. Half the size is 200, which leaves a margin of 50.
        Object& o = element(root, "Doll",
                            {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {250, -250}, .size = {400, 400}});
        return o.add<SkeletonGraphic>(SkeletonData::parse("doll", kDoll));
    }
};

// Each listener is a component, so that its subscription ends with it.
struct Listener : Component {
    // Must be set before the first event arrives, since Heard writes through it unchecked.
    std::vector<std::string>* heard = nullptr;
    void Heard(const SkeletonEvent& e) { heard->emplace_back(e.name); }
};

TEST_F(SkeletonGraphics, EventsFireWithNothingDrawnAndOnceForADoubleSubscription) {
    SkeletonGraphic& graphic = doll();
    auto& listener = graphic.object().add<Listener>();
    listener.heard = &fired;
    graphic.skeleton().subscribe(listener, &Listener::Heard);
    // Subscribing the same method of the same listener again must add nothing, or the event would
    // be heard twice.
    graphic.skeleton().subscribe(listener, &Listener::Heard);
    graphic.skeleton().set_animation(0, "wave", true);
    // Invisible through its group and never drawn: no renderer runs in this fixture.
    graphic.object().add<CanvasGroup>().set_alpha(0);
    // The event sits at 0.5 s of a 1 s loop, so it is passed once by 1.25 s and next at 1.5 s.
    run(1.25f);
    EXPECT_THAT(fired, ElementsAre("wave.half"));
    graphic.set_enabled(false);
    // This would carry the animation past 1.5 s, so silence shows that a disabled graphic stands
    // still.
    run(1);
    EXPECT_THAT(fired, ElementsAre("wave.half"));
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(SkeletonGraphics, PoseLandsInsideItsRectAtItsPivotOnTallAndWideScreens) {
    SkeletonGraphic& graphic = doll();
    std::vector<SkeletonQuad> quads;
    // No animation is set, so the pose never changes and these quads serve for both screen sizes.
    graphic.skeleton().build_mesh(quads);
    ASSERT_EQ(quads.size(), 2u);
    for (glm::vec2 size : {glm::vec2{720, 1280}, glm::vec2{1280, 720}}) {
        SCOPED_TRACE(size.x);
        screen(size);
        // Lets the layout take up the new screen size before anything is measured.
        frame();
        const View view = InterfaceView::current();
        const float pixels = root.get<Canvas>()->scale_factor(size);  // screen pixels a canvas unit
        const Rect rect = screen_rect(graphic.object());
        DrawList list;
        root.get<Canvas>()->draw(list, view);
        auto batches = list.batches();
        // The glow adds its light while the body covers, so they cannot share a batch; the body is
        // drawn first.
        ASSERT_EQ(batches.size(), 2u);
        EXPECT_EQ(batches[0].blend, Blend::Alpha);
        EXPECT_EQ(batches[1].blend, Blend::Additive);
        // The body's corners: from the pivot, 100 canvas units a skeleton unit, y turned down.
        for (int k = 0; k < 4; ++k) {
            // Skeletons count y up and the screen down, hence the -1.
            const glm::vec2 expected = rect.center() + glm::vec2(1, -1) * quads[0].corners[k] * 100.0f * pixels;
            EXPECT_NEAR(batches[0].vertices[k].position.x, expected.x, 0.01f);
            EXPECT_NEAR(batches[0].vertices[k].position.y, expected.y, 0.01f);
        }
        for (const DrawBatch& batch : batches)
            for (const Vertex& v : batch.vertices) EXPECT_TRUE(rect.contains(v.position));
    }
}

TEST_F(SkeletonGraphics, PointerPassesThroughUnlessItsRaycastTargetIsOn) {
    int clicks = 0;
    // Covers the whole canvas and is made before the doll, so the doll lies on top of it.
    Object& behind = element(root, "Behind", RectSpec::stretch());
    behind.add<Image>();
    behind.add<Button>().on_click.add([&] { ++clicks; });
    SkeletonGraphic& graphic = doll();
    const glm::vec2 on_doll = screen_rect(graphic.object()).center();
    tap(on_doll);
    // The doll is in front here, yet the button gets the tap because the graphic takes no pointer
    // by default.
    EXPECT_EQ(clicks, 1);
    graphic.raycast_target = true;
    tap(on_doll);
    // Still 1: the doll now takes the tap itself, and nothing reaches the button.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gb
