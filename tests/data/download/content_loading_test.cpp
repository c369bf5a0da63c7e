// Downloadable content: with default settings everything arrives from disk; a probe, a reference or a pass that
// fails costs only its own group; the island is fetched by one pass at a time.

#include <algorithm>

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "island/ui_your_island_load_data.h"
#include "map/map_controller.h"
#include "platform/audio/audio.h"
#include "platform/content/resources.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprites.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"
#include "ui/audio/sound_base.h"

namespace gb {
namespace {

// Takes the place of the island popup and notes what the manager reports, without entering the
// island scene.
struct RecordingPopup : UIYourIslandLoadData {
    // The number of loaded pictures given in each report, in order, so a pass that ran twice or
    // skipped a step shows up here.
    std::vector<int> progress;
    int entered = 0;
    void LoadData(int loaded) override { progress.push_back(loaded); }
    void LoadSceneYourIsland() override { ++entered; }
};

struct ContentLoading : EngineFixture {
    GameManagers* game = nullptr;

    ContentLoading() {
        Prefs::erase_all();
        Http::reset();
        Settings::overlay(R"({"probe": {"url": ""}})", "test");
        VariableSystem::levelLimited = 1210;
    }
    // The local hosts and the override folder are set through static calls and would outlast the
    // fixture. Clearing them here serves the derived fixtures as well.
    ~ContentLoading() override {
        Http::reset();
        Resources::set_override_folder({});
    }
    // The manager as the game makes it; its first frame makes the start requests.
    void Make(int levelMax) {
        // The level must be saved first, because the start requests read it to decide whether the
        // map sections are wanted.
        VariableSystem::LevelMax(levelMax);
        game = &Object::create("GameManagers").add<GameManagers>();
    }
    bool Logged(std::string_view text) const {
        return std::any_of(logged().begin(), logged().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(ContentLoading, WithDefaultSettingsEveryGroupArrivesFromDisk) {
    SoundBase& hub = Object::create("Sound").add<SoundBase>();
    SoundBase::Instance = &hub;
    // One real track and one empty clip, so the sizes checked below show both the dropping and the
    // adding.
    hub.audiomenu = {Audio::clip("music/menu"), AudioClip()};
    hub.audioInGame = {Audio::clip("music/level_1")};
    // Level 95 is past both limits, 90 for the map sections and 30 for the island, so no group is
    // held back by the level.
    Make(95);
    run(0.1f);
    // The island has its own request, made here by hand.
    game->LoadYourIslandSprite();
    run(3);
    EXPECT_EQ(game->lstYourIslandCompleted.size(), game->lstYourIslandReference.size());
    EXPECT_EQ(game->lstBackgroundLoaded.size(), game->lstBackgroundReference.size());
    EXPECT_EQ(game->lstFloorLoaded.size(), game->lstFloorReference.size());
    EXPECT_EQ(game->lstTutorialCompleted.size(), game->lstTutorialReference.size());
    EXPECT_EQ(game->lstMapPrefabLoaded.size(), game->lstMapPrefabReference.size());
    EXPECT_EQ(game->lstMiniMapLoaded.size(), game->lstMiniMapReference.size());
    for (bool loaded :
         {game->IsHomeAudioLoaded(), game->IsGamePlayAudioLoaded(), game->IsBackgroundInGameLoaded(),
          game->IsFloorInGameLoaded(), game->IsTutorialLoaded(), game->IsMapPrefabLoaded(), game->IsMiniMapLoaded()})
        EXPECT_TRUE(loaded);
    EXPECT_FALSE(game->isAudioLoading || game->isBackgroundInGameLoading || game->isMapPrefabLoading);
    EXPECT_EQ(Prefs::get_int("AddressableFirstLoaded"), 1);
    EXPECT_EQ(Prefs::get_int("MapAddressableFirstLoaded"), 1);
    EXPECT_EQ(VariableSystem::LoginSecondTimes(), 1);
    // The hub keeps its own tracks, drops the empty one and adds the downloaded ones.
    EXPECT_EQ(hub.audiomenu.size(), 1 + game->lstHomeAudioReference.size());
    EXPECT_EQ(hub.audiomenu.front(), Audio::clip("music/menu"));
    EXPECT_EQ(hub.audioInGame.size(), 1 + game->lstGamePlayAudioReference.size());
    EXPECT_FALSE(Sprites::is_missing(game->lstBackgroundLoaded.front().sprite()));
    // Everything loaded: a second request only logs each group's start.
    game->LoadAddressableBegin();
    run(0.5f);
    // The size is unchanged, so the second request did not append the same pictures again.
    EXPECT_EQ(game->lstBackgroundLoaded.size(), game->lstBackgroundReference.size());
}

TEST_F(ContentLoading, MapSectionsFromLevelNinety) {
    // One level short of the limit: the backgrounds load at this level, while the map group has
    // neither finished nor started.
    Make(89);
    run(2);
    EXPECT_TRUE(game->IsBackgroundInGameLoaded());
    EXPECT_FALSE(game->IsMapPrefabLoaded() || game->isMapPrefabLoading);
    VariableSystem::LevelMax(90);
    // The level is read again on each request, so the manager made at level 89 now loads the
    // sections.
    game->LoadMapAddressable();
    run(2);
    EXPECT_TRUE(game->IsMapPrefabLoaded());
}

TEST_F(ContentLoading, WithoutAConnectionNothingStartsAndTheNextRequestProbesAgain) {
    // Both the setting and the handler must be in place before Make, since the manager probes in
    // its first frame.
    Settings::overlay(R"({"probe": {"url": "https://offline.test/"}})", "test");
    Http::serve_locally("offline.test", [](const HttpRequest&) -> HttpReply { throw std::runtime_error("down"); });
    Make(95);
    run(1);
    EXPECT_TRUE(Logged("Internet disconnect!!!"));
    // The loading flags must not stay set after a failed probe. A group marked as loading is
    // passed over by later requests, and the retry below would then do nothing.
    EXPECT_FALSE(game->isBackgroundInGameLoading || game->isMapPrefabLoading || game->isAudioLoading);
    EXPECT_TRUE(game->lstBackgroundLoaded.empty());
    // The default of -1 shows that the key was not written, so the next request still counts as a
    // first load and probes.
    EXPECT_EQ(Prefs::get_int("AddressableFirstLoaded", -1), -1);
    Settings::overlay(R"({"probe": {"url": ""}})", "test");
    game->LoadAddressableBegin();
    run(2);
    EXPECT_TRUE(game->IsBackgroundInGameLoaded());
    reset_callback_errors();  // the failing handler was meant
}

// The player state's own probe goes where the content manager's does, so it too succeeds with default settings.
struct ProbeHost : Component {};

TEST_F(ContentLoading, ThePlayerStatesProbeFollowsTheSameSetting) {
    auto& owner = Object::create("Host").add<ProbeHost>();
    std::vector<bool> answers;
    owner.start_routine(VariableSystem::CheckInternetConnection([&](bool ok) { answers.push_back(ok); }));
    // Lets the first probe finish before the setting changes, so each answer belongs to its own
    // setting: true for the first, false for the handler that throws.
    run(1);
    Settings::overlay(R"({"probe": {"url": "https://offline.test/"}})", "test");
    Http::serve_locally("offline.test", [](const HttpRequest&) -> HttpReply { throw std::runtime_error("down"); });
    owner.start_routine(VariableSystem::CheckInternetConnection([&](bool ok) { answers.push_back(ok); }));
    run(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    reset_callback_errors();  // the failing handler was meant
}

// Runs the manager on small atlases in a scratch folder. With the first-load keys already saved
// the groups start without a probe, so a test sees only the loading itself.
struct LocalContent : ContentLoading {
    testing::ScratchFolder folder;
    LocalContent() {
        Resources::set_override_folder(folder.path());
        Prefs::set_int("AddressableFirstLoaded", 1);  // no probe
        Prefs::set_int("MapAddressableFirstLoaded", 1);
    }
    // The atlas entries collected so far. Each call to Picture adds one and writes the whole file
    // anew, so pictures made earlier stay listed: after b1 and b2 the file holds both.
    std::string listed;
    // A picture of the downloadable atlas "pack", which lists it.
    ContentReference Picture(const std::string& name) {
        listed += (listed.empty() ? "\"" : ", \"") + name + "\": {\"rect\": [0, 0, 1, 1], \"size\": [1, 1]}";
        folder.write("atlases/pack.json", "{\"pictures\": {" + listed + "}}");
        return ContentReference::Picture("pack", name);
    }
    // The lists are filled after the object is activated but before its first frame. That frame
    // makes the start requests, so they already find the test's references.
    void MakeWith(int levelMax, const std::function<void(GameManagers&)>& lists) {
        VariableSystem::LevelMax(levelMax);
        Object& o = Object::create("GameManagers");
        o.set_active(false);
        game = &o.add<GameManagers>();
        o.set_active(true);
        lists(*game);
    }
};

TEST_F(LocalContent, AFailedRequestStopsItsGroupForTheRun) {
    MakeWith(95, [&](GameManagers& g) {
        // No atlas file named gone was written, so the third request itself fails. That differs
        // from a picture missing in an atlas that does arrive, which is merely skipped.
        g.lstBackgroundReference = {Picture("b1"), Picture("b2"), ContentReference::Picture("gone", "b3"),
                                    Picture("b4"), Picture("b5")};
    });
    run(1);
    // b1 and b2 came before the failure and are kept; b4 and b5 are not loaded although their
    // atlas is fine.
    EXPECT_EQ(game->lstBackgroundLoaded.size(), 2u);
    EXPECT_FALSE(game->IsBackgroundInGameLoaded());
    // The flag stays set after the failure, and this is what keeps the LoadAddressableBegin below
    // from starting the group again.
    EXPECT_TRUE(game->isBackgroundInGameLoading);
    EXPECT_TRUE(Logged("Load background faild! "));
    game->LoadAddressableBegin();
    run(1);
    EXPECT_EQ(game->lstBackgroundLoaded.size(), 2u);
    reset_callback_errors();
}

TEST_F(LocalContent, AReferenceThatYieldsNothingIsSkippedWithoutAGap) {
    // The fixture saved this key as 1. Without it the map group is a first load, and the last
    // check can tell whether the key was written.
    Prefs::erase("MapAddressableFirstLoaded");
    MakeWith(95, [&](GameManagers& g) {
        g.lstFloorReference = {Picture("f1"), ContentReference::Picture("pack", "not_listed"), Picture("f3")};
        // A map section whose sea is missing.
        g.lstMapPrefabReference = {ContentReference::Atlas("pack")};
    });
    run(1);
    // f3 moves up to index 1, so a position in the loaded list need not match the position in the
    // reference list.
    ASSERT_EQ(game->lstFloorLoaded.size(), 2u);
    EXPECT_EQ(game->lstFloorLoaded[1].name, "pack/f3");
    EXPECT_TRUE(game->IsFloorInGameLoaded());
    // The group counts as finished even though its only section yielded nothing. The first-load
    // key is left unwritten, so a later request is still a first load.
    EXPECT_TRUE(game->IsMapPrefabLoaded());
    EXPECT_TRUE(game->lstMapPrefabLoaded.empty());
    EXPECT_EQ(Prefs::get_int("MapAddressableFirstLoaded", -1), -1);
}

// Adds six island pictures and a map whose popup records the reports. The manager reaches the
// popup through MapController::instance, so both exist before any request.
struct IslandContent : LocalContent {
    RecordingPopup* popup = nullptr;
    std::vector<ContentReference> pictures;
    IslandContent() {
        for (int i = 0; i < 6; ++i) pictures.push_back(Picture("island_" + std::to_string(i)));
        Object& map = Object::create("Map");
        MapController::instance = &map.add<MapController>();
        popup = &Object::create("Popup", &map).add<RecordingPopup>();
        MapController::instance->uiYourIslandLoadData = popup;
    }
    // Copies the pictures at the time of the call, so a test that wants a failing one must replace
    // it before calling Make.
    void Make(int levelMax) {
        MakeWith(levelMax, [&](GameManagers& g) { g.lstYourIslandReference = pictures; });
    }
};

TEST_F(IslandContent, NotAtOrBelowLevelThirty) {
    // Thirty is the last level without the island; the tests below start from 31.
    Make(30);
    game->LoadYourIslandSprite();
    run(1);
    EXPECT_FALSE(Logged("Load your island"));
    EXPECT_TRUE(popup->progress.empty());
}

// A second request while the pass runs neither empties the list nor starts a second pass appending to it.
TEST_F(IslandContent, ASecondRequestWhileAPassRunsLeavesItAlone) {
    Make(31);
    game->LoadYourIslandSprite();
    // Long enough for the first pictures but not for all six, so the second request falls in the
    // middle of the pass.
    run(0.1f);
    ASSERT_FALSE(game->lstYourIslandCompleted.empty());
    game->LoadYourIslandSprite();
    run(1);
    // Each count appears once and in order. A second pass, or a list emptied midway, would repeat
    // or restart the numbers.
    EXPECT_EQ(popup->progress, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(game->lstYourIslandCompleted.size(), 6u);
    EXPECT_TRUE(game->YourIslandCheckLoadSuccessful());
    EXPECT_EQ(Prefs::get_int("YourIslandAddressableFirstLoaded"), 1);
    EXPECT_EQ(popup->entered, 1);
    // Once it has ended, a new request runs a new pass, without reporting: the island was loaded once.
    game->LoadYourIslandSprite();
    run(1);
    EXPECT_EQ(game->lstYourIslandCompleted.size(), 6u);
    EXPECT_EQ(popup->progress.size(), 6u);
}

TEST_F(IslandContent, APictureThatFailsLeavesTheIslandUnsavedAndANewRequestStartsOver) {
    // The fourth picture's atlas does not exist, so the pass reports 1, 2 and 3 and stops there
    // without entering the island.
    pictures[3] = ContentReference::Picture("gone", "island_3");
    Make(40);
    game->LoadYourIslandSprite();
    run(1);
    EXPECT_EQ(popup->progress, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Prefs::get_int("YourIslandAddressableFirstLoaded", -1), -1);
    EXPECT_EQ(popup->entered, 0);
    game->LoadYourIslandSprite();
    run(1);
    // Three and not six: a new request after the pass has ended empties the list before loading.
    EXPECT_EQ(game->lstYourIslandCompleted.size(), 3u);
    reset_callback_errors();
}

// Duplicates from a second pass must not make up for a picture that failed: the island stays unsaved.
TEST_F(IslandContent, ASecondRequestWhileAFailingPassRunsLeavesTheIslandUnsaved) {
    // Only the last picture fails, so five of the six arrive.
    pictures[5] = ContentReference::Picture("gone", "island_5");
    Make(40);
    game->LoadYourIslandSprite();
    run(0.1f);
    // Without this the second request might come after the pass and the test would prove nothing
    // about overlapping. Two passes appending together could leave ten entries, more than the six
    // references.
    ASSERT_LT(game->lstYourIslandCompleted.size(), 5u);  // the pass is still under way
    game->LoadYourIslandSprite();
    run(1);
    EXPECT_EQ(popup->progress, (std::vector<int>{1, 2, 3, 4, 5}));  // one pass, reported once
    EXPECT_EQ(game->lstYourIslandCompleted.size(), 5u);
    EXPECT_FALSE(game->YourIslandCheckLoadSuccessful());
    EXPECT_EQ(Prefs::get_int("YourIslandAddressableFirstLoaded", -1), -1);
    reset_callback_errors();
}

TEST_F(ContentLoading, MapSectionsShownByLevel) {
    Make(1);
    // Pairs of highest level and sections shown. The count does not simply grow with the level: 91
    // gives 11, 92 gives 10 again, and 99 and 100 share 11. A plain level / 10 + 1 would give 10
    // for 99 and 122 for 1210, so it fails here.
    const std::pair<int, int> cases[] = {{0, 1}, {90, 10}, {91, 11}, {92, 10}, {99, 11}, {100, 11}, {1210, 121}};
    for (auto [level, sections] : cases) {
        VariableSystem::LevelMax(level);
        EXPECT_EQ(game->MapAddressableLoad(), sections) << "level " << level;
    }
}

}  // namespace
}  // namespace gb
