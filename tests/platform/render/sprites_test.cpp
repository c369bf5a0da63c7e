/*
 * Checks how atlas descriptions are parsed and fitted to an image, how Sprites finds, caches,
 * reads ahead and drops atlases, and how Bitmap files survive a round trip or damage. SpritesTest
 * gives a test its own temporary folder and a RecordingDevice, where a texture can be looked up by
 * id to see whether it still exists and which colour it holds. The tests of dropping add an
 * InstalledRenderSystem with a byte limit and take scenes through a load, a frame for the change
 * and a first frame. Faults are read from logged(), where the number of lines matters as much as
 * their text.
 */
#include "platform/render/sprites.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/scene.h"
#include "platform/render/atlas.h"
#include "platform/render/graphics_device.h"
#include "platform/render/recording_device.h"
#include "platform/render/render_system.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

// One rejected description: `json` is the text handed to parse_atlas and `fault` a fragment its
// error must contain, so the rest of the wording is free to change.
struct BadAtlas {
    const char* json;
    const char* fault;
};

TEST(AtlasDescription, NamesTheFaultOfADamagedDescription) {
    // The slice case fails on its sum: the left and right insets take 6 + 6 = 12 of a picture that
    // is 10 wide.
    const BadAtlas cases[] = {
        {"{", "parse error"},
        {"[]", "not an object"},
        {R"({"pictures": 3})", "no \"pictures\""},
        {R"({"pictures": {"a": {"size": [1, 1]}}})", "picture \"a\" has no \"rect\""},
        {R"({"pictures": {"a": {"rect": [0, 0, 4], "size": [1, 1]}}})", "\"rect\" must be a list of 4"},
        {R"({"pictures": {"a": {"rect": [0, 0, 4, "x"], "size": [1, 1]}}})", "non-number"},
        {R"({"pictures": {"a": {"rect": [0, 0, 0, 4], "size": [1, 1]}}})", "empty rect"},
        {R"({"pictures": {"a": {"rect": [0, 0, 4, 4], "size": [10, 10], "slice": [6, 0, 6, 0]}}})", "slice"},
        {R"({"image": "../secret.png", "pictures": {}})", "beside the description"},
    };
    for (const auto& c : cases) {
        AtlasDescription atlas = parse_atlas("ui", c.json);
        EXPECT_THAT(atlas.error, HasSubstr(c.fault)) << c.json;
        // A rejected description must hand back no pictures beside its error, so a caller cannot
        // go on with part of an atlas.
        EXPECT_TRUE(atlas.pictures.empty());
    }
}

TEST(AtlasDescription, TurnsFileCoordinatesIntoSpriteCoordinates) {
    // The file counts y downwards and gives rect and trim as x, y, width, height. In a 100x200
    // image this rect spans x 10 to 40 and y 20 to 60, hence uv 0.1 to 0.4 and 0.1 to 0.3. The uv
    // keeps the file's direction, while trim, pivot and slice are turned to y up.
    AtlasDescription atlas = parse_atlas("ui/menu", R"({"pictures": {"panel": {
        "rect": [10, 20, 30, 40], "size": [100, 50], "trim": [5, 10, 20, 30], "pivot": [0.25, 0.2],
        "slice": [1, 2, 3, 4]}}})");
    ASSERT_EQ(atlas.error, "");
    // Without an "image" entry the image takes the last part of the atlas name, here menu of
    // ui/menu, with .png added.
    EXPECT_EQ(atlas.image, "menu.png");
    // The uv values depend on the image's size, which the description does not hold, so they are
    // checked only after fit has succeeded.
    ASSERT_TRUE(atlas.fit({100, 200}));
    const Sprite& s = atlas.pictures.at(0).sprite;
    EXPECT_EQ(s.name, "ui/menu/panel");
    EXPECT_EQ(s.uv_min, glm::vec2(0.1f, 0.1f));
    EXPECT_EQ(s.uv_max, glm::vec2(0.4f, 0.3f));
    EXPECT_EQ(s.trim_min, glm::vec2(5, 10));  // y up: 50 - 10 - 30
    // A corner, not a size: the right edge is 5 + 20 = 25 and the top edge 50 - 10 = 40.
    EXPECT_EQ(s.trim_max, glm::vec2(25, 40));
    // Only y is turned over: 1 - 0.2 = 0.8.
    EXPECT_EQ(s.pivot, glm::vec2(0.25f, 0.8f));
    EXPECT_EQ(s.border, glm::vec4(1, 4, 3, 2));  // left, bottom, right, top

    // The rect ends at x = 10 + 30 = 40, past the 35 texels of this image. fit refuses it and puts
    // the reason in the same error field that parse_atlas fills.
    EXPECT_FALSE(atlas.fit({35, 200}));
    EXPECT_THAT(atlas.error, HasSubstr("outside the 35x200 image"));
}

