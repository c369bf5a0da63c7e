/*
 * Requests content items from a scratch folder and checks the state each one reports after frames
 * have run. One test reads the states directly, the other has a component's routine await the
 * items one by one. The fixture points Resources at the folder first, so files a test writes there
 * are found by name without extension.
 */
#include "platform/content/downloads.h"

#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/scene.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using State = ContentItem::State;

struct Loader : Component {
    std::vector<std::string> keys;
    std::vector<State> results;
    bool done = false;

    // Strictly one item at a time, in order, stopping at the first failure.
    Routine load_all() {
        for (size_t i = 0; i < keys.size(); ++i) {
            auto item = ContentDownload::load(keys[i]);
            co_await wait_for(*item);
            results.push_back(item->state());
            if (item->state() == State::Failed) break;
        }
        done = true;
    }
};

struct DownloadsTest : EngineFixture {
    testing::ScratchFolder content;
    DownloadsTest() { Resources::set_content_folder(content.path()); }
};

TEST_F(DownloadsTest, ItemsArriveOnALaterFrameAndFailAlone) {
    content.write("Music/menu.ogg", "ogg");
    content.write("Backgrounds/1.png", "png");
    auto menu = ContentDownload::load("Music/menu");
    // No file is written for this name; its failure must not touch the items requested around it.
    auto missing = ContentDownload::load("Backgrounds/2");
    auto background = ContentDownload::load("Backgrounds/1");
    auto empty = ContentDownload::load("");
    EXPECT_EQ(menu->state(), State::Loading);
    frame();
    EXPECT_EQ(menu->state(), State::Loaded);
    EXPECT_EQ(menu->file(), content / "Music/menu.ogg");
    EXPECT_EQ(missing->state(), State::Failed);
    EXPECT_EQ(missing->error(), "no content item Backgrounds/2");
    EXPECT_EQ(background->state(), State::Loaded);
    EXPECT_EQ(empty->state(), State::Empty);
}

TEST_F(DownloadsTest, ARoutineWaitsForEachItem) {
    content.write("Floors/1.png", "png");
    content.write("Floors/3.png", "png");
    Object& holder = Object::create("GameManagers");
    Loader& loader = holder.add<Loader>();
    loader.keys = {"Floors/1", "", "Floors/2", "Floors/3"};
    loader.start_routine(loader.load_all());
    // The cap of ten frames turns a routine that never ends into a failed check instead of a hang.
    for (int i = 0; i < 10 && !loader.done; ++i) frame();
    EXPECT_TRUE(loader.done);
    // Four keys give three results: the empty key lets the loop go on, Floors/2 breaks it, and
    // Floors/3 is never requested although its file exists.
    EXPECT_EQ(loader.results, (std::vector<State>{State::Loaded, State::Empty, State::Failed}));
}

}  // namespace
}  // namespace gb
