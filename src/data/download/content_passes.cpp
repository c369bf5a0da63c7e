// The list passes: a group's references requested one at a time, in order, so that what arrived keeps their order.
// A reference that yields nothing is skipped; an error stops the pass, and the group stays loading for the run.

#include <optional>

#include "data/download/game_managers.h"
#include "island/ui_your_island_load_data.h"
#include "map/map_controller.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/content/downloads.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
template <class Item>
struct Pass {
    std::vector<ContentReference> ContentReferenceLists::*references;
    std::vector<Item> GameManagers::*loaded;
    bool GameManagers::*loadedFlag;  // none for the island, whose list is emptied before each pass
    void (GameManagers::*done)();
    const char* startText;
    const char* failureText;
    std::optional<Item> (*yield)(const ContentReference&);
    bool island = false;
    bool reportProgress = false;
};

std::optional<AudioClip> Clip(const ContentReference& reference) {
    AudioClip clip = Audio::clip(reference.yields());
    return clip ? std::optional(clip) : std::nullopt;
}

std::optional<SpriteRef> Picture(const ContentReference& reference) {
    SpriteRef picture = Sprites::find(reference.yields());
    return picture ? std::optional(picture) : std::nullopt;
}

// A map section is there when its sea is.
std::optional<MapPrefab> MapSection(const ContentReference& reference) {
    return Sprites::find(reference.yields() + "/map_sea") ? std::optional(reference.yields()) : std::nullopt;
}

void ReportIslandProgress(int loaded) {
    const auto map = MapController::instance;
    if (map && map->uiYourIslandLoadData) map->uiYourIslandLoadData->LoadData(loaded);
}

template <class Item>
Routine RunPass(Ref<GameManagers> self, Pass<Item> pass) {
    // A copy: the pass goes on with the list it started with.
    const std::vector<ContentReference> references = (*self).*pass.references;
    if (references.empty()) co_return;
    log::info("{}{}", pass.startText, references.size());
    if (pass.loadedFlag && (*self).*pass.loadedFlag) co_return;
    for (const ContentReference& reference : references) {
        if (reference.empty()) continue;
        const auto item = ContentDownload::load(reference.asset);
        co_await wait_for(*item);
        if (item->state() == ContentItem::State::Failed) {
            log::info("{}{}", pass.failureText, item->error());
            log::error("GameManagers ({}): {}", self->object().path(), item->error());
            co_return;
        }
        std::vector<Item>& loaded = (*self).*pass.loaded;
        if (item->loaded())
            if (auto arrived = pass.yield(reference)) loaded.push_back(std::move(*arrived));
        if (pass.reportProgress) ReportIslandProgress(static_cast<int>(loaded.size()));
    }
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

Routine GameManagers::LoadMapPrefabTask() {
    return RunPass<MapPrefab>(this,
                              {&GameManagers::lstMapPrefabReference, &GameManagers::lstMapPrefabLoaded,
                               &GameManagers::isMapPrefabLoaded, &GameManagers::MapPrefabLoadDone,
                               "==========================> Load map prefab: ", "Load map prefab faild! ", MapSection});
}

Routine GameManagers::LoadMiniMapTask() {
    return RunPass<SpriteRef>(this, {&GameManagers::lstMiniMapReference, &GameManagers::lstMiniMapLoaded,
                                     &GameManagers::isMiniMapLoaded, &GameManagers::MiniMapLoadDone,
                                     "==========================> Load minimap: ", "Load minimap faild! ", Picture});
}

Routine GameManagers::LoadBackgroundInGameTask() {
    return RunPass<SpriteRef>(this,
                              {&GameManagers::lstBackgroundReference, &GameManagers::lstBackgroundLoaded,
                               &GameManagers::isBackgroundInGameLoaded, &GameManagers::BackgroundInGameLoadDone,
                               "==========================> Load background: ", "Load background faild! ", Picture});
}

Routine GameManagers::LoadFloorInGameTask() {
    return RunPass<SpriteRef>(this, {&GameManagers::lstFloorReference, &GameManagers::lstFloorLoaded,
                                     &GameManagers::isFloorInGameLoaded, &GameManagers::FloorInGameLoadDone,
                                     "==========================> Load floor: ", "Load floor faild! ", Picture});
}

Routine GameManagers::LoadTutorialTask() {
    return RunPass<SpriteRef>(this, {&GameManagers::lstTutorialReference, &GameManagers::lstTutorialCompleted,
                                     &GameManagers::isTutorialLoaded, &GameManagers::TutorialLoadDone,
                                     "==========================> Load tutorial: ", "Load tutorial faild! ", Picture});
}

Routine GameManagers::LoadYourIslandTask(bool _first) {
    return RunPass<SpriteRef>(
        this, {&GameManagers::lstYourIslandReference, &GameManagers::lstYourIslandCompleted, nullptr,
               &GameManagers::YourIslandLoadDone,
               "==========================> Load your island: ", "Load your island faild! ", Picture, true, _first});
}

}  // namespace gb