// Owns a temporary folder named after the random seed and the running test, so the tests of one
// run do not find each other's atlases.
struct SpritesTest : EngineFixture {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("gb-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SpritesTest() {
        // Tests cast Graphics::device() down to RecordingDevice, which is valid only because this
        // line installs one.
        Graphics::set_device(std::make_unique<RecordingDevice>());
        // std::ofstream does not create directories, so this one has to exist before write_atlas
        // is given a name such as worlds/reef.
        std::filesystem::create_directories(folder / "worlds");
        Sprites::set_folder(folder);
    }
    ~SpritesTest() override {
        // Sprites is shared by the whole process, so what a test loaded is cleared before its
        // files go and the next test begins.
        Sprites::clear();
        std::filesystem::remove_all(folder);
    }
    // Writes a description and a 16x16 sheet of one colour under the same name; the colour tells a
    // test which sheet a texture came from. A failing ASSERT returns from this helper alone, and
    // the test itself runs on with the failure recorded.
    void write_atlas(const std::string& atlas, const std::string& json, Color color = Color::white()) {
        // The temporary stream closes at the end of this statement, so the description is on disk
        // before the PNG is written.
        std::ofstream(folder / (atlas + ".json")) << json;
        ASSERT_TRUE(Bitmap::filled({16, 16}, color).save_png(folder / (atlas + ".png")));
    }
};

// The 8x8 rect fits the sheets of write_atlas and exactly fills an 8x8 bitmap, but falls outside a
// 4x4 one. The picture's size of 4x4 is separate from the rect and need not match it.
constexpr const char* kOnePicture = R"({"pictures": {"floor": {"rect": [0, 0, 8, 8], "size": [4, 4]}}})";
// At 4 bytes a texel one sheet takes 1024 bytes, so the limit is 2048 and a third sheet exceeds
// it.
constexpr size_t kTwoAtlases = size_t{2} * 16 * 16 * 4;  // of kOnePicture's 16x16 sheets

// The render system for one test, keeping at most `kept` bytes of pictures that nothing holds, and taken away again
// however the test ends.
struct InstalledRenderSystem {
    explicit InstalledRenderSystem(size_t kept = RenderSystem::kKeptPictureBytes) {
        RenderSystem::install();
        RenderSystem::set_kept_picture_bytes(kept);
    }
    // The limit is static state that a later test would otherwise inherit. As a local of the test
    // body, this object is destroyed before the fixture clears Sprites and removes the folder.
    ~InstalledRenderSystem() {
        RenderSystem::set_kept_picture_bytes(RenderSystem::kKeptPictureBytes);
        RenderSystem::uninstall();
    }
    // A copy would uninstall the render system a second time on its own destruction.
    InstalledRenderSystem(const InstalledRenderSystem&) = delete;
    InstalledRenderSystem& operator=(const InstalledRenderSystem&) = delete;
};

// A visit: the scene is loaded, and its change and first frame run, after which what is beyond the kept bytes goes.
void show(const char* scene) {
    // load only asks for the change. A test that has to do something between the request and the
    // change, such as wait for a read ahead, calls load and frame itself instead of show.
    Scenes::load(scene);
    Loop::frame(1 / 60.0f);  // the change
    Loop::frame(1 / 60.0f);  // its first frame
}

TEST_F(SpritesTest, LoadsTheDeepestAtlasThatHoldsThePictureOnFirstUse) {
    // Both atlases can answer worlds/reef/floor, this one as reef/floor and the next as floor.
    // They differ in size, 2x2 against 4x4, and in colour, white against blue, so the checks show
    // which one was chosen.
    write_atlas("worlds", R"({"pictures": {"reef/floor": {"rect": [0, 0, 8, 8], "size": [2, 2]}}})");
    write_atlas("worlds/reef", kOnePicture, Color::bytes(0, 0, 255));
    SpriteRef floor = Sprites::get("worlds/reef/floor");
    ASSERT_FALSE(Sprites::is_missing(floor));
    EXPECT_EQ(floor->size, glm::vec2(4, 4));
    auto& device = static_cast<RecordingDevice&>(Graphics::device());
    ASSERT_NE(device.texture(floor->texture), nullptr);
    EXPECT_EQ(device.texture(floor->texture)->at(3, 3), Color::bytes(0, 0, 255));
    EXPECT_EQ(Sprites::get("worlds/reef/floor"), floor);  // cached
    EXPECT_TRUE(logged().empty());
}

