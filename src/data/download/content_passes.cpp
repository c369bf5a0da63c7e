// The list passes: a group's references requested one at a time, in order, so that what arrived keeps their order.
// A reference that yields nothing is skipped; an error stops the pass, and the group stays loading for the run.

#include <optional>

#include "data/download/atlas_listing.h"
#include "data/download/game_managers.h"
#include "island/ui_your_island_load_data.h"
#include "map/map_controller.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/content/downloads.h"
#include "platform/core/object.h"

namespace gb {

namespace {
// What differs between the groups, held as member pointers and functions so that one RunPass
// serves them all. The tasks below fill it by position, so a change in the order of fields must be
// made in each of them.
template <class Item>
struct Pass {
    // Points into ContentReferenceLists, which GameManagers inherits, so RunPass can apply it to
    // the manager itself.
    std::vector<ContentReference> ContentReferenceLists::*references;
    std::vector<Item> GameManagers::*loaded;
    bool GameManagers::*loadedFlag;  // none for the island, whose list is emptied before each pass
    // Runs once the loop has gone through the list, even if some references yielded nothing, but
    // not after a failed download.
    void (GameManagers::*done)();
    const char* startText;
    const char* failureText;
    // Turns a finished download into the group's item; nothing means that the reference is
    // skipped.
    std::optional<Item> (*yield)(const ContentReference&, const std::filesystem::path& file);
    // The island's pass calls done only while a MapController exists.
    bool island = false;
    bool reportProgress = false;
};

std::optional<AudioClip> Clip(const ContentReference& reference, const std::filesystem::path&) {
    // Clips are found by name, so the downloaded file's path is not needed.
    AudioClip clip = Audio::clip(reference.yields());
    return clip ? std::optional(clip) : std::nullopt;
}

// A picture is there when the downloaded atlas lists it.
std::optional<DownloadedPicture> Picture(const ContentReference& reference, const std::filesystem::path& file) {
    // For "atlases/worlds/reef.json" the atlas is "worlds/reef", and the name
    // "worlds/reef/background" leaves "background" to look for in the description.
    const std::string atlas = AtlasOf(reference);
    const std::string& name = reference.yields();
    // The added slash keeps "worlds/reef2/sea" from passing as a picture of "worlds/reef".
    if (atlas.empty() || !name.starts_with(atlas + "/")) return std::nullopt;
    if (!AtlasHolds(file, std::string_view(name).substr(atlas.size() + 1))) return std::nullopt;
    return DownloadedPicture{name};
}

// A map section is there when its sea is.
std::optional<MapPrefab> MapSection(const ContentReference& reference, const std::filesystem::path& file) {
    // The reference must describe an atlas. What is kept is its yielded name, "worlds/reef" for a
    // whole atlas, and not the picture "sea".
    if (AtlasOf(reference).empty() || !AtlasHolds(file, "sea")) return std::nullopt;
    return reference.yields();
}

// The map and its panel are looked up on each report, since either can be gone by the time the
// next download ends.
void ReportIslandProgress(int loaded) {
    const auto map = MapController::instance;
    if (map && map->uiYourIslandLoadData) map->uiYourIslandLoadData->LoadData(loaded);
}

// Both parameters are taken by value so that they live in the coroutine's frame. The tasks pass a
// temporary Pass, and a reference to it would dangle when the routine resumes after a wait.
template <class Item>
Routine RunPass(Ref<GameManagers> self, Pass<Item> pass) {
    // A copy: the pass goes on with the list it started with.
    const std::vector<ContentReference> references = (*self).*pass.references;
    // An empty list ends here without done, so neither the loaded flag nor a saved mark is set.
    if (references.empty()) co_return;
    log::info("{}{}", pass.startText, references.size());
    // The pointer is tested before it is followed, because the island's pass has none.
    if (pass.loadedFlag && (*self).*pass.loadedFlag) co_return;
    for (const ContentReference& reference : references) {
        if (reference.empty()) continue;
        const auto item = ContentDownload::load(reference.asset);
        // Waiting inside the loop is what keeps the order: the next reference is not requested
        // until this one has finished.
        co_await wait_for(*item);
        if (item->state() == ContentItem::State::Failed) {
            log::info("{}{}", pass.failureText, item->error());
            log::error("GameManagers ({}): {}", self->object().path(), item->error());
            // Items that arrived before the failure stay in the loaded list, but done is not
            // called and the group's loaded flag stays false.
            co_return;
        }
        // Bound after the wait, so that no reference into the manager is held across a suspension.
        std::vector<Item>& loaded = (*self).*pass.loaded;
        if (item->loaded())
            if (auto arrived = pass.yield(reference, item->file())) loaded.push_back(std::move(*arrived));
        // Reports how many arrived, not the position in the list: if the second of three yields
        // nothing, the reports are 1, 1 and 2.
        if (pass.reportProgress) ReportIslandProgress(static_cast<int>(loaded.size()));
    }
    // The map can go away while the island downloads; done is then left out, and with it the saved
    // island mark.
    if (pass.island && !MapController::instance) co_return;
    ((*self).*pass.done)();
}
}  // namespace

Routine GameManagers::LoadHomeAudioTask() {
    return RunPass<AudioClip>(this, {&GameManagers::lstHomeAudioReference, &GameManagers::lstHomeAudioCompleted,
                                     &GameManagers::isHomeAudioLoaded, &GameManagers::HomeAudioLoadDone,
                                     "==========================> Load home audio: ", "Load home audio faild! ", Clip});
}

Routine GameManagers::LoadGamePlayAudioTask() {
    return RunPass<AudioClip>(
        this, {&GameManagers::lstGamePlayAudioReference, &GameManagers::lstGamePlayAudioCompleted,
               &GameManagers::isGamePlayAudioLoaded, &GameManagers::GamePlayAudioLoadDone,
               "==========================> Load gameplay audio: ", "Load game play audio faild! ", Clip});
}

// The only pass that uses MapSection, so its references should name whole atlases.
Routine GameManagers::LoadMapPrefabTask() {
    return RunPass<MapPrefab>(this,
                              {&GameManagers::lstMapPrefabReference, &GameManagers::lstMapPrefabLoaded,
                               &GameManagers::isMapPrefabLoaded, &GameManagers::MapPrefabLoadDone,
                               "==========================> Load map prefab: ", "Load map prefab faild! ", MapSection});
}

Routine GameManagers::LoadMiniMapTask() {
    return RunPass<DownloadedPicture>(
        this, {&GameManagers::lstMiniMapReference, &GameManagers::lstMiniMapLoaded, &GameManagers::isMiniMapLoaded,
               &GameManagers::MiniMapLoadDone, "==========================> Load minimap: ", "Load minimap faild! ",
               Picture});
}

Routine GameManagers::LoadBackgroundInGameTask() {
    return RunPass<DownloadedPicture>(
        this, {&GameManagers::lstBackgroundReference, &GameManagers::lstBackgroundLoaded,
               &GameManagers::isBackgroundInGameLoaded, &GameManagers::BackgroundInGameLoadDone,
               "==========================> Load background: ", "Load background faild! ", Picture});
}

// Backgrounds and floors have their own lists and flags, so an error in one pass leaves the other
// group's state as it was.
Routine GameManagers::LoadFloorInGameTask() {
    return RunPass<DownloadedPicture>(
        this, {&GameManagers::lstFloorReference, &GameManagers::lstFloorLoaded, &GameManagers::isFloorInGameLoaded,
               &GameManagers::FloorInGameLoadDone, "==========================> Load floor: ", "Load floor faild! ",
               Picture});
}

Routine GameManagers::LoadTutorialTask() {
    return RunPass<DownloadedPicture>(
        this, {&GameManagers::lstTutorialReference, &GameManagers::lstTutorialCompleted,
               &GameManagers::isTutorialLoaded, &GameManagers::TutorialLoadDone,
               "==========================> Load tutorial: ", "Load tutorial faild! ", Picture});
}

// The last two values are island and reportProgress, so _first decides only whether the panel
// hears of progress. With no loaded flag, the pass goes through its list each time it is started.
Routine GameManagers::LoadYourIslandTask(bool _first) {
    return RunPass<DownloadedPicture>(
        this, {&GameManagers::lstYourIslandReference, &GameManagers::lstYourIslandCompleted, nullptr,
               &GameManagers::YourIslandLoadDone,
               "==========================> Load your island: ", "Load your island faild! ", Picture, true, _first});
}

}  // namespace gb
