/*
 * Feeds a small JSON rig, and variations on it, through parsing, posing, mesh building, queueing
 * and events. Skeletons are read through a reader backed by the fixture's files map, so a test
 * decides which files exist by filling that map before it loads. Most tests drive a Skeleton
 * directly with update, which makes times exact. The component tests let engine frames advance it
 * instead. The rig is in pixels with y down, while the results are in world units with y up, 100
 * pixels to a unit, which puts the hand at (1, 0) at rest.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/content_text.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An arm turning about the origin with a hand 100 pixels to its right; a body part and a hat that skins swap.
constexpr const char* kArm = R"({
  "art": "test/arm",
  "origin": [0, 0],
  "bones": [{"name": "arm", "at": [0, 0]}, {"name": "hand", "parent": "arm", "at": [100, 0]}],
  "slots": [{"name": "body", "bone": "arm"}, {"name": "hat", "bone": "hand"},
            {"name": "glow", "bone": "hand", "part": "fx/glow", "additive": true}],
  "skins": {"Normal": {}, "Bare": {"parts": {"hat": null}}},
  "animations": {
    "turn": {"seconds": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90, "linear"]]}}},
    "late": {"seconds": 2, "bones": {"arm": {"rotate": [[1, 90, "inOutQuad"]], "y": [[2, 50, "linear"]]}}},
    "swap": {"seconds": 1, "slots": {"hat": {"part": [[0.5, "hat_big"]], "alpha": [[1, 0, "linear"]]}}},
    "a": {"seconds": 1, "events": [[0.5, "a.half"], [1, "a.end"]]},
    "b": {"like": "a", "events": [[0.25, "b.quarter"]]}
  }
})";

// The reader, the skeleton cache and the sprites are reached through static calls and so outlive a
// test. The constructor sets up what the rig needs and the destructor undoes it.
struct Skeletons : EngineFixture {
    std::map<std::string, std::string> files;
    std::vector<std::string> fired;

    Skeletons() {
        // The reader captures this, so it must be replaced before files is destroyed. The
        // destructor body does that, as members go after it has run.
        ContentText::set_reader([this](std::string_view path) -> std::optional<std::string> {
            auto it = files.find(std::string(path));
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        // The trim keeps x 0 to 100 and y 50 to 100 of the 200 x 100 picture, with y counted
        // upwards: its top left quarter. The mesh test relies on these numbers.
        for (const char* name : {"test/arm/body", "test/arm/hat", "test/arm/hat_big"})
            Sprites::add({.name = name, .size = {200, 100}, .trim_min = {0, 50}, .trim_max = {100, 100}});
        Sprites::add({.name = "fx/glow", .size = {20, 20}});
    }
    ~Skeletons() override {
        ContentText::set_reader({});
        SkeletonData::clear_cache();
        Sprites::clear();
    }

    std::shared_ptr<const SkeletonData> arm() { return SkeletonData::parse("arm", kArm); }
    void expect_near(glm::vec2 a, glm::vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
};

// Each text is parsed under the name "bad", which is why the messages start with
// skeletons/bad.json and why extending "bad" counts as extending itself. Nothing is put in files,
// so "missing" and "absent" cannot be read.
TEST_F(Skeletons, DamagedFilesGiveOneLineNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Several cases animate a bone "root" that they never declare, and one slot names no bone. The
    // expected message is about a later field, so both must be accepted.
    const Case cases[] = {
        {"[1, 2]", "skeletons/bad.json: not a JSON object"},
        {R"({"origin": [0, 0]})", "skeletons/bad.json: art: expected a text"},
        {R"({"art": "a/b", "origin": [0]})", "origin: expected [x, y]"},
        {R"({"art": "a/b", "origin": [0, 0], "bones": [{"name": "x", "parent": "y", "at": [0, 0]}]})",
         "bones[0].parent: no earlier bone \"y\""},
        {R"({"art": "a/b", "origin": [0, 0], "slots": [{"name": "s", "bone": "nope"}]})", "slots[0].bone"},
        {R"({"art": "a/b", "origin": [0, 0], "animations": {"i": {"bones": {"root": {"rotate": [[0, 1], [1, 2, "outWobble"]]}}}}})",
         "animations.i.bones.root.rotate[1][2]: unknown ease \"outWobble\""},
        {R"({"art": "a/b", "origin": [0, 0], "animations": {"i": {"bones": {"root": {"spin": [[0, 1]]}}}}})",
         "animations.i.bones.root.spin: unknown track"},
        {R"({"art": "a/b", "origin": [0, 0], "animations": {"i": {"bones": {"root": {"x": [[1, 1], [0.5, 2]]}}}}})",
         "animations.i.bones.root.x[1][0]: keys must run forward in time"},
        {R"({"art": "a/b", "origin": [0, 0], "slots": [{"name": "s"}], "animations": {"i": {"slots": {"s": {"color": [[0, "red"]]}}}}})",
         "animations.i.slots.s.color[0][1]: expected a colour"},
        {R"({"art": "a/b", "origin": [0, 0], "animations": {"b": {"like": "a"}}})", "animations.b.like"},
        {R"({"extends": "missing"})", "extends: cannot read skeletons/missing.json"},
        {R"({"extends": "bad"})", "extends: \"bad\" extends itself"},
    };
    for (const Case& c : cases) {
        const size_t before = logged().size();
        EXPECT_FALSE(SkeletonData::parse("bad", c.json)) << c.json;
        // Exactly one new line: an error must not set off further ones. Asserting it also makes
        // sure that back() below has a line to read, and that it belongs to this case.
        ASSERT_EQ(logged().size(), before + 1) << c.json;
        EXPECT_THAT(logged().back(), HasSubstr(c.says));
    }
    EXPECT_FALSE(SkeletonData::load("absent"));
    EXPECT_THAT(logged().back(), HasSubstr("skeletons/absent.json: cannot read"));
}

// The child file gives its own art and one more animation, and the three slots come from the base.
// "wave" copies "turn", then its own seconds replace the 1 with 2 and its hand track joins the
// arm's.
TEST_F(Skeletons, ExtendsMergesMemberByMemberAndLikeReplacesOnlyItsOwnTracks) {
    files["skeletons/base.json"] = kArm;
    auto data = SkeletonData::parse("noel", R"({"extends": "base", "art": "test/noel",
        "animations": {"wave": {"like": "turn", "seconds": 2, "bones": {"hand": {"x": [[2, 10]]}}}}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->art, "test/noel");
    EXPECT_EQ(data->slots.size(), 3u);
    const SkeletonAnimationData* wave = data->find_animation("wave");
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->seconds, 2);
    EXPECT_EQ(wave->bones.size(), 2u);  // the arm's turn, and the hand's own track
    // "b" is like "a" but lists its own events, so that list replaces the two of "a" rather than
    // adding to them.
    EXPECT_EQ(data->find_animation("b")->events.size(), 1u);
    EXPECT_TRUE(data->find_animation("turn"));
}

// The arm's rotation carries the hand round a circle of radius 1, so the hand's position shows the
// angle. Halfway through "turn" it is 45 degrees, hence 0.7071 on both axes.
TEST_F(Skeletons, PoseAtKeysAndBetweenFollowsTheEases) {
    Skeleton s(arm());
    expect_near(s.bone_position("hand"), {1, 0});
    s.set_animation(0, "turn", false);
    s.update(0.5f);
    expect_near(s.bone_position("hand"), {0.70710678f, -0.70710678f});  // clockwise on screen: downwards
    s.update(0.5f);
    expect_near(s.bone_position("hand"), {0, -1});
    s.update(3);  // holds the last key
    expect_near(s.bone_position("hand"), {0, -1});

    // A track starts from the setup value; inOutQuad at a quarter of the way is an eighth of the angle.
    s.set_to_setup_pose();
    s.set_animation(0, "late", false);
    s.update(0.25f);
    // Rotation: 90 degrees / 8 = 11.25 degrees = 0.19635 radians. The y track has its one key at 2
    // seconds, so after 0.25 it has gone an eighth of 50 pixels: 6.25 pixels, or 0.0625 units
    // down.
    expect_near(s.bone_position("hand"), {std::cos(0.19634954f), -std::sin(0.19634954f) - 0.0625f});
}

// Quads come in slot order: body, hat, glow. Corner 0 is the top left and corner 2 the bottom
// right. The glow is 20 pixels wide around the hand at (1, 0), so its top left is 0.1 left of and
// above that. The list is emptied before each build so that the counts are those of one mesh.
TEST_F(Skeletons, PartsSkinsAlphaAndFlipShapeTheMesh) {
    Skeleton s(arm());
    std::vector<SkeletonQuad> quads;
    s.build_mesh(quads);
    ASSERT_EQ(quads.size(), 3u);
    // The body part sits where it was drawn: the top left quarter of a 200 x 100 sheet whose origin is its corner.
    expect_near(quads[0].corners[0], {0, 0});
    expect_near(quads[0].corners[2], {1, -0.5f});
    // A picture by full name is centred on its bone.
    expect_near(quads[2].corners[0], {0.9f, 0.1f});
    EXPECT_TRUE(quads[2].additive);

    s.flip_x = true;
    quads.clear();
    s.build_mesh(quads);
    expect_near(quads[0].corners[2], {-1, -0.5f});

    ASSERT_TRUE(s.set_skin("Bare"));
    quads.clear();
    s.build_mesh(quads);
    // "Bare" sets the hat's part to null, and a slot without a part gives no quad at all, so the
    // glow moves up to index 1.
    EXPECT_EQ(quads.size(), 2u);
    EXPECT_FALSE(s.set_skin("Gold"));

    s.set_skin("Normal");
    s.set_animation(0, "swap", false);
    s.update(0.75f);
    quads.clear();
    s.build_mesh(quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].texture, Sprites::get("test/arm/hat_big")->texture);
    // The part key at 0.5 has passed, so the hat is swapped outright. Alpha has a single key, 0 at
    // 1 second, and runs there from the setup value 1: at 0.75 it is 0.25.
    EXPECT_NEAR(quads[1].color.a, 0.25f, 1e-5f);
}

TEST_F(Skeletons, QueuedAnimationsFollowTheEndOfTheOneBefore) {
    Skeleton s(arm());
    s.set_animation(0, "a", false);
    s.add_animation(0, "turn", false);
    s.update(1.5f);
    EXPECT_EQ(s.current_animation(), "turn");
    EXPECT_FLOAT_EQ(s.track_time(), 0.5f);

    // After a looping one: at the end of the pass under way.
    s.set_animation(0, "a", true);
    s.update(1.25f);
    // Queued at 1.25, in the second pass of "a", so "turn" is due at 2. At 1.75 "a" still plays,
    // and at 2.25 "turn" is 0.25 in.
    s.add_animation(0, "turn", false);
    s.update(0.5f);
    EXPECT_EQ(s.current_animation(), "a");
    s.update(0.5f);
    EXPECT_EQ(s.current_animation(), "turn");
    EXPECT_FLOAT_EQ(s.track_time(), 0.25f);
    // An unknown name is refused and leaves the current animation running.
    EXPECT_FALSE(s.set_animation(0, "fly", true));
    EXPECT_EQ(s.current_animation(), "turn");
}

// Records event names and, on "a.end", starts "b" from inside the handler. Its on_event needs a
// SkeletonAnimation on the same object, and fired must be set before the first event arrives.
struct Actor : Component {
    std::vector<std::string>* fired = nullptr;
    void on_event(const SkeletonEvent& e) {
        fired->push_back(std::string(e.name));
        auto& s = object().get<SkeletonAnimation>()->skeleton();
        if (e.name == "a.end") s.set_animation(0, "b", false);
    }
};

// One step of 10 seconds passes both events of "a". The handler then starts "b" in the middle of
// that step, and the time still left reaches "b.quarter" in the same update call.
TEST_F(Skeletons, EventsOfOneHugeStepAllFireInOrderAndHandlersMayChangeWhatPlays) {
    Object& o = Object::create("actor");
    auto& anim = o.add<SkeletonAnimation>(arm());
    auto& actor = o.add<Actor>();
    actor.fired = &fired;
    anim.skeleton().subscribe(actor, &Actor::on_event);
    anim.skeleton().subscribe(actor, &Actor::on_event);  // once is enough
    anim.skeleton().set_animation(0, "a", false);
    anim.skeleton().update(10);
    EXPECT_THAT(fired, ElementsAre("a.half", "a.end", "b.quarter"));

    fired.clear();
    anim.skeleton().set_animation(0, "a", true);
    anim.skeleton().add_animation(0, "turn", false, 0.6f);
    // The step covers "a.half" at 0.5 but stops short of both the queued delay of 0.6 and "a.end"
    // at 1.
    anim.skeleton().update(0.55f);
    EXPECT_THAT(fired, ElementsAre("a.half"));
}

TEST_F(Skeletons, EventsFireFromTheFrameWithNothingDrawnAndEndWithTheSubscriber) {
    files["skeletons/arm.json"] = kArm;
    Object& o = Object::create("actor");
    auto& anim = o.add<SkeletonAnimation>("arm");
    ASSERT_TRUE(anim.valid());
    anim.visible = false;
    Object& listener = Object::create("listener");
    auto& actor = listener.add<Actor>();
    actor.fired = &fired;
    // The actor only lends its lifetime here. Its own on_event would look for a SkeletonAnimation
    // on the listener, which has none, so a lambda does the recording.
    anim.skeleton().subscribe(actor, [this](const SkeletonEvent& e) { fired.push_back(std::string(e.name)); });
    anim.skeleton().set_animation(0, "b", true);
    anim.skeleton().time_scale = 2;
    // At double speed one second of frames is two passes of "b", with its event at 0.25 and 1.25
    // of animation time.
    run(1.0f);  // two passes
    EXPECT_THAT(fired, ElementsAre("b.quarter", "b.quarter"));
    Object::destroy(listener);
    run(1.0f);
    // Two more passes went by, but the subscription ended with the listener.
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Skeletons, SkeletonThatDoesNotLoadPlaysNothingAndSaysSo) {
    files["skeletons/broken.json"] = "{";
    Object& o = Object::create("actor");
    auto& anim = o.add<SkeletonAnimation>("broken");
    EXPECT_FALSE(anim.valid());
    // Callers have to ask valid() first: without data, skeleton() throws, while frames and draw
    // carry on and add nothing.
    EXPECT_THROW(anim.skeleton(), EmptyRefError);
    frame();
    EXPECT_THAT(logged(), ::testing::Contains(HasSubstr("skeletons/broken.json")));
    DrawList list;
    anim.draw(list, View{});
    EXPECT_EQ(list.item_count(), 0u);
}

}  // namespace
}  // namespace gb
