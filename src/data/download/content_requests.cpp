// When content is asked for: music, tutorial pictures, backgrounds and floors at start and on each map arrival,
// map sections and mini-map pictures from level 90 on, island pictures when the island is first opened. Until a
// group has been downloaded once, its request probes the connection first.

#include <algorithm>

#include "data/download/connectivity_probe.h"
#include "data/download/download_keys.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
using download_keys::kFirstLoaded;
using download_keys::kIslandFirstLoaded;
using download_keys::kMapFirstLoaded;
constexpr int kMapSectionsFrom = 90;
constexpr int kIslandAbove = 30;

bool LoadedOnce(std::string_view key) {
    return Prefs::get_int(key, -1) > 0;
}
void LogDisconnect() {
    log::info("========================> Internet disconnect!!!");
}
}  // namespace

void GameManagers::LoadAddressableBegin() {
    if (LoadedOnce(kFirstLoaded)) {
        StartGroups();
        return;
    }
    Ref<GameManagers> self(this);
    start_routine(CheckInternetConnection([self](bool connected) {
        if (!connected) return LogDisconnect();
        if (self) self->StartGroups();
    }));
}

void GameManagers::StartGroups() {
    LoadAudio();
    LoadTutorialSprite();
    LoadBackgroundInGame();
    LoadFloorInGame();
}

void GameManagers::LoadMapAddressable() {
    if (VariableSystem::LevelMax() < kMapSectionsFrom) return;
    if (LoadedOnce(kMapFirstLoaded)) {
        StartMapGroups();
        return;
    }
    Ref<GameManagers> self(this);
    start_routine(CheckInternetConnection([self](bool connected) {
        if (!connected) return LogDisconnect();
        if (self) self->StartMapGroups();
    }));
}

void GameManagers::StartMapGroups() {
    LoadMapPrefab();
    LoadMiniMap();
}

// One island request at a time: a second one while a probe or a pass runs would empty the list under the running
// pass and append to it twice, which could make up for a picture that failed.
void GameManagers::LoadYourIslandSprite() {
    if (VariableSystem::LevelMax() <= kIslandAbove || m_islandRequest.running()) return;
    m_islandRequest = start_routine(IELoadYourIslandRequest());
}

Routine GameManagers::IELoadYourIslandRequest() {
    if (LoadedOnce(kIslandFirstLoaded)) {
        co_await IELoadYourIslandSprite(false);
        co_return;
    }
    bool connected = false;
    co_await CheckInternetConnection([&connected](bool ok) { connected = ok; });
    if (!connected) {
        LogDisconnect();
        co_return;
    }
    co_await IELoadYourIslandSprite(true);
}

Routine GameManagers::CheckInternetConnection(std::function<void(bool)> action) {
    const HttpReply reply = co_await Http::get(ProbeAddress());
    action(reply.ok());
}

bool GameManagers::YourIslandCheckLoadSuccessful() const {
    return lstYourIslandCompleted.size() >= lstYourIslandReference.size();
}

// Parity of the level itself, not of its place in its world.
int GameManagers::MapAddressableLoad() const {
    const int levelMax = VariableSystem::LevelMax();
    const int sections = levelMax / 10 + (levelMax % 2 == 0 ? 1 : 2);
    return std::max(0, std::min(sections, VariableSystem::levelLimited / 10));
}

void GameManagers::LoadAudio() {
    if (isAudioLoading) return;
    isAudioLoading = true;
    start_routine(IELoadAudio());
}

Routine GameManagers::IELoadAudio() {
    start_routine(LoadHomeAudioTask());
    co_await next_frame();
    start_routine(LoadGamePlayAudioTask());
    co_await next_frame();
}

void GameManagers::LoadMapPrefab() {
    if (isMapPrefabLoading) return;
    isMapPrefabLoading = true;
    start_routine(IELoadMapPrefab());
}

Routine GameManagers::IELoadMapPrefab() {
    start_routine(LoadMapPrefabTask());
    co_await next_frame();
}

void GameManagers::LoadMiniMap() {
    if (isMiniMapLoading) return;
    isMiniMapLoading = true;
    start_routine(IELoadMiniMap());
}

Routine GameManagers::IELoadMiniMap() {
    start_routine(LoadMiniMapTask());
    co_await next_frame();
}

void GameManagers::LoadBackgroundInGame() {
    if (isBackgroundInGameLoading) return;
    isBackgroundInGameLoading = true;
    start_routine(IELoadBackgroundInGame());
}

Routine GameManagers::IELoadBackgroundInGame() {
    start_routine(LoadBackgroundInGameTask());
    co_await next_frame();
}

void GameManagers::LoadFloorInGame() {
    if (isFloorInGameLoading) return;
    isFloorInGameLoading = true;
    start_routine(IELoadFloorInGame());
}

Routine GameManagers::IELoadFloorInGame() {
    start_routine(LoadFloorInGameTask());
    co_await next_frame();
}

void GameManagers::LoadTutorialSprite() {
    if (isTutorialLoading) return;
    isTutorialLoading = true;
    start_routine(IELoadTutorialSprite());
}

Routine GameManagers::IELoadTutorialSprite() {
    start_routine(LoadTutorialTask());
    co_await next_frame();
}

Routine GameManagers::IELoadYourIslandSprite(bool _first) {
    lstYourIslandCompleted.clear();
    co_await LoadYourIslandTask(_first);
}

}  // namespace gb
