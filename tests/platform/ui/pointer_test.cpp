/*
 * Runs presses, drags, wheel notches, typing and the driver's list of buttons through a simulated
 * 720 x 1280 screen. Input is fed first and takes effect in a frame, so tests that feed text, keys
 * or the wheel directly call frame() before reading results. One fixture builds buttons that share
 * a click counter; a second extends it with a long scrolling list. Expected positions follow from
 * the centre at (360, 640) with y growing downwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_fixture.h"

namespace gb {
namespace {

struct Pointer : UiFixture {
    Object& root = canvas("Canvas");
    int clicks = 0;

    // Every button made here adds to the same counter, so a test sees the number of clicks and not
    // which button took them.
    Button& button(Object& parent, const std::string& name, RectSpec spec = {.size = {200, 100}}) {
        Object& o = element(parent, name, spec);
        o.add<Image>();
        Button& b = o.add<Button>();
        b.on_click.add([this] { ++clicks; });
        return b;
    }
};

TEST_F(Pointer, ATapOnALabelClicksItsButtonOnceAndAPressThatLeavesDoesNot) {
    Button& play = button(root, "Play");
    Object& label = element(play.object(), "Label", RectSpec::stretch());
    label.add<Text>().set_text("PLAY");
    std::vector<Selectable::State> states;
    play.on_state_changed.add([&](Selectable::State s) { states.push_back(s); });

    press({360, 640});
    EXPECT_EQ(play.state(), Selectable::State::Pressed);
    EXPECT_TRUE(Input::pointer_over_interface());
    release({360, 640});
    EXPECT_EQ(clicks, 1);

    press({360, 640});
    // The button covers y 590 to 690, so the release at 1000 is outside it and must not count as a
    // click.
    move({360, 1000});  // off the button, but not a drag anything takes
    release({360, 1000});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::pointer_over_interface());
    EXPECT_THAT(states, testing::Contains(Selectable::State::Pressed));
    EXPECT_EQ(play.state(), Selectable::State::Normal);
}

TEST_F(Pointer, ButtonsThatCannotBeUsedDoNotClick) {
    Button& play = button(root, "Play");
    play.set_interactable(false);
    tap({360, 640});
    EXPECT_EQ(clicks, 0);
    // A button that cannot be used is also missing from the list the driver gets.
    EXPECT_TRUE(Interface::buttons().empty());
}

// The view is 800 high around the centre, so it shows y 240 to 1040. The content is 3000 high and
// hangs from the view's top, which leaves 2200 to scroll. The row starts 350 down, at y 590, which
// puts its middle at 640, where the tests press.
struct Scrolling : Pointer {
    ScrollView* view = nullptr;
    Button* row = nullptr;
    RectTransform* content = nullptr;

    Scrolling() {
        Object& viewport = element(root, "List", {.size = {600, 800}});
        viewport.add<Image>();
        view = &viewport.add<ScrollView>();
        Object& c = element(viewport, "Content",
                            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 3000}});
        content = c.get<RectTransform>();
        view->content = Ref<RectTransform>(content);
        row = &button(c, "Row",
                      {.anchor_min = {0.5f, 1},
                       .anchor_max = {0.5f, 1},
                       .pivot = {0.5f, 1},
                       .position = {0, -350},
                       .size = {400, 100}});
        frame();
    }
    // Grows as the content moves up, so it is the distance scrolled from the start; below zero
    // means pulled past the top.
    float offset() const { return content->anchored_position().y; }
};

TEST_F(Scrolling, APressThatTurnsIntoADragMovesTheListInsteadOfClicking) {
    press({360, 640});
    for (int y = 630; y >= 430; y -= 20) move({360, static_cast<float>(y)});
    EXPECT_TRUE(view->dragging());
    // The pointer went up 210 pixels; the first 10 are the threshold.
    EXPECT_NEAR(offset(), 200, 1);
    // Without inertia the list stays where the drag left it, so the row's new place can be
    // calculated for the tap below.
    view->inertia = false;
    release({360, 430});
    EXPECT_EQ(clicks, 0);
    // The row moved up with the list by 200, from 640 to 440. The click shows that an earlier drag
    // does not block later taps.
    tap({360, 640 - 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ReleasedWhileMovingItCoastsSlowerAndSlowerThenStops) {
    press({360, 900});
    for (int y = 880; y >= 400; y -= 40) move({360, static_cast<float>(y)});
    release({360, 400});
    const float at_release = offset();
    ASSERT_GT(view->velocity().y, 0);
    run(0.25f);
    // Distances over two equal spans are compared, so the test asks for slowing down without
    // fixing the exact rate.
    const float after_quarter = offset() - at_release;
    EXPECT_GT(after_quarter, 0);
    run(0.25f);
    const float second_quarter = offset() - at_release - after_quarter;
    EXPECT_GT(second_quarter, 0);
    EXPECT_LT(second_quarter, after_quarter);
    run(6);
    // Compared with exact zero: the speed has to be cut off in the end and not merely keep
    // shrinking.
    EXPECT_EQ(view->velocity().y, 0);
}

TEST_F(Scrolling, PulledPastTheTopItSpringsBackAndTheWheelScrollsByNotches) {
    press({360, 400});
    for (int y = 440; y <= 800; y += 40) move({360, static_cast<float>(y)});
    // Dragged 390 pixels down past the start, the list follows less and less.
    EXPECT_LT(offset(), 0);
    EXPECT_GT(offset(), -390);
    release({360, 800});
    // One second is enough for the spring to bring the list back to within half a unit of its
    // start.
    run(1);
    EXPECT_NEAR(offset(), 0, 0.5f);

    const float settled = offset();
    // The wheel acts on what is under the pointer, so the pointer is first put over the list.
    Input::feed_move(0, {360, 640});
    Input::feed_wheel(-3);  // three notches towards the player: further down the list
    frame();
    EXPECT_NEAR(offset(), settled + 3 * view->scroll_sensitivity, 1e-3f);
    // The position is 1 at the top and 0 at the bottom. Three notches make 120 of the 2200 that
    // can be scrolled, giving about 0.945.
    EXPECT_NEAR(view->normalized_position().y, 1 - 120.0f / 2200, 1e-4f);
}

TEST_F(Pointer, TypedTextGoesInAtTheCaretByWholeCharactersUpToTheLimit) {
    Object& o = element(root, "Name", {.size = {400, 80}});
    o.add<Image>();
    TextField& field = o.add<TextField>();
    Object& shown = element(o, "Text", RectSpec::stretch());
    field.text_component = Ref<Text>(shown.add<Text>());
    field.character_limit = 6;
    std::vector<std::string> changes, submitted;
    field.on_change.add([&](const std::string& s) { changes.push_back(s); });
    field.on_submit.add([&](const std::string& s) { submitted.push_back(s); });

    Input::feed_text("é");  // typed before the field has focus: ignored
    tap({360, 640});
    EXPECT_TRUE(field.focused());
    Input::feed_text("Mộc");
    frame();
    // Three characters are in the field and the limit is 6, so the cat sign, the emoji and x fit
    // while y and z are dropped. The limit counts characters, as in UTF-8 bytes the text would
    // already be too long.
    Input::feed_text("猫🐱xyz");
    frame();
    EXPECT_EQ(field.text(), "Mộc猫🐱x");
    Input::feed_key("Backspace", true);
    frame();
    Input::feed_key("Backspace", false);
    // Steps over the whole emoji, which is four bytes in UTF-8. Stopping inside it would make the
    // next insertion break the text.
    Input::feed_key("Left", true);
    frame();
    Input::feed_key("Left", false);
    Input::feed_text("ー");
    frame();
    EXPECT_EQ(field.text(), "Mộc猫ー🐱");
    EXPECT_EQ(field.text_component->text(), "Mộc猫ー🐱");
    Input::feed_key("Return", true);
    frame();
    EXPECT_FALSE(field.focused());
    EXPECT_THAT(submitted, testing::ElementsAre("Mộc猫ー🐱"));
    // One entry for each edit that altered the text. Moving the caret and submitting add none.
    EXPECT_THAT(changes, testing::ElementsAre("Mộc", "Mộc猫🐱x", "Mộc猫🐱", "Mộc猫ー🐱"));
}

TEST_F(Pointer, TheDriverSeesOnlyButtonsThatATapWouldReach) {
    Button& play = button(root, "Play");
    // The driver is given this role as the button's name, in place of the object's own name
    // "Play".
    play.role = "MenuControl/play";
    Object& label = element(play.object(), "Label", RectSpec::stretch());
    label.add<Text>().set_text("PLAY");
    // Anchored to the top left corner with an offset of (100, -100), which is (100, 100) on the
    // screen. Cover is placed at the same spot later and so takes the tap.
    Button& hidden = button(root, "Settings", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {100, -100}});
    Object& cover = element(root, "Cover", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {100, -100}});
    cover.add<Image>();
    frame();
    auto found = Interface::buttons();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "MenuControl/play");
    EXPECT_EQ(found[0].text, "PLAY");
    EXPECT_EQ(found[0].centre, glm::vec2(360, 640));
    EXPECT_EQ(found[0].size, glm::vec2(200, 100));
    EXPECT_FALSE(Interface::reaches({100, 100}, hidden));
    cover.set_active(false);
    EXPECT_TRUE(Interface::reaches({100, 100}, hidden));
    play.object().set_active(false);
    EXPECT_FALSE(Interface::reaches({360, 640}, play));
}

// A finger lands only on the screen: beyond its edge nothing covers a button, and yet none can be tapped there.
TEST_F(Pointer, TheDriverTapsButtonsOnlyOnTheScreen) {
    button(root, "Across", {.position = {380, 0}, .size = {200, 100}});   // from x 640 to 840
    button(root, "Beyond", {.position = {-500, 0}, .size = {200, 100}});  // from x -240 to -40
    frame();
    auto found = Interface::buttons();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Across");
    // Only x 640 to 720 is on the screen, and its middle is 680. The size on the next line is
    // still that of the whole button.
    EXPECT_EQ(found[0].centre, glm::vec2(680, 640)) << "the middle of its part on the screen";
    EXPECT_EQ(found[0].size, glm::vec2(200, 100));
    Object& cover = element(root, "Cover", RectSpec::stretch());
    cover.add<Image>();
    frame();
    EXPECT_TRUE(Interface::buttons().empty());
}

}  // namespace
}  // namespace gb
