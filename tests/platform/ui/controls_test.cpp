/*
 * Drives toggles, a slider, a dropdown, layout groups and drawing through the same pointer and
 * frame calls a running interface gets. Each test builds a small tree under one canvas, then taps
 * or runs frames and reads back state, events or draw batches. Pointer positions are in screen
 * units of a 720 x 1280 screen with y growing downwards, while element positions are offsets from
 * their anchors with y growing upwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_fixture.h"

namespace gb {
namespace {

struct Controls : UiFixture {
    Object& root = canvas("Canvas");

    // The Image gives the pointer something to hit; the control itself is added to the same
    // object.
    template <class T>
    T& control(const std::string& name, RectSpec spec = {.size = {200, 100}}) {
        Object& o = element(root, name, spec);
        o.add<Image>();
        return o.add<T>();
    }
};

TEST_F(Controls, TogglesInAGroupKeepExactlyOneOn) {
    ToggleGroup& group = root.add<ToggleGroup>();
    Toggle& sound = control<Toggle>("Sound", {.position = {-200, 0}});
    Toggle& music = control<Toggle>("Music", {.position = {200, 0}});
    Object& mark = element(music.object(), "Check");
    music.checkmark = Ref<Object>(mark);
    sound.set_group(&group);
    music.set_group(&group);
    sound.set_on(true);
    std::vector<bool> sound_changes;
    sound.on_value_changed.add([&](bool on) { sound_changes.push_back(on); });

    // The toggle sits 200 right of the centre, hence x 560. Switching Music on makes the group
    // switch Sound off.
    tap({360 + 200, 640});
    EXPECT_TRUE(music.is_on());
    EXPECT_TRUE(mark.active_self());
    EXPECT_FALSE(sound.is_on());
    tap({360 + 200, 640});  // the only one on stays on
    EXPECT_TRUE(music.is_on());
    EXPECT_EQ(group.active_toggle(), &music);
    group.allow_switch_off = true;
    tap({360 + 200, 640});
    EXPECT_FALSE(music.is_on());
    EXPECT_FALSE(mark.active_self());
    // The listener was added after set_on(true), so the only change it hears is the group
    // switching Sound off.
    EXPECT_THAT(sound_changes, testing::ElementsAre(false));
}

TEST_F(Controls, ASliderFollowsThePointerInWholeStepsAndMovesItsFill) {
    Slider& volume = control<Slider>("Volume", {.size = {400, 40}});
    Object& fill = element(volume.object(), "Fill", RectSpec::stretch());
    volume.fill = Ref<RectTransform>(*fill.get<RectTransform>());
    volume.min = 0;
    volume.max = 10;
    volume.whole_numbers = true;
    std::vector<float> values;
    volume.on_value_changed.add([&](float v) { values.push_back(v); });

    // The slider is 400 wide around x 360, so it runs from 160 to 560. A press at 260 is 100 / 400
    // of the way, which is 2.5 on a range of 10.
    press({360 - 200 + 100, 640});  // a quarter of the way: 2.5 rounds to even
    EXPECT_EQ(volume.value(), 2);
    // x 510 gives 350 / 400 x 10 = 8.75, rounded to 9, and x 550 gives 9.75, rounded to 10. The
    // release at the same spot changes nothing, so it adds no event.
    move({360 + 150, 640});
    move({360 + 190, 640});
    release({360 + 190, 640});
    EXPECT_EQ(volume.value(), 10);
    EXPECT_THAT(values, testing::ElementsAre(2, 9, 10));
    EXPECT_EQ(fill.get<RectTransform>()->anchor_max().x, 1);
    // The fill still follows a silent change: 5 of 10 makes it half of the 400 wide slider, while
    // the list of events stays at three.
    volume.set_value(5, {.notify = false});
    EXPECT_EQ(fill.get<RectTransform>()->size().x, 200);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(Controls, ADropdownOpensAboveEverythingAndATapOutsideOnlyClosesIt) {
    Dropdown& language = control<Dropdown>(
        "Language", {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -100}, .size = {300, 80}});
    Object& caption = element(language.object(), "Caption", RectSpec::stretch());
    language.caption = Ref<Text>(caption.add<Text>());
    language.options = {"English", "Português", "Español", "日本語"};
    // An index past the end is clamped to the last option, 3 of 0 to 3, and the caption follows.
    language.set_value(9);
    EXPECT_EQ(language.value(), 3);
    EXPECT_EQ(caption.get<Text>()->text(), "日本語");
    // Something drawn later, where the list will open.
    element(root, "Panel",
            {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -400}, .size = {720, 400}})
        .add<Image>();
    std::vector<int> chosen;
    language.on_value_changed.add([&](int i) { chosen.push_back(i); });

    // The dropdown hangs 100 below the top edge and is 80 high, so it covers y 60 to 140. The
    // Panel added above covers y 200 to 600 and would take the next tap, at 260, if the list did
    // not open over it.
    tap({360, 100});
    ASSERT_TRUE(language.is_open());
    // The second option, 80 below the first, which starts right under the dropdown.
    tap({360, 140 + 80 + 40});
    EXPECT_FALSE(language.is_open());
    EXPECT_THAT(chosen, testing::ElementsAre(1));
    EXPECT_EQ(caption.get<Text>()->text(), "Português");

    tap({360, 100});
    ASSERT_TRUE(language.is_open());
    // Well below the list, so the tap closes it and the chosen values stay as they were.
    tap({360, 1200});
    EXPECT_FALSE(language.is_open());
    EXPECT_THAT(chosen, testing::ElementsAre(1));
}

TEST_F(Controls, LayoutGroupsStackChildrenAndFitTheirContent) {
    // Expected values are spelled out as sums: padding, then child sizes with the spacing between
    // them. The 50 and 20 at the end of a position are half a child, since the position is that of
    // its middle.
    struct Case {
        LayoutGroup::Kind kind;
        Align align;
        glm::vec2 second;  // the second child's anchored position from the top left
        glm::vec2 fitted;
    };
    const Case cases[] = {
        {LayoutGroup::Kind::Vertical,
         Align::UpperLeft,
         {10 + 50, -(5 + 40 + 8 + 20)},
         {500, 5 + 40 + 8 + 40 + 8 + 40 + 5}},
        {LayoutGroup::Kind::Horizontal,
         Align::UpperLeft,
         {10 + 100 + 8 + 50, -(5 + 20)},
         {10 + 3 * 100 + 2 * 8 + 10, 300}},
        {LayoutGroup::Kind::Grid, Align::UpperLeft, {10 + 100 + 4 + 50, -(5 + 20)}, {500, 5 + 40 + 4 + 40 + 5}},
        {LayoutGroup::Kind::Vertical, Align::UpperCenter, {250, -(5 + 40 + 8 + 20)}, {500, 146}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Object& box = element(root, "Box", {.size = {500, 300}});
        LayoutGroup& group = box.add<LayoutGroup>();
        group.kind = c.kind;
        // Left and right get 10, top and bottom 5. In the centred case the child's middle is
        // therefore at 10 + (500 - 20) / 2 = 250.
        group.padding = {10, 10, 5, 5};
        group.spacing = 8;
        // Only the grid uses this one: its second column starts at 10 + 100 + 4, where the
        // horizontal row has 8 between children.
        group.grid_spacing = {4, 4};
        group.cell_size = {100, 40};
        group.columns = 3;
        group.child_alignment = c.align;
        // The box fits its content along the direction it stacks in and keeps its own size of 500
        // or 300 across it.
        group.fit_height = c.kind != LayoutGroup::Kind::Horizontal;
        group.fit_width = c.kind == LayoutGroup::Kind::Horizontal;
        std::vector<Object*> kids;
        kids.reserve(4);
        for (int i = 0; i < 4; ++i) kids.push_back(&element(box, "Child", {.size = {100, 40}}));
        // With the fourth child off, rows and columns measure three children, which also shows
        // that inactive ones take no room. The grid needs all four to fill a second row: 5 + 40 +
        // 4 + 40 + 5 = 94 high.
        kids[3]->set_active(c.kind == LayoutGroup::Kind::Grid);  // rows and columns of three
        frame();
        // Local y grows upwards, so the top left corner is the lowest corner raised by the height.
        const glm::vec2 top_left =
            box.get<RectTransform>()->rect().min + glm::vec2(0, box.get<RectTransform>()->size().y);
        const glm::vec2 second = glm::vec2(kids[1]->local_position()) - top_left;
        EXPECT_NEAR(second.x, c.second.x, 1e-3f);
        EXPECT_NEAR(second.y, c.second.y, 1e-3f);
        EXPECT_NEAR(box.get<RectTransform>()->size().x, c.fitted.x, 1e-3f);
        EXPECT_NEAR(box.get<RectTransform>()->size().y, c.fitted.y, 1e-3f);
        Object::destroy(box);
        frame();
    }
}

TEST_F(Controls, DrawingFadesWithGroupsClipsToMasksAndSkipsWhatIsInvisible) {
    Object& popup = element(root, "Popup", RectSpec::stretch());
    popup.add<CanvasGroup>().set_alpha(0.5f);
    Object& viewport =
        element(popup, "Viewport", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .pivot = {0, 1}, .size = {100, 50}});
    viewport.add<RectMask>();
    element(viewport, "Row").add<Image>().set_color(Color::white().with_alpha(0.8f));
    element(popup, "Gone").add<Image>().set_color(Color::clear());
    DrawList list;
    root.get<Canvas>()->draw(list, InterfaceView::current());
    auto batches = list.batches();
    // One batch is left because the fully clear image draws nothing. An ASSERT, since the checks
    // below index into the list.
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_TRUE(batches[0].clip.has_value());
    const ClipRect clip = *batches[0].clip;
    EXPECT_NEAR(clip.x, 0, 1e-3f);
    EXPECT_NEAR(clip.y, 0, 1e-3f);
    EXPECT_NEAR(clip.w, 100, 1e-3f);
    EXPECT_NEAR(clip.h, 50, 1e-3f);
    // The group's alpha multiplies the image's own: 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(batches[0].vertices[0].color.a, 0.4f);
}

}  // namespace
}  // namespace gb
