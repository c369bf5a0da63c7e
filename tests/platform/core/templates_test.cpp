/*
 * Checks that named templates build whole object trees and that the pool reuses them. The fixture
 * registers one template whose builder adds a Counter before its child, and the counter records
 * when and how often it wakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

struct Counter : Component {
    static inline int awakened = 0;
    // Starts at -1 to tell "never woken" from "woken without children".
    static inline int children_at_awake = -1;
    void awake() override {
        ++awakened;
        children_at_awake = static_cast<int>(object().child_count());
    }
};

struct Templates_ : EngineFixture {
    Templates_() {
        Counter::awakened = 0;
        Templates::add("Effects/Pop", [](Object& root) {
            root.add<Counter>();
            Object::create("spark", &root);
        });
    }
};

TEST_F(Templates_, TreeWakesOnlyOnceItIsWholeAndUnknownNamesGiveAnEmptyObject) {
    Object& made = Templates::instantiate("Effects/Pop");
    EXPECT_EQ(made.name(), "Effects/Pop");
    EXPECT_EQ(Counter::awakened, 1);
    // The child is created after the Counter is added, so seeing one child proves that awake
    // waited for the finished tree.
    EXPECT_EQ(Counter::children_at_awake, 1);

    Object& missing = Templates::instantiate("Effects/Nothing");
    EXPECT_EQ(missing.components().size(), 0u);
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("Effects/Nothing")));
}

TEST_F(Templates_, PoolHandsBackDespawnedObjectsBeforeMakingNewOnes) {
    Object& board = Object::create("board");
    Object& first = Pool::spawn("Effects/Pop", &board);
    Pool::despawn(first);
    EXPECT_FALSE(first.active_self());
    EXPECT_EQ(Pool::idle("Effects/Pop"), 1u);
    Object& again = Pool::spawn("Effects/Pop", &board);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.active_in_hierarchy());
    // The object taken from the pool is the same one, already woken, so reuse must not run awake
    // again.
    EXPECT_EQ(Counter::awakened, 1);

    // The pooled object is in use under the board here and is destroyed along with it.
    Object::destroy(board);
    frame();
    Pool::despawn(Pool::spawn("Effects/Pop"));
    EXPECT_EQ(Pool::idle("Effects/Pop"), 1u);  // the one freed with the board is not handed out again
}

}  // namespace
}  // namespace gb
