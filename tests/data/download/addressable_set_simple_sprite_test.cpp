// A downloaded picture on a world sprite: loaded once or on every enable, keeping the last one that arrived.

#include "data/download/addressable_set_simple_sprite.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// A picture needs two things to arrive: the file that the reference loads and a registered sprite
// with the name it yields. The constructor supplies both, so a test can take away just one.
struct SimpleSpriteTest : EngineFixture {
    testing::ScratchFolder folder;
    SimpleSpriteTest() {
        Resources::set_override_folder(folder.path());
        folder.write("pictures/shell.png", "png");
        Sprites::add({.name = "test/shell"});
    }
    // The override is shared by the process, and this body runs before the folder member is
    // destroyed, so nothing is left pointing at a removed folder.
    ~SimpleSpriteTest() override { Resources::set_override_folder({}); }
    // The picture's file arrives; what it yields is the picture named.
    static ContentReference Shell(std::string picture = "test/shell") { return {"pictures/shell", std::move(picture)}; }
    // The object stays inactive while the fields are filled, so the first enable already sees the
    // reference and the flag.
    AddressableSetSimpleSprite& Make(Object& o, ContentReference reference, bool onEnable) {
        o.set_active(false);
        auto& setter = o.add<AddressableSetSimpleSprite>();
        setter.assetReference = std::move(reference);
        setter.onEnbale = onEnable;
        o.set_active(true);
        return setter;
    }
};

TEST_F(SimpleSpriteTest, LoadsOnEveryEnableWhenAsked) {
    Object& o = Object::create("Shell");
    auto& renderer = o.add<SpriteRenderer>();
    Make(o, Shell(), true);
    run(0.1f);
    ASSERT_TRUE(renderer.sprite);
    EXPECT_EQ(renderer.sprite->name, "test/shell");
    // Cleared so that only a second load, started by the next enable, can bring the picture back.
    renderer.sprite = nullptr;
    o.set_active(false);
    o.set_active(true);
    run(0.1f);
    EXPECT_TRUE(renderer.sprite);
}

TEST_F(SimpleSpriteTest, APictureThatYieldsNothingKeepsTheOneShown) {
    Object& o = Object::create("Shell");
    auto& renderer = o.add<SpriteRenderer>();
    renderer.sprite = Sprites::add({.name = "test/before"});
    // The file is there but names a sprite that was not registered, so the load ends with nothing
    // to show.
    auto& setter = Make(o, Shell("test/not_there"), false);
    run(0.1f);
    EXPECT_EQ(renderer.sprite->name, "test/before");
    EXPECT_FALSE(setter.assetLoaded);
}

}  // namespace
}  // namespace gb