TEST_F(SpritesTest, AMissingPictureLogsOnceAndDrawsAPlaceholder) {
    write_atlas("ui", kOnePicture);
    SpriteRef missing = Sprites::get("ui/nothing");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->missing);
    // The placeholder has a texture of its own, so it cannot be confused with a sprite drawn in
    // plain white.
    EXPECT_NE(missing->texture, kWhiteTexture);
    Sprites::get("ui/nothing");
    // For a missing picture get returns the placeholder and find returns null. The three lookups
    // together leave one log line.
    EXPECT_EQ(Sprites::find("ui/nothing"), nullptr);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0], HasSubstr("ui/nothing"));
}

TEST_F(SpritesTest, ADamagedAtlasLogsOneLineNamingTheFile) {
    // The description parses; it fails only against the sheet, since the rect is 80 wide and the
    // sheet 16.
    write_atlas("ui", R"({"pictures": {"floor": {"rect": [0, 0, 80, 8], "size": [4, 4]}}})");
    EXPECT_EQ(Sprites::find("ui/floor"), nullptr);
    // The failure is remembered, so a second lookup does not log again.
    EXPECT_EQ(Sprites::find("ui/floor"), nullptr);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0], HasSubstr((folder / "ui.json").string()));
    EXPECT_THAT(logged()[0], HasSubstr("outside"));

    std::ofstream(folder / "bad.json") << kOnePicture;  // no PNG beside it
    EXPECT_EQ(Sprites::find("bad/floor"), nullptr);
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_THAT(logged()[1], HasSubstr("bad.png"));
}

TEST_F(SpritesTest, InMemoryPicturesAndAtlases) {
    SpriteRef dot = Sprites::add({.name = "test/dot", .size = {10, 20}});
    EXPECT_EQ(Sprites::get("test/dot"), dot);
    // No trim was given, so the sprite is expected to cover its full size.
    EXPECT_EQ(dot->trim_max, glm::vec2(10, 20));
    EXPECT_TRUE(Sprites::add_atlas("mem", kOnePicture, Bitmap::filled({8, 8}, Color::white()), "mem atlas"));
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("mem/floor")));
    // The 8x8 rect does not fit a 4x4 bitmap. With no file to name, the log line carries the label
    // passed as the last argument.
    EXPECT_FALSE(Sprites::add_atlas("tiny", kOnePicture, Bitmap::filled({4, 4}, Color::white()), "tiny atlas"));
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0], HasSubstr("tiny atlas"));
}

TEST_F(SpritesTest, AnAtlasReadAheadGivesThePictureAsALoadOnFirstUseWould) {
    write_atlas("worlds/reef", kOnePicture, Color::bytes(0, 0, 255));
    write_atlas("worlds/ice", kOnePicture, Color::bytes(0, 255, 0));
    auto& device = static_cast<RecordingDevice&>(Graphics::device());
    // Taken before the read ahead as a baseline, because the device may already hold other
    // textures.
    const size_t textures = device.texture_count();
    Sprites::read_ahead("worlds/reef/floor");
    Sprites::read_ahead("worlds/reef/floor");  // asked twice, read once
    while (!Sprites::ready("worlds/reef/floor")) std::this_thread::yield();
    // The wait above runs no frame, so reading does not depend on the loop. Being ready adds no
    // texture; the get below does.
    EXPECT_EQ(device.texture_count(), textures) << "the texture waits for the first use";
    SpriteRef ahead = Sprites::get("worlds/reef/floor");
    // worlds/ice has the same description but was not read ahead, so it serves as the measure for
    // the one that was.
    SpriteRef loaded = Sprites::get("worlds/ice/floor");
    ASSERT_FALSE(Sprites::is_missing(ahead));
    EXPECT_EQ(ahead->size, loaded->size);
    EXPECT_EQ(ahead->uv_max, loaded->uv_max);
    EXPECT_EQ(device.texture(ahead->texture)->at(3, 3), Color::bytes(0, 0, 255));
    EXPECT_EQ(Sprites::get("worlds/reef/floor"), ahead);
    EXPECT_TRUE(Sprites::ready("worlds/nowhere/floor"));  // nothing to wait for
    EXPECT_TRUE(logged().empty());
}

