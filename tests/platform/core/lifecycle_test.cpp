/*
 * Pins down the order in which the engine runs component hooks, scene changes, destruction and
 * loop systems. Most tests build objects whose hooks append to the shared list g_steps, advance
 * the loop with frame or run, and compare the list with the expected sequence. Adding a component
 * to an active object wakes and enables it at once, while its start waits for a frame. Destruction
 * and scene loads take effect only when a frame runs, so tests often clear the list between frames
 * to look at one stage alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;

// One list for all recorders, so the order between different objects can be compared as well as
// the order within one.
std::vector<std::string> g_steps;

struct Recorder : Component {
    // In the initializer the inner name is the parameter, which hides the member; the parameter is
    // moved from and must not be used afterwards.
    explicit Recorder(std::string name) : name(std::move(name)) {}
    std::string name;
    void awake() override { g_steps.push_back(name + ".awake"); }
    void on_enable() override { g_steps.push_back(name + ".enable"); }
    void start() override { g_steps.push_back(name + ".start"); }
    void update() override { g_steps.push_back(name + ".update"); }
    void fixed_update() override { g_steps.push_back(name + ".fixed"); }
    void on_disable() override { g_steps.push_back(name + ".disable"); }
    void on_destroy() override { g_steps.push_back(name + ".destroy"); }
};

// A type of its own, because start_first picks components by type and not by object.
struct First : Recorder {
    First() : Recorder("first") {}
};

struct Lifecycle : EngineFixture {
    // The list is global and would otherwise carry the steps of one test into the next.
    void SetUp() override { g_steps.clear(); }
};

TEST_F(Lifecycle, SceneLoadRunsEveryCreationStepThenEnableThenStartsInTheSceneOrder) {
    Scenes::add("test", [](Scene& scene) {
        // Moves only the start step forward: First belongs to the second object, so awake, enable,
        // fixed and update still run a before first.
        scene.start_first<First>();
        Object::create("a").add<Recorder>("a");
        Object::create("b").add<First>();
    });
    Scenes::load("test");
    frame();
    // The frame that loads the scene only wakes and enables its objects; start comes with the next
    // frame.
    EXPECT_THAT(g_steps, ElementsAre("a.awake", "first.awake", "a.enable", "first.enable"));
    g_steps.clear();
    frame();
    EXPECT_THAT(g_steps, ElementsAre("first.start", "a.start", "a.fixed", "first.fixed", "a.update", "first.update"));
}

TEST_F(Lifecycle, FirstFrameStepComesBeforeAnyPhysicsStep) {
    Object::create("late").add<Recorder>("late");
    frame(0.05f);  // two physics steps in this frame
    EXPECT_THAT(g_steps,
                ElementsAre("late.awake", "late.enable", "late.start", "late.fixed", "late.fixed", "late.update"));
}

TEST_F(Lifecycle, ObjectMadeInAPhysicsStepStartsBeforeItsOwnPhysicsStep) {
    struct Spawner : Component {
        bool made = false;
        void fixed_update() override {
            // The exchange returns the old flag and sets it, so the object is made in the first
            // physics step only.
            if (!std::exchange(made, true)) Object::create("new").add<Recorder>("new");
        }
    };
    Object::create("spawner").add<Spawner>();
    frame();
    g_steps.clear();
    frame(0.05f);  // three physics steps, with what the first frame left over; the first makes the object
    // Three steps give only two new.fixed entries: the first step makes the object, and its start
    // runs before the second.
    EXPECT_THAT(g_steps, ElementsAre("new.awake", "new.enable", "new.start", "new.fixed", "new.fixed", "new.update"));
}

TEST_F(Lifecycle, ChildAndParentDestroyedInOneFrameRunTheDestroyStepOnce) {
    Object& parent = Object::create("parent");
    Object& child = Object::create("child", &parent);
    child.add<Recorder>("c");
    g_steps.clear();
    Object::destroy(child);
    // The child is now due for destruction twice, by its own call and as part of its parent's
    // tree.
    Object::destroy(parent);
    frame();
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "c.destroy"), 1);
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivatedAndDisablesWithItsParent) {
    Object& parent = Object::create("parent");
    Object& child = Object::create("child", &parent);
    child.set_active(false);
    child.add<Recorder>("c");
    // A component added to an inactive object is not woken; awake is held back until the first
    // activation.
    EXPECT_TRUE(g_steps.empty());
    child.set_active(true);
    EXPECT_THAT(g_steps, ElementsAre("c.awake", "c.enable"));
    g_steps.clear();
    // The child is never switched off itself; losing an active parent is enough to disable it.
    parent.set_active(false);
    EXPECT_THAT(g_steps, ElementsAre("c.disable"));
    EXPECT_FALSE(child.active_in_hierarchy());
}

TEST_F(Lifecycle, DestroyedObjectWorksUntilTheEndOfTheFrameThenReadsAsNone) {
    Object& object = Object::create("doomed");
    auto& recorder = object.add<Recorder>("d");
    Ref<Recorder> ref(recorder);
    Object::destroy(object);
    // Destroy only marks the object, so the reference stays valid for the rest of the frame.
    EXPECT_TRUE(ref);
    frame();
    EXPECT_FALSE(ref);
    // Using an emptied Ref throws instead of reaching into an object that is gone.
    EXPECT_THROW((void)ref->name, EmptyRefError);
    EXPECT_THAT(g_steps, ::testing::Contains("d.destroy"));
    EXPECT_FALSE(Object::find("doomed"));
}

TEST_F(Lifecycle, DuplicateThatDestroysItselfInAwakeNeverStarts) {
    struct Single : Recorder {
        Single() : Recorder("single") {}
        void awake() override {
            Recorder::awake();
            // The object asks for its own destruction while add is still running, so neither
            // enable nor start may follow, but the destroy step still does.
            Object::destroy(object());
        }
    };
    Object::create("dup").add<Single>();
    frame();
    EXPECT_THAT(g_steps, ElementsAre("single.awake", "single.destroy"));
}

TEST_F(Lifecycle, DisabledComponentLosesOnlyItsPerFrameHook) {
    auto& recorder = Object::create("o").add<Recorder>("r");
    frame();
    recorder.set_enabled(false);
    // Cleared after the switch, so anything recorded by disabling itself does not count against
    // the empty list expected below.
    g_steps.clear();
    int calls = 0;
    // Delayed calls belong to the component but not to its enabled flag, so this one still fires,
    // and only once in two frames.
    recorder.after(0.01f, [&] { ++calls; });
    frame();
    frame();
    EXPECT_THAT(g_steps, ElementsAre());
    EXPECT_EQ(calls, 1);
}

TEST_F(Lifecycle, OldSceneIsTornDownBeforeTheNewOneStartsAndKeptObjectsSurvive) {
    Scenes::add("one", [](Scene&) {
        Object::create("old").add<Recorder>("old");
        Object& kept = Object::create("kept");
        kept.add<Recorder>("kept");
        // Marks the object to survive scene changes; without it, it would be torn down along with
        // old.
        kept.keep();
    });
    // The last argument gives the scene a second name: it is loaded below as Two but reports
    // itself as two.
    Scenes::add("two", [](Scene&) { Object::create("new").add<Recorder>("new"); }, {"Two"});
    Scenes::load("one");
    frame();
    frame();
    g_steps.clear();
    Scenes::load("Two");
    frame();
    // The old scene still gets its full physics and update steps in the frame of the change. Only
    // then is it torn down, and the new scene is built after that; kept shows neither disable nor
    // destroy.
    EXPECT_THAT(g_steps, ElementsAre("old.fixed", "kept.fixed", "old.update", "kept.update", "old.disable",
                                     "old.destroy", "new.awake", "new.enable"));
    EXPECT_TRUE(Object::find("kept"));
    EXPECT_EQ(Scenes::active().name(), "two");
}

TEST_F(Lifecycle, DestroyStepsOfTheOldSceneStillFindObjectsAndWhatTheyMakeIsTornDownWithIt) {
    // A level left in the middle of its win records the win while its scene is torn down.
    struct Leaver : Component {
        void on_destroy() override {
            g_steps.push_back(Object::find("kept") ? "found kept" : "kept missing");
            // Made while the scene is going down, this object still wakes and is enabled, then has
            // to be disabled and destroyed before the new scene is built.
            Object::create("late").add<Recorder>("late");
        }
    };
    Scenes::add("one", [](Scene&) {
        Object::create("leaver").add<Leaver>();
        Object::create("kept").keep();
    });
    Scenes::add("two", [](Scene&) { Object::create("new").add<Recorder>("new"); });
    Scenes::load("one");
    frame();
    g_steps.clear();
    Scenes::load("two");
    frame();
    EXPECT_THAT(g_steps, ElementsAre("found kept", "late.awake", "late.enable", "late.disable", "late.destroy",
                                     "new.awake", "new.enable"));
    EXPECT_FALSE(Object::find("late"));
}

TEST_F(Lifecycle, HeldLoadStopsAtNinetyPercentUntilAllowed) {
    Scenes::add("held", [](Scene&) {});
    auto load = Scenes::load_async("held");
    load->allow_activation = false;
    // A full second changes nothing: progress stays at 0.9 for as long as activation is not
    // allowed.
    run(1.0f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    // Asking again for a scene whose load is still pending returns the same load instead of
    // starting another.
    EXPECT_EQ(Scenes::load_async("held"), load);
    load->allow_activation = true;
    frame();
    frame();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::active().name(), "held");
}

// A routine of the old scene that waits for the load and lets it through dies with that scene; the load ends well,
// and what the routine's waits held is let go exactly once.
std::weak_ptr<SceneLoad> g_leavers_load;

struct Leaver : Component {
    Routine IELeave() {
        auto load = Scenes::load_async("after");
        // A weak pointer watches the load without adding to its use count, which the test reads
        // later.
        g_leavers_load = load;
        load->allow_activation = false;
        // The load is captured by value, so the routine's local and this closure each hold a share
        // until the routine is destroyed.
        std::function<bool()> held = [load] { return load->progress >= 0.9f; };
        co_await until(held);
        load->allow_activation = true;
        std::function<bool()> loaded = [load] { return load->done; };
        co_await until(loaded);
        // Once done is true the old scene, and this component with it, is gone, so the routine
        // must not be resumed here.
        g_steps.push_back("never: the owner is gone");
    }
    void start() override { start_routine(IELeave()); }
};

TEST_F(Lifecycle, ARoutineThatLetsALoadThroughDiesWithItsSceneAndTheLoadEnds) {
    Scenes::add("before", [](Scene&) { Object::create("leaver").add<Leaver>(); });
    Scenes::add("after", [](Scene&) { Object::create("new").add<Recorder>("new"); });
    Scenes::load("before");
    frame();
    run(2.0f);
    EXPECT_EQ(Scenes::active().name(), "after");
    run(0.5f);
    EXPECT_FALSE(Object::find("leaver"));
    // A higher count would mean a share leaked with the dead routine, a lower one that a share was
    // released twice.
    EXPECT_EQ(g_leavers_load.use_count(), 1) << "only the scenes' own hold is left";
    Scenes::add("third", [](Scene&) {});
    // A further load must run to its end, which shows that the earlier one left nothing pending.
    auto again = Scenes::load_async("third");
    run(2.0f);
    EXPECT_TRUE(again->done);
    EXPECT_EQ(Scenes::active().name(), "third");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    Object& a = Object::create("a");
    a.set_local_position(glm::vec2(2, 1));
    a.set_local_rotation(90);
    a.set_local_scale(2);
    Object& b = Object::create("b");
    b.set_position(glm::vec2(3, 3));
    b.set_parent(&a);
    EXPECT_NEAR(b.position().x, 3, 1e-5);
    EXPECT_NEAR(b.position().y, 3, 1e-5);
    EXPECT_NEAR(b.local_position().x, 1, 1e-5);  // (1, 2) from a, turned back and halved
    EXPECT_NEAR(b.local_position().y, -0.5, 1e-5);
    // The local position of b stays as it is, so moving a by (-2, -1) carries b from (3, 3) to (1,
    // 2).
    a.set_local_position(glm::vec2(0, 0));
    EXPECT_NEAR(b.position().x, 1, 1e-5);
    EXPECT_NEAR(b.position().y, 2, 1e-5);
}

TEST_F(Lifecycle, FindSeesOnlyActiveObjects) {
    Object& hidden = Object::create("x");
    hidden.set_tag("Box");
    Object& shown = Object::create("x");
    shown.set_tag("Box");
    // Both objects share name and tag, so only the active state can tell them apart in the
    // lookups.
    hidden.set_active(false);
    EXPECT_EQ(Object::find("x").get(), &shown);
    EXPECT_EQ(Object::find_all_with_tag("Box").size(), 1u);
}

TEST_F(Lifecycle, FailingCallbackIsReportedWithItsPlaceAndTheLoopGoesOn) {
    struct Broken : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    Object& parent = Object::create("Level");
    Object::create("Controller", &parent).add<Broken>();
    auto& recorder = Object::create("next").add<Recorder>("next");
    (void)recorder;
    frame();
    frame();
    // One error for each frame: a throwing update is reported but stays in the loop and is called
    // again.
    EXPECT_EQ(callback_errors(), 2);
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("Broken on Level/Controller")));
    EXPECT_THAT(g_steps, ::testing::Contains("next.update"));
    // These errors were expected, so the count is cleared before the test ends.
    reset_callback_errors();
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(Lifecycle, ASystemAddedWhileItsStageRunsStartsWithoutBreakingTheStage) {
    std::vector<std::string> ran;
    for (int i = 0; i < 8; ++i) Loop::add_system(Loop::Stage::Input, "filler " + std::to_string(i), [] {});
    Loop::add_system(Loop::Stage::Input, "adder", [&] {
        ran.push_back("adder");
        // The size is 1 only on the adder's first run, just after its own entry, so the second
        // system is added once. It joins the very stage that is being run.
        if (ran.size() == 1) Loop::add_system(Loop::Stage::Input, "added", [&] { ran.push_back("added"); });
    });
    frame();
    frame();
    // The added system already runs in the frame that added it, after the adder, and then again in
    // the next one.
    EXPECT_THAT(ran, ::testing::ElementsAre("adder", "added", "adder", "added"));
    // The loop outlives the test, and these systems hold a reference to its locals.
    for (int i = 0; i < 8; ++i) Loop::remove_system("filler " + std::to_string(i));
    Loop::remove_system("adder");
    Loop::remove_system("added");
}

}  // namespace
}  // namespace gb
