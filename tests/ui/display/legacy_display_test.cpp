// The older helpers that no screen uses yet: array operations and the full-screen fade with its scene change.

#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "ui/display/legacy/array_scene_object.h"
#include "ui/display/legacy/auto_fade.h"

namespace gb {
namespace {

using Array = ArraySceneObject::Array;

// Exercises helpers that keep no screen of their own: the array functions are static and answer
// from the array passed in, while the fade is a single shared instance that runs over several
// frames. The array checks need no frames. The fade checks register scenes that count how often
// they are built, ask for a fade, then step time and read the counters.
struct Legacy : EngineFixture {};

TEST_F(Legacy, ArrayOperationsOnMissingAndEdgeIndices) {
    Object& a = Object::create("A");
    Object& b = Object::create("B");
    const Array both{Ref<Object>(a), Ref<Object>(b)};
    EXPECT_EQ(ArraySceneObject::_GetLength(nullptr), -1);
    EXPECT_FALSE(ArraySceneObject::_GetValueWithIndex(&both, 2));
    EXPECT_EQ(ArraySceneObject::_GetIndexArrayWithSceneObject(&both, &b), 1);
    EXPECT_FALSE(ArraySceneObject::_Remove(static_cast<const Array*>(nullptr), 0));
    EXPECT_EQ(ArraySceneObject::_Remove(&both, 2)->size(), 2u);  // index at the length: unchanged
    EXPECT_EQ(ArraySceneObject::_Remove(&both, &a)->front(), Ref<Object>(b));
    EXPECT_EQ(ArraySceneObject::_AddArray(both, a).size(), 3u);
    EXPECT_FALSE(ArraySceneObject::_IsOnArray(nullptr, &a));
}

TEST_F(Legacy, FadeLoadsTheSceneAtItsDarkestAndIgnoresASecondRequest) {
    int built_b = 0, built_c = 0;
    Scenes::add("FadeB", [&](Scene&) { ++built_b; });
    Scenes::add("FadeC", [&](Scene&) { ++built_c; });
    // This fade needs 1.0 s, 0.5 s each way. The second request comes at 0.2 s, while it still
    // darkens, and the later checks run at 1.4 s.
    AutoFade::LoadLevel("FadeB", 0.5f, 0.5f, Color::black());
    run(0.2f);
    AutoFade::LoadLevel("FadeC", 0.1f, 0.1f, Color::black());
    EXPECT_TRUE(AutoFade::Fading());
    run(1.2f);
    EXPECT_EQ(built_b, 1);
    EXPECT_EQ(built_c, 0);
    EXPECT_FALSE(AutoFade::Fading());
}

TEST_F(Legacy, FadeLoadsASceneByItsPlaceAndAPlainFadeLoadsNone) {
    int built = 0;
    Scenes::add("FadeByPlace", [&](Scene&) { ++built; });
    // The place depends on how many scenes are already registered, so it is looked up by name. An
    // empty name marks the end of the list and fails the test instead of looping on.
    int place = 0;
    while (Scenes::name_at(place) != "FadeByPlace") ASSERT_FALSE(Scenes::name_at(place++).empty());
    AutoFade::LoadLevel(place, 0.1f, 0.1f, Color::black());
    run(0.5f);
    EXPECT_EQ(built, 1);
    // No scene is given here, so the counter must stay at 1.
    AutoFade::Instance().StartFade(0.1f, 0.1f, Color::black());
    run(0.5f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Scenes::active().name(), "FadeByPlace");
}

}  // namespace
}  // namespace gb
