/*
 * Pins down which element a pointer at the screen's centre reaches. Each test stacks images that
 * overlap there and asks for the topmost, then changes an order, a flag or a component and asks
 * again. Canvas order, sibling order, raycasters, groups and masks all take part in the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_fixture.h"

namespace gb {
namespace {

// The middle of the 720 x 1280 screen.
constexpr glm::vec2 kCentre{360, 640};

struct HitOrder : UiFixture {
    static Image& image(Object& parent, const std::string& name, RectSpec spec = {}) {
        return element(parent, name, spec).add<Image>();
    }
    // Gives a name in place of a null object, so a miss fails as a readable comparison.
    static std::string top() {
        Object* o = Interface::top_object(kCentre);
        return o ? o->name() : "none";
    }
};

TEST_F(HitOrder, LaterSiblingsAndHigherCanvasesAreOnTop) {
    Object& low = canvas("Low", 0);
    Object& high = canvas("High", 5);
    image(high, "HighPanel");
    image(low, "Back");
    image(low, "Front");
    frame();
    EXPECT_EQ(top(), "HighPanel");
    // No frame runs between this change and the next query, so the order has to be read at the
    // time of the hit test.
    high.get<Canvas>()->order = -1;
    EXPECT_EQ(top(), "Front");
    // All three images are under the point, so being covered does not remove an image from the
    // raycast, only from the top.
    EXPECT_THAT(Interface::raycast(kCentre), testing::SizeIs(3));
}

TEST_F(HitOrder, NestedCanvasWithOverrideSortingLiftsItsSubtreeWhenAddedAndDropsBackWhenRemoved) {
    Object& root = canvas("Canvas");
    // Added before Dim, which covers the whole canvas, so without a canvas of its own it lies
    // underneath.
    Object& button = element(root, "Back", {.size = {200, 200}});
    button.add<Image>();
    image(root, "Dim", RectSpec::stretch());
    frame();
    EXPECT_EQ(top(), "Dim");

    Canvas& lift = button.add<Canvas>();
    lift.override_sorting = true;
    lift.order = 12;
    // A nested canvas draws above, but takes the pointer only with a raycaster of its own.
    EXPECT_EQ(top(), "Dim");
    Raycaster& raycaster = button.add<Raycaster>();
    EXPECT_EQ(top(), "Back");
    DrawList list;
    lift.draw(list, InterfaceView::current());
    EXPECT_EQ(list.batches().size(), 1u);

    button.remove(raycaster);
    button.remove(lift);
    frame();
    // With both components gone, Back is an ordinary earlier sibling again and Dim covers it.
    EXPECT_EQ(top(), "Dim");
}

TEST_F(HitOrder, TransparentImagesBlockUnlessTheyAreNoRaycastTarget) {
    Object& root = canvas("Canvas");
    image(root, "Button");
    Image& blocker = image(root, "Blocker", RectSpec::stretch());
    // Zero alpha keeps an image from being drawn, yet it still stops the pointer; only
    // raycast_target lets it through.
    blocker.set_color(Color::clear());
    frame();
    EXPECT_EQ(top(), "Blocker");
    blocker.raycast_target = false;
    EXPECT_EQ(top(), "Button");
}

TEST_F(HitOrder, GroupsThatLetThePointerPassAndMasksHideWhatTheyCover) {
    Object& root = canvas("Canvas");
    image(root, "Under");
    Object& popup = element(root, "Popup", RectSpec::stretch());
    image(popup, "Panel");
    CanvasGroup& group = popup.add<CanvasGroup>();
    frame();
    EXPECT_EQ(top(), "Panel");
    // The flag on the popup takes the Panel below it out of the hit test too, so the pointer falls
    // through to Under.
    group.blocks_raycasts = false;
    EXPECT_EQ(top(), "Under");
    group.blocks_raycasts = true;

    // A mask at the top left clips away the part of its content that reaches the centre.
    Object& viewport =
        element(popup, "Viewport", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .pivot = {0, 1}, .size = {100, 100}});
    viewport.add<RectMask>();
    // Centred in the viewport at (50, 50), the content spans -950 to 1050 on both axes and so
    // includes the screen's centre. The mask leaves it only 0 to 100, where the last check finds
    // it.
    image(viewport, "Content", {.size = {2000, 2000}});
    EXPECT_EQ(top(), "Panel");
    EXPECT_EQ(Interface::top_object({50, 50})->name(), "Content");
}

TEST_F(HitOrder, ACanvasWithoutRaycasterIsOnlyDrawn) {
    Object& root = canvas("Canvas", 0);
    // The last argument leaves out the raycaster, so order 10 puts the art on top for drawing
    // alone.
    Object& art = canvas("Art", 10, false);
    image(root, "Button");
    image(art, "Cloud");
    frame();
    EXPECT_EQ(top(), "Button");
}

}  // namespace
}  // namespace gb
