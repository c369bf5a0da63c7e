/*
 * Builds small state graphs in code, plays them on a popup object in fixed steps and checks what
 * the animator writes back to the scene. Tests set parameters, advance with steps() and then read
 * the object's scale, the current state or g_events. EndWatcher behaviours on the popup graph's
 * states write to that shared list, so it is cleared before each test and again between phases.
 * Expected values follow from the step count and the clip length.
 */
#include "platform/anim/animator.h"

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;

// An eighth of a second is exact in binary, so four steps make exactly 0.5 s and a clip's end
// falls on a step.
constexpr float kStep = 0.125f;
std::vector<std::string> g_events;

// Reports once per entry when a state has played to its end, as popups need.
struct EndWatcher : StateBehaviour {
    // Normalized time at the last update, keyed by state hash, so a step across 1 can be told from
    // time already past it.
    std::map<uint32_t, float> seen;
    void on_state_enter(Animator&, const AnimatorStateInfo& s, int) override {
        // Starting again from 0 is what lets a later entry into the same state report its end
        // anew.
        seen[s.full_path_hash] = 0;
        g_events.push_back("enter " + std::string(s.name));
    }
    void on_state_update(Animator&, const AnimatorStateInfo& s, int) override {
        float& p = seen[s.full_path_hash];
        // Needs the old value below 1 and the new one at 1 or more. With 0.75 then 1 it reports;
        // with 1 then 1.25 it stays quiet.
        if (p < 1 && s.normalized_time >= 1) g_events.push_back("end " + std::string(s.name));
        p = s.normalized_time;
    }
    void on_state_exit(Animator&, const AnimatorStateInfo& s, int) override {
        g_events.push_back("exit " + std::string(s.name));
    }
};

std::shared_ptr<AnimationClip> scale_clip(std::string name, float from, float to, float seconds, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->loop = loop;
    // The empty path keys the object that carries the animator. Only x and y are used, and both
    // get the same value.
    clip->track("", ClipProperty::Scale, {{0, {from, from, 0, 0}}, {seconds, {to, to, 0, 0}}});
    return clip;
}

// The popup graph: Show and Hide, moved between by the trigger "Play" and the bool "Is Show".
std::shared_ptr<AnimatorController> popup_graph(bool show_loops = false) {
    auto graph = std::make_shared<AnimatorController>();
    graph->add_bool("Is Show").add_trigger("Play").add_bool("Can Transition To Self");
    // Hide is added first and is the state the graph starts in and falls back to on a reset.
    graph->add_state("Hide", scale_clip("hide", 1, 0, 0.5f)).add_behaviour<EndWatcher>();
    graph->add_state("Show", scale_clip("show", 0, 1, 0.5f, show_loops)).add_behaviour<EndWatcher>();
    // Both conditions must hold. Play alone is not a direction: the bool picks Show when true and
    // Hide when false, so callers set the bool before the next step sees the trigger.
    graph->add_any_state({.to = "Show", .conditions = {{"Play"}, {"Is Show"}}});
    graph->add_any_state({.to = "Hide", .conditions = {{"Play"}, {"Is Show", ConditionMode::IfNot}}});
    return graph;
}

struct Animators : EngineFixture {
    Object& popup = Object::create("popup");
    Animator& animator = popup.add<Animator>();
    void SetUp() override { g_events.clear(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) frame(kStep);
    }
    float scale() const { return popup.local_scale().x; }
};

TEST_F(Animators, TriggerAndBoolMoveBetweenStatesAndTheEndIsReportedOncePerEntry) {
    animator.set_controller(popup_graph());
    // Hide's clip ends on the fourth step; the fifth shows that staying past the end adds no
    // second report.
    steps(5);
    EXPECT_THAT(g_events, ElementsAre("enter Hide", "end Hide"));
    EXPECT_FLOAT_EQ(scale(), 0);
    g_events.clear();

    animator.set_bool("Is Show", true);
    animator.set_trigger("Play");
    steps(2);
    EXPECT_EQ(animator.current_state().name, "Show");
    // Two steps are 0.25 s of a 0.5 s clip, so the step that takes the transition already counts
    // towards Show.
    EXPECT_FLOAT_EQ(animator.current_state().normalized_time, 0.5f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FALSE(animator.get_bool("Play"));  // used up by the transition
    steps(10);
    // The new state's enter hook runs before the old state's exit hook, and this order is checked
    // too.
    EXPECT_THAT(g_events, ElementsAre("enter Show", "exit Hide", "end Show"));
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_GT(animator.current_state().normalized_time, 2);  // goes on counting past the end

    // Without leave to transition to itself, a second Play while shown changes nothing.
    g_events.clear();
    animator.set_trigger("Play");
    steps(2);
    EXPECT_THAT(g_events, ElementsAre());
}

TEST_F(Animators, LoopingStateReportsItsEndOncePerEntry) {
    animator.set_controller(popup_graph(true));
    animator.set_bool("Is Show", true);
    animator.set_trigger("Play");
    // 19 steps are 2.375 s, or 4.75 lengths of the 0.5 s clip. Normalized time keeps growing
    // through the loops instead of wrapping, so EndWatcher sees 1 crossed once, while the picture
    // shows the 0.75 left over.
    steps(19);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "end Show"), 1);
    EXPECT_FLOAT_EQ(scale(), 0.75f);  // 4.75 passes in
}