TEST_F(SpritesTest, AFaultOfAnAtlasReadAheadIsLoggedAtItsFirstUse) {
    write_atlas("ui", R"({"pictures": {"floor": {"rect": [0, 0, 80, 8], "size": [4, 4]}}})");
    std::ofstream(folder / "bad.json") << kOnePicture;
    // This image exists but cannot be decoded, so the fault arises while reading it, not while
    // looking for it.
    std::ofstream(folder / "bad.png") << "not a picture";
    Sprites::read_ahead("ui/floor");
    Sprites::read_ahead("bad/floor");
    while (!Sprites::ready("ui/floor") || !Sprites::ready("bad/floor")) std::this_thread::yield();
    // Both reads have failed by now, yet nothing is logged. The fault waits with the result until
    // the first find that needs it, and each atlas then adds one line.
    EXPECT_TRUE(logged().empty());
    EXPECT_EQ(Sprites::find("ui/floor"), nullptr);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0], HasSubstr("outside"));
    EXPECT_EQ(Sprites::find("bad/floor"), nullptr);
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_THAT(logged()[1], HasSubstr("bad.png"));
}

TEST_F(SpritesTest, AReadAheadOfAnotherFolderIsDropped) {
    write_atlas("ui", kOnePicture, Color::bytes(255, 0, 0));
    Sprites::read_ahead("ui/floor");
    const std::filesystem::path other = folder / "other";
    std::filesystem::create_directories(other);
    // The read may be running or finished at this point. Either way its result belongs to the old
    // folder and must not answer for the new one, which holds no ui atlas.
    Sprites::set_folder(other);
    EXPECT_EQ(Sprites::find("ui/floor"), nullptr);
}

TEST_F(SpritesTest, AtlasesThatNothingHoldsGoAfterTheNextSceneHasDrawnItsFirstFrame) {
    write_atlas("ui", kOnePicture);
    write_atlas("worlds/reef", kOnePicture, Color::bytes(0, 0, 255));
    ASSERT_TRUE(Sprites::add_atlas("mem", kOnePicture, Bitmap::filled({8, 8}, Color::white()), "mem atlas"));
    // A limit of 0 leaves no bytes for unheld pictures, so what survives below does so because it
    // is held or was added from memory.
    const InstalledRenderSystem render(0);
    Scenes::add("next", [](Scene&) {});
    auto& device = static_cast<RecordingDevice&>(Graphics::device());
    const SpriteRef held = Sprites::get("ui/floor");
    // Only the id is kept: the SpriteRef is a temporary that ends with this statement and leaves
    // the atlas without a holder. `held` keeps its reference to the end of the test.
    const TextureId asked_once = Sprites::get("worlds/reef/floor")->texture;
    const TextureId in_memory = Sprites::get("mem/floor")->texture;

    run(0.1f);  // no scene change, nothing goes
    EXPECT_NE(device.texture(asked_once), nullptr);
    Scenes::load("next");
    Loop::frame(1 / 60.0f);  // the change
    // The change alone drops nothing. Dropping waits for the end of the scene's first frame, so
    // what the scene asks for until then can still be found loaded.
    EXPECT_NE(device.texture(asked_once), nullptr);
    Loop::frame(1 / 60.0f);  // the next scene's first frame
    EXPECT_EQ(device.texture(asked_once), nullptr);
    EXPECT_NE(device.texture(held->texture), nullptr);
    // There is no file behind mem to read it from again, so dropping it would lose it for good.
    EXPECT_NE(device.texture(in_memory), nullptr);
    EXPECT_EQ(Sprites::get("ui/floor"), held);

    // Asked again, it is read again.
    SpriteRef again = Sprites::get("worlds/reef/floor");
    ASSERT_FALSE(Sprites::is_missing(again));
    ASSERT_NE(device.texture(again->texture), nullptr);
    EXPECT_EQ(device.texture(again->texture)->at(3, 3), Color::bytes(0, 0, 255));
    EXPECT_TRUE(logged().empty());
}

