// The older scenes' pieces: the menu built from its data file, the loading scene's held load, the object pool and
// the drifting decoration.

#include <gmock/gmock.h>

#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/rect_transform.h"
#include "ui/legacy_state/legacy/buom.h"
#include "ui/legacy_state/legacy/loading_scene.h"
#include "ui/legacy_state/legacy/menu_container.h"
#include "ui/legacy_state/legacy/pool.h"

namespace gb {
namespace {

// Sets up small components the way their scenes would, steps frames and looks at the objects they
// leave behind. Content is read from a scratch folder and prefabs are replaced by tiny templates,
// so the tests do not depend on the game's own data. The components do their work once frames run,
// so their fields and data files must be in place before the first step.
struct OlderScenes : EngineFixture {
    testing::ScratchFolder content;
    OlderScenes() {
        Resources::set_override_folder(content.path());
        MenuContainer::lstItems.clear();
        Templates::add("Prefabs/Menu/Play", [](Object& root) { root.add<RectTransform>(); });
        Templates::add("Prefabs/Menu/Logo", [](Object& root) { root.add<RectTransform>(); });
        Templates::add("Spark", [](Object&) {});
    }
    // The override folder and the item list are both static, so they are reset here too, or the
    // next test would see this one's data.
    ~OlderScenes() override {
        Resources::set_override_folder({});
        MenuContainer::lstItems.clear();
    }
};

TEST_F(OlderScenes, TheMenuPlacesEachItemOfItsDataAndStopsAtOneWithoutAPlace) {
    // The third item's x is a word and not a number, which ends the reading there. The fourth item
    // is valid but comes after it, so only two are placed.
    content.write("Xml/DataMenu.xml",
                  "<Root><Items>"
                  "<Item><name>Play</name><x>10.5</x><y>-200</y></Item>"
                  "<Item><name>Logo</name><x>0</x><y>300</y></Item>"
                  "<Item><name>Broken</name><x>left</x><y>0</y></Item>"
                  "<Item><name>Play</name><x>1</x><y>1</y></Item>"
                  "</Items></Root>");
    Object& canvas = Object::create("Canvas");
    canvas.add<RectTransform>();
    Object::create("Menu").add<InitMenu>().canvas = canvas;
    frame();
    ASSERT_EQ(MenuContainer::lstItems.size(), 2u);
    ASSERT_EQ(canvas.child_count(), 2u);
    // The data says only Play; the prefix of the menu's prefabs is added to find the template, and
    // the object keeps the full path as its name.
    EXPECT_EQ(canvas.child(0).name(), "Prefabs/Menu/Play");
    EXPECT_EQ(canvas.child(0).get<RectTransform>()->anchored_position(), glm::vec2(10.5f, -200));
    EXPECT_EQ(canvas.child(1).get<RectTransform>()->anchored_position(), glm::vec2(0, 300));
}

TEST_F(OlderScenes, TheLoadingSceneLetsTheMenuInOnceItIsReady) {
    Scenes::add("menu", [](Scene&) {});
    Object::create("Loading").add<LoadingScene>();
    // Still held at 0.9 s; by 2.4 s in all, the menu must be the active scene.
    run(0.9f);
    EXPECT_NE(Scenes::active().name(), "menu");
    run(1.5f);
    EXPECT_EQ(Scenes::active().name(), "menu");
}

TEST_F(OlderScenes, ThePoolHandsOutItsFirstHiddenCopyAndTakesObjectsBack) {
    auto& spares = Object::create("Pool").add<pool>();
    spares.PooledTemplate = "Spark";
    spares.pooledAmount = 3;
    // The first frame fills the pool, so the template and the amount have to be set before it.
    frame();
    ASSERT_EQ(spares.object().child_count(), 3u);
    Object& first = spares.getObject();
    EXPECT_EQ(&first, &spares.object().child(0));
    // The copy is handed out still hidden, so the caller has to activate it. Until then it remains
    // the first hidden one.
    EXPECT_FALSE(first.active_self());

    // This object did not come from the pool. Giving it back still hides it and makes it a child
    // of the pool.
    Object& loose = Object::create("Loose");
    spares.removeObject(loose);
    EXPECT_EQ(loose.parent(), &spares.object());
    EXPECT_FALSE(loose.active_self());
}

TEST_F(OlderScenes, TheDriftingDecorationNeverStandsPastTheRightEdge) {
    Object& drifting = Object::create("Butterfly");
    // Starts 10 units short of the edge at 500, so the limit is reached early in the run.
    drifting.set_local_position({490, 0, 0});
    drifting.add<buom>();
    bool wrapped = false;
    for (int step = 0; step < 400; ++step) {
        // Each frame lasts exactly one fixed step, so the position is checked after every single
        // move.
        frame(Time::fixed_delta);
        EXPECT_LE(drifting.local_position().x, 500);
        wrapped |= drifting.local_position().x < 0;
    }
    // A decoration that stood still would also stay below 500. Seeing a negative x proves that it
    // reached the edge and came back from the left.
    EXPECT_TRUE(wrapped);
}

}  // namespace
}  // namespace gb
