// What each group does once its pass has gone through its list.

#include "data/download/download_keys.h"
#include "data/download/game_managers.h"
#include "island/ui_your_island_load_data.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
// The hub's own tracks first, then the downloaded ones; empty entries are dropped.
std::vector<AudioClip> Joined(const std::vector<AudioClip>& own, const std::vector<AudioClip>& downloaded) {
    // The result is a new vector, so callers can pass the hub's list as own and assign the result
    // back to it.
    std::vector<AudioClip> tracks;
    // Pointers, because a braced list of the vectors themselves would copy both.
    for (const auto* list : {&own, &downloaded})
        for (const AudioClip& clip : *list)
            if (clip) tracks.push_back(clip);
    return tracks;
}
}  // namespace

void GameManagers::HomeAudioLoadDone() {
    log::info("=======================>Home audio load done! Count={}", lstHomeAudioCompleted.size());
    // RunPass tests this flag before it requests anything, so a pass started later ends without
    // joining the same tracks again.
    isHomeAudioLoaded = true;
    isAudioLoading = false;
    if (const auto hub = SoundBase::Instance) hub->audiomenu = Joined(hub->audiomenu, lstHomeAudioCompleted);
}

void GameManagers::GamePlayAudioLoadDone() {
    log::info("=======================>GamePlay audio load done! Count={}", lstGamePlayAudioCompleted.size());
    isGamePlayAudioLoaded = true;
    isAudioLoading = false;
    // Without a hub the clips stay in lstGamePlayAudioCompleted and are not joined here.
    if (const auto hub = SoundBase::Instance) hub->audioInGame = Joined(hub->audioInGame, lstGamePlayAudioCompleted);
}

void GameManagers::MapPrefabLoadDone() {
    log::info("=======================> Map prefab load done! Count={}", lstMapPrefabLoaded.size());
    // Skipped references leave the loaded list shorter, so the saved mark needs a full count: 4
    // sections from 5 references leave it unset. The two flags below change either way.
    if (lstMapPrefabLoaded.size() >= lstMapPrefabReference.size()) Prefs::set_int(download_keys::kMapFirstLoaded, 1);
    isMapPrefabLoaded = true;
    isMapPrefabLoading = false;
}

void GameManagers::MiniMapLoadDone() {
    log::info("=======================>MiniMap load done! Count={}", lstMiniMapLoaded.size());
    // Loaded means that the pass reached its end, not that each picture came; lstMiniMapLoaded
    // holds what did.
    isMiniMapLoaded = true;
    isMiniMapLoading = false;
}

void GameManagers::BackgroundInGameLoadDone() {
    // The count can be below the number of references, since those that yield nothing are skipped.
    log::info("=======================>Background in game load done! Count={}", lstBackgroundLoaded.size());
    isBackgroundInGameLoaded = true;
    isBackgroundInGameLoading = false;
}

void GameManagers::FloorInGameLoadDone() {
    log::info("=======================>Floor in game load done! Count={}", lstFloorLoaded.size());
    isFloorInGameLoaded = true;
    isFloorInGameLoading = false;
}

void GameManagers::TutorialLoadDone() {
    // Saved whatever the count is, unlike the map's mark.
    Prefs::set_int(download_keys::kFirstLoaded, 1);
    log::info("=======================>Tutorial load done! Count={}", lstTutorialCompleted.size());
    isTutorialLoaded = true;
    isTutorialLoading = false;
}

void GameManagers::YourIslandLoadDone() {
    log::info("=======================>Your island load done! count= {}", lstYourIslandCompleted.size());
    // The island has no loaded flag; this check decides instead. When it is false no mark is saved
    // and no scene is opened.
    if (!YourIslandCheckLoadSuccessful()) return;
    Prefs::set_int(download_keys::kIslandFirstLoaded, 1);
    const auto map = MapController::instance;
    // The download can end after the panel was closed, so the scene is loaded only while the panel
    // is active.
    if (map && map->uiYourIslandLoadData && map->uiYourIslandLoadData->object().active_in_hierarchy())
        map->uiYourIslandLoadData->LoadSceneYourIsland();
}

}  // namespace gb