TEST_F(SpritesTest, AVisitedSceneMakesRoomForItsOwnAtlasesBeforeItBuilds) {
    for (const char* atlas : {"a", "b", "c"}) write_atlas(atlas, kOnePicture);
    const InstalledRenderSystem render(kTwoAtlases);
    auto& device = static_cast<RecordingDevice&>(Graphics::device());
    TextureId b = kWhiteTexture, c = kWhiteTexture;
    int builds = 0;
    // Both start as the opposite of what is expected, so the test fails if the second build does
    // not run.
    bool b_left = false, c_left = true;
    Scenes::add("one", [&](Scene&) {
        // Looks at the textures before the gets below can change what is loaded. The first build
        // skips this because b and c have no textures of their own yet.
        if (builds++ > 0) b_left = device.texture(b) != nullptr, c_left = device.texture(c) != nullptr;
        Sprites::get("a/floor");
        b = Sprites::get("b/floor")->texture;
    });
    Scenes::add("two", [&](Scene&) { c = Sprites::get("c/floor")->texture; });
    // a and b fill the 2048 bytes. c then raises the total to 3072, and a goes because it was
    // asked for before b.
    show("one");
    show("two");  // a goes, b and c stay
    EXPECT_NE(device.texture(b), nullptr);
    EXPECT_NE(device.texture(c), nullptr);

    // The first visit asked for a and b. Loading a again needs 1024 bytes, and b stays although it
    // was asked for before c, because this scene is known to use it.
    show("one");  // a comes back: c makes room for it before the build, b stays for it
    EXPECT_TRUE(b_left);
    EXPECT_FALSE(c_left);
    EXPECT_EQ(Sprites::get("b/floor")->texture, b);              // not read again
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("c/floor")));  // read again when asked for
    EXPECT_TRUE(logged().empty());
}

TEST_F(SpritesTest, AVisitedSceneMakesRoomOnlyForWhatItsFirstFrameAskedFor) {
    for (const char* atlas : {"a", "b", "c", "d"}) write_atlas(atlas, kOnePicture);
    const InstalledRenderSystem render(kTwoAtlases);
    auto& device = static_cast<RecordingDevice&>(Graphics::device());
    TextureId c = kWhiteTexture, d = kWhiteTexture;
    int builds = 0;
    bool c_left = true, d_left = false;
    Scenes::add("one", [&](Scene&) {
        if (builds++ > 0) c_left = device.texture(c) != nullptr, d_left = device.texture(d) != nullptr;
        Sprites::get("a/floor");
    });
    Scenes::add("two", [&](Scene&) {
        c = Sprites::get("c/floor")->texture;
        d = Sprites::get("d/floor")->texture;
    });
    show("one");
    // The scene's first frame is over, so b does not count towards what "one" needs. If it did,
    // the return to "one" would need 2048 bytes and push out d as well.
    Sprites::get("b/floor");  // later in the visit: a popup, say
    show("two");              // a and b go
    // a needs 1024 bytes, and c gives them up because it was asked for before d.
    show("one");              // room for a alone: c goes, d stays
    EXPECT_FALSE(c_left);
    EXPECT_TRUE(d_left);
    EXPECT_TRUE(logged().empty());
}

TEST_F(SpritesTest, AScenesAtlasesAreReadWhenItsLoadIsAskedForAndThoseItIsExpectedToAskForOutliveItsFirstFrame) {
    for (const char* atlas : {"board", "hero"}) write_atlas(atlas, kOnePicture);
    const InstalledRenderSystem render;
    constexpr std::array kExpected{"board", "hero"};
    // The names here are those of atlases, with no picture part.
    Sprites::expect_for_scene("level", kExpected);
    Scenes::add("level", [](Scene&) { Sprites::get("board/floor"); });
    Scenes::load("level");
    while (!Sprites::ready("board/floor") || !Sprites::ready("hero/floor")) std::this_thread::yield();
    // Gone from disk: what the scene gets now was read ahead.
    for (const char* file : {"board.json", "board.png", "hero.json", "hero.png"})
        std::filesystem::remove(folder / file);
    // With the files deleted, a lookup can succeed only from memory. ready alone would not prove
    // that, as it is also true when there is nothing to wait for.
    Loop::frame(1 / 60.0f);  // the change
    // The build asks for board alone; hero gets through this frame because it is expected.
    Loop::frame(1 / 60.0f);  // its first frame, after which what nothing asked for goes
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("board/floor")));
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("hero/floor")));  // the hero plays a frame later
    EXPECT_TRUE(logged().empty());
}

