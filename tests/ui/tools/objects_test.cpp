// The helpers that work on scene objects: child lookups, names, copies of templates and the single-instance base.

#include <gtest/gtest.h>

#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "ui/tools/core_utils.h"
#include "ui/tools/ic_tools.h"
#include "ui/tools/kq_utils.h"
#include "ui/tools/legacy/handler_object.h"
#include "ui/tools/singleton.h"

namespace gb {
namespace {

// The id tells which object's marker a lookup returned.
struct Marker : Component {
    int id = 0;
};

struct Hub : Singleton<Hub> {};

struct Objects : EngineFixture {
    // A -> B -> C, and A -> D beside B.
    Object& a = Object::create("A");
    // Members are built in the order they are declared, so each parent must stand above its
    // children.
    Object& b = Object::create("B", &a);
    Object& c = Object::create("C", &b);
    Object& d = Object::create("D", &a);
};

TEST_F(Objects, NamesAndChildren) {
    // A full path starts with a slash. A path from a given ancestor has none and leaves that
    // ancestor's name out, so an object seen from itself gives an empty text.
    EXPECT_EQ(KQUtils::FullName(c), "/A/B/C");
    EXPECT_EQ(KQUtils::FullNameFrom(c, &a), "B/C");
    EXPECT_EQ(KQUtils::FullNameFrom(a, &a), "");
    EXPECT_EQ(CoreUtils::getChildren(a, false), (std::vector<Object*>{&b, &d}));
    // With true, the whole subtree is listed depth first: B, then its child C, then D.
    EXPECT_EQ(CoreUtils::getChildren(a, true), (std::vector<Object*>{&b, &c, &d}));
    auto& finder = a.add<HandlerObject>();
    EXPECT_EQ(finder.FindChildByName("D"), &d);
    EXPECT_EQ(finder.FindChildByName("C"), nullptr);  // not a direct child
}

TEST_F(Objects, ComponentLookupsSkipTheStartingObject) {
    a.add<Marker>().id = 1;
    c.add<Marker>().id = 3;
    d.add<Marker>().id = 4;
    // D is switched off to show which lookups still find markers on inactive objects.
    d.set_active(false);
    EXPECT_EQ(KQUtils::GetComponentInChildren<Marker>(a)->id, 3);  // depth first: B's subtree before D
    // Of the direct children B has no marker yet, so D's is returned although D is inactive.
    EXPECT_EQ(KQUtils::GetComponentInDirectChildren<Marker>(a)->id, 4);
    EXPECT_EQ(KQUtils::GetAncestor<Marker>(c)->id, 1);
    // C and D are counted; the marker on the starting object is left out.
    EXPECT_EQ(KQUtils::GetComponentsInChildren<Marker>(a).size(), 2u);
    std::vector<Marker*> shallow;
    // A depth of 1 reaches B and D but not C, which leaves D's marker alone.
    KQUtils::GetComponentsInChildren<Marker>(a, shallow, 1);
    EXPECT_EQ(shallow.size(), 1u);
    // The first call adds a marker to B and the second must return that same one.
    Marker& added = KQUtils::AddIfMissing<Marker>(b);
    EXPECT_EQ(&KQUtils::AddIfMissing<Marker>(b), &added);
    EXPECT_EQ(KQUtils::FindObjectsOfType<Marker>().size(), 3u);  // D's is inactive
}

TEST_F(Objects, CopiesTakeTheParentsOriginAndLayer) {
    // The template sets its own position and scale so that the checks below can tell that AddChild
    // replaces both.
    Templates::add("Test/Spark", [](Object& root) {
        root.set_local_position(glm::vec3(5, 5, 0));
        root.set_local_scale(3.0f);
    });
    b.set_layer(9);
    Object& spark = ICTools::AddChild(&b, "Test/Spark");
    EXPECT_EQ(spark.parent(), &b);
    EXPECT_EQ(spark.local_position(), glm::vec3(0));
    EXPECT_EQ(spark.local_scale(), glm::vec2(1));
    EXPECT_EQ(spark.layer(), 9);
    // Without a template a plain new object named "NG" is made.
    EXPECT_EQ(ICTools::AddChild(&b).name(), "NG");
    // The layer reaches children at every depth shown here: C and the copied object both sit two
    // levels below A.
    KQUtils::SetLayerRecursively(a, 4, true);
    EXPECT_EQ(spark.layer(), 4);
    EXPECT_EQ(c.layer(), 4);
}

TEST_F(Objects, TextHelpers) {
    // Digits are gathered from the whole text, so "a1b2c3" gives 123. No digits, or more than an
    // int can hold, gives the caller's default.
    EXPECT_EQ(KQUtils::TrimToInt("a1b2c3", -1), 123);
    EXPECT_EQ(KQUtils::TrimToInt("none", -1), -1);
    EXPECT_EQ(KQUtils::TrimToInt("123456789012", -1), -1);
    std::string padded = "  x ";
    // The argument is trimmed in place, which is why it has to be a variable.
    EXPECT_TRUE(KQUtils::NotEmpty(padded));
    EXPECT_EQ(padded, "x");
    // A repeated plain key keeps its last value, while keys ending in [] gather a list under the
    // name without the brackets. Both %20 and + become a blank.
    const auto query = KQUtils::ParseQueryString("a=1&b[]=x%20y&b[]=z&a=2&c=a+b");
    EXPECT_EQ(std::get<std::string>(query.at("a")), "2");
    EXPECT_EQ(std::get<std::vector<std::string>>(query.at("b")), (std::vector<std::string>{"x y", "z"}));
    EXPECT_EQ(std::get<std::string>(query.at("c")), "a b");
    // A part without an equals sign throws instead of being read as an empty value.
    EXPECT_THROW(KQUtils::ParseQueryString("a=1&b"), std::invalid_argument);
    const std::vector<std::string> macs = {"", "00000000", "a4:5e:60:01:02:03"};
    EXPECT_EQ(KQUtils::GetMacAddress(macs), "a4:5e:60:01:02:03");
}

TEST_F(Objects, ASecondSingletonGoesAndTheFirstStays) {
    EXPECT_EQ(Hub::Instance().get(), nullptr);
    Object& first = Object::create("first");
    Hub& kept = first.add<Hub>();
    Object& second = Object::create("second");
    // Adding a second Hub switches its object off at once, but the object disappears only with the
    // next frame, so both moments are checked.
    second.add<Hub>();
    EXPECT_EQ(Hub::Instance().get(), &kept);
    EXPECT_FALSE(second.active_self());
    frame();
    EXPECT_FALSE(Object::find("second"));
    EXPECT_EQ(Hub::Instance().get(), &kept);
    // Destroying the holder frees the place, so a Hub created later becomes the instance instead
    // of being removed.
    Object::destroy(first);
    frame();
    EXPECT_EQ(Hub::Instance().get(), nullptr);
    Hub& next = Object::create("third").add<Hub>();
    EXPECT_EQ(Hub::Instance().get(), &next);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(Objects, TheConnectionProbeAnswersOnALaterFrame) {
    std::vector<bool> answers;
    // Answers for the host inside the process: 200 for an address ending in /up and 503 for
    // others, which the probe must turn into true and false.
    Http::serve_locally("probe.test", [](const HttpRequest& request) {
        return HttpReply{.status = request.url.ends_with("/up") ? 200 : 503};
    });
    Settings::overlay(R"({"probe": {"url": "https://probe.test/up"}})", "test");
    CoreUtils::IsConnection([&](bool up) { answers.push_back(up); });
    // The callback must not run inside the call, even when the reply is at hand.
    EXPECT_TRUE(answers.empty());
    // The address changes while the first probe is still open. That probe must still answer true,
    // so each one keeps the address it started with.
    Settings::overlay(R"({"probe": {"url": "https://probe.test/down"}})", "test");
    CoreUtils::IsConnection([&](bool up) { answers.push_back(up); });
    // Waits until both answers are in, but for ten frames at most, so a lost answer fails the
    // check instead of hanging the test.
    for (int i = 0; i < 10 && answers.size() < 2; ++i) frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The local handler and the overlay outlast the test's own objects, so both are reset before
    // other tests run.
    Http::reset();
    Settings::overlay(R"({"probe": {"url": ""}})", "test");
}

}  // namespace
}  // namespace gb