TEST_F(Animators, ExitTimeTransitionCrossFadesOverItsDuration) {
    auto graph = std::make_shared<AnimatorController>();
    // Both clips hold a constant scale, 0 here and 2 in High, so the scale on screen gives the
    // blend weight directly: an even mix reads 1.
    graph->add_state("Low", scale_clip("low", 0, 0, 0.5f))
        .add_transition({.to = "High", .exit_time = 1.0f, .duration = 0.5f});
    graph->add_state("High", scale_clip("high", 2, 2, 0.5f));
    animator.set_controller(graph);
    steps(5);  // the exit time is reached at 0.5 s and noticed on the next step
    EXPECT_TRUE(animator.in_transition());
    EXPECT_EQ(animator.next_state().name, "High");
    steps(1);
    EXPECT_FLOAT_EQ(scale(), 1);  // halfway through the cross-fade
    steps(2);
    EXPECT_FALSE(animator.in_transition());
    EXPECT_EQ(animator.current_state().name, "High");
    EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(Animators, DeactivatingResetsToTheDefaultStateAndParameters) {
    animator.set_controller(popup_graph());
    animator.set_bool("Is Show", true);
    animator.set_trigger("Play");
    steps(2);
    popup.set_active(false);
    // Checked without a step in between: deactivating itself resets the bool and the state.
    EXPECT_FALSE(animator.get_bool("Is Show"));
    EXPECT_EQ(animator.current_state().name, "Hide");
    popup.set_active(true);
    // Jumps straight to the middle of Show, with no transition. Is Show is false by now, yet Show
    // stays, because the way to Hide also needs the Play trigger.
    animator.play("Show", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator.current_state().normalized_time, 0.5f);
    steps(1);
    // One step adds 0.125 / 0.5 = 0.25 to the 0.5 it was started at.
    EXPECT_FLOAT_EQ(scale(), 0.75f);
}

TEST_F(Animators, BehaviourMayHideTheObjectInItsHook) {
    struct HideAtEnd : StateBehaviour {
        void on_state_update(Animator& a, const AnimatorStateInfo& s, int) override {
            // Deactivating resets this same animator while it is still running its behaviours, so
            // the update must survive its state changing under it.
            if (s.normalized_time >= 1) a.object().set_active(false);
        }
    };
    auto graph = popup_graph();
    graph->state("Hide")->add_behaviour<HideAtEnd>();
    animator.set_controller(graph);
    steps(6);
    EXPECT_FALSE(popup.active_self());
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Animators, ClipsKeyDescendantsAndWriteDefaultsWhereAStateLeavesThemAlone) {
    Object& badge = Object::create("badge", &Object::create("panel", &popup));
    // This is the default that Idle must bring back, so it is set before the controller is given
    // to the animator.
    badge.set_local_position(glm::vec2(3, 0));
    auto wiggle = std::make_shared<AnimationClip>();
    wiggle->length = 1;
    wiggle->track("panel/badge", ClipProperty::Position, {{0, {0, 0, 0, 0}}, {1, {1, 0, 0, 0}}});
    // Active is a switch, not a blend: it holds 1 until the key at 0.5 s. It is still on at 0.25 s
    // and off at 0.625 s.
    wiggle->track("panel/badge", ClipProperty::Active, {{0, {1, 0, 0, 0}}, {0.5f, {0, 0, 0, 0}}});
    auto graph = std::make_shared<AnimatorController>();
    graph->add_int("mode");
    graph->add_state("Idle");
    graph->add_state("Wiggle", wiggle);
    // No trigger guards this transition, so its condition stays true while Wiggle plays. The clip
    // gets to 0.625 s only because the state is not entered again on each step.
    graph->add_any_state({.to = "Wiggle", .conditions = {{"mode", ConditionMode::Equals, 1}}});
    graph->add_any_state({.to = "Idle", .conditions = {{"mode", ConditionMode::Equals, 0}}});
    animator.set_controller(graph);
    animator.set_integer("mode", 1);
    steps(2);
    // The clip's value replaces the position and is not added to it, or this would be 3.25.
    EXPECT_FLOAT_EQ(badge.local_position().x, 0.25f);
    EXPECT_TRUE(badge.active_self());
    steps(3);
    EXPECT_FALSE(badge.active_self());
    animator.set_integer("mode", 0);
    steps(1);
    // Idle has no clip, so both properties Wiggle had driven return to their values from before.
    EXPECT_FLOAT_EQ(badge.local_position().x, 3);
    EXPECT_TRUE(badge.active_self());
}

TEST_F(Animators, UnknownNamesLogOnceAndChangeNothing) {
    animator.set_controller(popup_graph());
    // The name lacks the space of "Is Show". It must neither set that parameter nor log again on
    // the second call.
    animator.set_bool("IsShow", true);
    animator.set_bool("IsShow", true);
    animator.play("Shown");
    EXPECT_FALSE(animator.get_bool("Is Show"));
    EXPECT_EQ(std::count_if(logged().begin(), logged().end(),
                            [](const std::string& l) { return l.find("\"IsShow\"") != std::string::npos; }),
              1);
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("no state \"Shown\"")));
}

}  // namespace
}  // namespace gb