// A level's world is known only once the level is chosen: what the scene will show as the game stands when its load
// is asked for is read ahead then, before its first visit has taught anything.
TEST_F(SpritesTest, WhatASceneWillShowAsTheGameStandsIsReadWhenItsLoadIsAskedFor) {
    for (const char* atlas : {"worlds/reef", "worlds/ice"}) write_atlas(atlas, kOnePicture);
    const InstalledRenderSystem render;
    std::string world = "reef";
    // The function is registered while world is "reef" but called when the load is asked for, when
    // it is "ice". It captures world by reference, so world must outlive those loads.
    Sprites::expect_for_scene("level", [&] { return std::vector<std::string>{"worlds/" + world + "/floor"}; });
    Scenes::add("level", [&](Scene&) { Sprites::get("worlds/" + world + "/floor"); });
    world = "ice";
    Scenes::load("level");
    while (!Sprites::ready("worlds/ice/floor")) std::this_thread::yield();
    // Both worlds' files go: ice has to come from memory, and the last check would find reef only
    // if it had been read ahead too.
    for (const char* file : {"ice.json", "ice.png", "reef.json", "reef.png"})
        std::filesystem::remove(folder / "worlds" / file);
    Loop::frame(1 / 60.0f);
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("worlds/ice/floor")));
    EXPECT_TRUE(logged().empty());
    EXPECT_FALSE(Sprites::find("worlds/reef/floor"));  // the world of the state before was not read
}

// The map opens on the player's world: the worlds an earlier visit showed, at a lower level, are neither read ahead
// for it nor kept for it.
TEST_F(SpritesTest, TheWorldsOfAnEarlierVisitAreNotReadAheadForAVisitThatShowsOthers) {
    for (const char* atlas : {"worlds/reef", "worlds/ice", "kit"}) write_atlas(atlas, kOnePicture);
    const InstalledRenderSystem render(0);  // what nothing holds goes after each first frame
    std::string world = "reef";
    // The last argument leaves names under worlds/ to the function, so those learned on an earlier
    // visit are not used again. kit lies outside that prefix and is still learned from the visit
    // before.
    Sprites::expect_for_scene(
        "worlds map", [&] { return std::vector<std::string>{"worlds/" + world + "/floor"}; }, "worlds/");
    Scenes::add("worlds map", [&](Scene&) {
        Sprites::get("kit/floor");
        Sprites::get("worlds/" + world + "/floor");
    });
    Scenes::add("worlds level", [](Scene&) {});
    // This visit teaches the map kit and worlds/reef. The empty scene after it, at a limit of 0,
    // lets both go, so the next visit has to read kit again.
    show("worlds map");
    show("worlds level");
    world = "ice";
    Scenes::load("worlds map");
    while (!Sprites::ready("worlds/ice/floor") || !Sprites::ready("kit/floor")) std::this_thread::yield();
    for (const char* file :
         {"worlds/ice.json", "worlds/ice.png", "worlds/reef.json", "worlds/reef.png", "kit.json", "kit.png"})
        std::filesystem::remove(folder / file);
    Loop::frame(1 / 60.0f);
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("worlds/ice/floor")));
    EXPECT_FALSE(Sprites::is_missing(Sprites::get("kit/floor")));  // asked on the visit before, whatever the world
    EXPECT_FALSE(Sprites::find("worlds/reef/floor"));
    EXPECT_TRUE(logged().empty());
}

// Room is made before a build for what the scene is known to show, the sizes of atlases never read taken from their
// files, and an atlas it shows beyond that pushes out what nothing holds as it is made, not only after its first
// frame.
TEST_F(SpritesTest, ASceneKeepsToTheKeptBytesWhileItBuilds) {
    for (const char* atlas : {"a", "b", "c", "d"}) write_atlas(atlas, kOnePicture);
    const InstalledRenderSystem render(kTwoAtlases);
    auto& device = static_cast<RecordingDevice&>(Graphics::device());
    constexpr std::array kExpected{"d"};
    Sprites::expect_for_scene("room three", kExpected);
    TextureId a = kWhiteTexture, b = kWhiteTexture;
    // The two results start as true, the opposite of what is expected, so a build that does not
    // run fails the test.
    bool second_visit = false, a_left_by_build = true, b_left_after_c = true;
    Scenes::add("room one", [&](Scene&) {
        if (!second_visit) {
            a = Sprites::get("a/floor")->texture;
            return;
        }
        Sprites::get("a/floor");
        // No room was made for c beforehand. Making it brings a, b and c to 3072 bytes, and b goes
        // at once, because a has just been asked for.
        Sprites::get("c/floor");  // not asked for the last time
        b_left_after_c = device.texture(b) != nullptr;
    });
    Scenes::add("room two", [&](Scene&) { b = Sprites::get("b/floor")->texture; });
    Scenes::add("room three", [&](Scene&) {
        // Checked before d is asked for, so a must have gone ahead of the build and not through
        // it.
        a_left_by_build = device.texture(a) != nullptr;
        Sprites::get("d/floor");
    });
    show("room one");
    show("room two");  // a and b stay within the two
    second_visit = true;
    show("room one");  // c is made while one builds: b, which nothing holds, goes then
    EXPECT_FALSE(b_left_after_c);
    // a and c fill the 2048 bytes. d needs 1024, a size taken from its file, and a gives way
    // because it was asked for before c.
    show("room three");  // a first visit: room for d, which it is expected to show, and which has never been read
    EXPECT_FALSE(a_left_by_build);
    EXPECT_TRUE(logged().empty());
}

// What the build baked must load without a word.
using BakedAtlases = EngineFixture;

TEST_F(BakedAtlases, EveryOneLoads) {
    // The caller owns this string; the path copies it before SDL_free releases it.
    char* base = SDL_GetBasePath();
    Sprites::set_folder(std::filesystem::path(base) / "content" / "atlases");
    SDL_free(base);
    if (!std::filesystem::exists(Sprites::folder())) GTEST_SKIP() << "no baked atlases in " << Sprites::folder();
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Sprites::folder())) {
        if (file.path().extension() != ".json") continue;
        // Turns a file into the prefix of its picture names: worlds/reef.json gives worlds/reef/,
        // and its picture floor becomes worlds/reef/floor.
        const auto atlas = std::filesystem::relative(file.path(), Sprites::folder()).replace_extension().string() + "/";
        std::ifstream in(file.path());
        auto names = nlohmann::json::parse(in).at("pictures");
        for (auto& [name, _] : names.items()) {
            const std::string picture = atlas + name;
            EXPECT_FALSE(Sprites::is_missing(Sprites::get(picture))) << picture;
            ++pictures;
        }
    }
    // A folder that exists but holds no pictures fails here; only an absent folder is skipped.
    EXPECT_GT(pictures, 0);
    // The streamed front() is evaluated only if the expectation fails, which means that logged()
    // has a first line.
    EXPECT_TRUE(logged().empty()) << logged().front();
    Sprites::clear();
}

// The game reads the texel file; the PNG beside it is the one people look at. Both must show the same sheet.
TEST_F(BakedAtlases, EachTexelFileHoldsTheTexelsOfThePngBesideIt) {
    char* base = SDL_GetBasePath();
    const std::filesystem::path folder = std::filesystem::path(base) / "content" / "atlases";
    SDL_free(base);
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no baked atlases in " << folder;
    int atlases = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const auto image = nlohmann::json::parse(in).at("image").get<std::string>();
        // The entry has to name the texel file explicitly, since a description without one falls
        // back to the PNG.
        EXPECT_EQ(std::filesystem::path(image).extension(), ".texels") << file.path();
        const auto texels = Bitmap::load(file.path().parent_path() / image);
        const auto png = Bitmap::load(std::filesystem::path(file.path()).replace_extension(".png"));
        ASSERT_TRUE(texels && png) << file.path();
        // Equal bytes alone would not be enough: a 4x2 and a 2x4 sheet can hold the same ones.
        EXPECT_EQ(texels->size, png->size) << file.path();
        // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both sheets.
        EXPECT_TRUE(texels->rgba == png->rgba) << file.path();
        ++atlases;
    }
    EXPECT_GT(atlases, 0);
}

using PictureFiles = EngineFixture;

TEST_F(PictureFiles, APngAndATexelFileReadBackTheirTexelsWithTheColourOfTransparentOnesKept) {
    Bitmap made = Bitmap::filled({5, 3}, Color::clear());
    made.set(0, 0, Color::bytes(200, 10, 30));
    // Half transparent, to show that alpha is not multiplied into the colour: the 100 would
    // otherwise come back as about 50.
    made.set(1, 0, Color::bytes(20, 100, 250, 128));
    made.set(2, 1, Color::bytes(90, 180, 40, 0));  // transparent, with the colour a bleed gave it
    // The process id keeps test processes that run side by side out of each other's files.
    const auto base = std::filesystem::temp_directory_path() / ("gb-bitmap-" + std::to_string(getpid()));
    const auto png = base.string() + ".png", texels = base.string() + ".texels";
    ASSERT_TRUE(made.save_png(png));
    ASSERT_TRUE(made.save_texels(texels));
    std::ifstream in(png, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Bitmap> read[] = {Bitmap::load(png), Bitmap::load_quietly(png), Bitmap::decode(bytes, "memory"),
                                          Bitmap::load(texels), Bitmap::load_quietly(texels)};
    EXPECT_EQ(Bitmap::read_size(png), made.size);  // from the headers alone
    EXPECT_EQ(Bitmap::read_size(texels), made.size);
    std::filesystem::remove(png);
    std::filesystem::remove(texels);
    EXPECT_FALSE(Bitmap::read_size(png));
    for (const auto& image : read) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size, made.size);
        EXPECT_EQ(image->rgba, made.rgba);
    }
    // The file is gone by now, and this failure must leave the log empty too.
    EXPECT_FALSE(Bitmap::load_quietly(png));
    EXPECT_TRUE(logged().empty());
}

TEST_F(PictureFiles, ADamagedTexelFileReadsAsNoPictureWithOneLineNamingTheFault) {
    const auto file = std::filesystem::temp_directory_path() / ("gb-texels-" + std::to_string(getpid()) + ".texels");
    ASSERT_TRUE(Bitmap::filled({4, 2}, Color::bytes(10, 20, 30)).save_texels(file));
    std::ifstream in(file, std::ios::binary);
    const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Returns the sound file with another size in its header: width in bytes 4 to 7 and height in
    // 8 to 11, lowest byte first. A width of 70000 is written as 70 11 01 00 in hexadecimal.
    auto with_size = [&](uint32_t w, uint32_t h) {
        std::string bytes = sound;
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<char>(w >> (8 * i)), bytes[8 + i] = static_cast<char>(h >> (8 * i));
        return bytes;
    };
    const struct {
        std::string bytes;
        const char* fault;
    } cases[] = {
        {sound.substr(0, 10), "cut short"},
        {with_size(0, 2), "0x2"},
        {with_size(70000, 2), "70000x2"},  // beyond any atlas: nothing is allocated for it
        {with_size(4, 3), "not those of a 4x3"},
        {with_size(4, 1), "not those of a 4x1"},
        {sound.substr(0, 12) + "GBTX-not-a-zstd-frame", "not those"},
        {sound.substr(0, sound.size() - 3), ""},
        {sound + "trailing", ""},
    };
    for (const auto& [bytes, fault] : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        // load_quietly must leave this count as it is, and load must then add exactly one line.
        const size_t lines = logged().size();
        EXPECT_FALSE(Bitmap::load_quietly(file)) << fault;
        EXPECT_EQ(logged().size(), lines);
        EXPECT_FALSE(Bitmap::load(file)) << fault;
        ASSERT_EQ(logged().size(), lines + 1);
        EXPECT_THAT(logged().back(), HasSubstr(file.string()));
        EXPECT_THAT(logged().back(), HasSubstr(fault));
    }
    std::filesystem::remove(file);
}

TEST(Bleeding, TransparentTexelsTakeTheirNeighboursColourAndStayTransparent) {
    Bitmap image = Bitmap::filled({6, 1}, Color::clear());
    image.set(0, 0, Color::bytes(200, 100, 0));
    bleed_transparent(image);
    EXPECT_EQ(image.at(1, 0), Color::bytes(200, 100, 0, 0));
    // Four texels from the opaque one the colour still arrives, with alpha left at 0; the fifth is
    // not reached.
    EXPECT_EQ(image.at(4, 0), Color::bytes(200, 100, 0, 0));
    EXPECT_EQ(image.at(5, 0), Color::clear());  // beyond the bleed's reach
}

}  // namespace
}  // namespace gb
