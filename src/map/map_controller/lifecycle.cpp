// The map controller's life: what it loads when made, the start of the arrival, the frame step and what it saves
// when the app goes away or the map is left.

#include "boosters/ui_story.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/map_level_data.h"
#include "map/overview/map_level.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "shop/ui_left_map.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
struct MissionKey {
    const char* key;
    int group;
    int value;
};
// Developer aid: a key adds to one daily-mission group.
constexpr MissionKey kMissionKeys[] = {{"A", 1, 10}, {"S", 2, 1}, {"D", 3, 1}, {"F", 4, 1},
                                       {"G", 5, 1},  {"H", 6, 1}, {"J", 7, 10}};

void show(Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
}  // namespace

void MapController::awake() {
    VariableSystem::MiniGameMode("None");
    if (!instance) instance = Ref<MapController>(*this);
    FormMission::LoadDataAchievement();
    FormMission::LoadDataDailyMission();
    const int finished = FormMission::CountAchievementFinish() + FormMission::CountDailyMissionFinish();
    show(notifyMission, finished > 0);
    if (auto* data = object().get<MapLevelData>()) mapLevelData = Ref<MapLevelData>(*data);
    if (auto managers = GameManagers::Instance()) {
        managers->LoadAddressableBegin();
        managers->LoadMapAddressable();
    }
}

void MapController::on_enable() {
    auto managers = GameManagers::Instance();
    // The downloaded map pieces replace their sections' placeholders once they are all in.
    if (managers && managers->IsMapPrefabLoaded() && mapLevel) mapLevel->SpawnMap();
    if (managers) managers->SubInit();
}

void MapController::start() {
    show(uiMapBottom, false);
    show(UITop, false);
    if (UIStory) UIStory->object().set_active(false);
    if (SoundBase::Instance && SoundBase::Instance->CheckAudio()) SoundBase::Instance->playmusicmenu();
    if (VariableSystem::NoelAddUnlimitedTime() > 0) {
        VariableSystem::AddUnlimitedTime(VariableSystem::NoelAddUnlimitedTime());
        VariableSystem::NoelAddUnlimitedTime(-1);
    }
    CheckUnlimitTime();
    if (levelManager) levelManager->CreateWorldData();
    // Without the story's screen the arrival goes on as after it.
    if (ShowStory() && UIStory) {
        UIStory->object().set_active(true);
        UIStory->Show();
    } else {
        show(uiMapBottom, true);
        show(UITop, true);
        if (CheckOpenJackAndPartnerSaidAfter()) isSaidPopupOpened = true;
        if (levelManager) levelManager->StartLevel();
    }
    if (UILeft) UILeft->InitRaceTournamentOnMap();
    if (mapLevelData) mapLevelData->LoadDataFromXML(VariableSystem::levelCurrent);
    // The share mission (group 4) counts shares only: a visit to the map is none.
    log::debug("==================> total star = {}", VariableSystem::TotalStar());
}

void MapController::update() {
    DeveloperKeys();
    TickUnlimitTime(Time::delta);
}

void MapController::DeveloperKeys() {
    for (const MissionKey& k : kMissionKeys) {
        if (!Input::key_down(k.key)) continue;
        FormMission::AddMissionDaily(k.group, k.value);
        return;
    }
}

void MapController::SaveLives(bool alwaysTimer) {
    if (alwaysTimer || VariableSystem::RestLifeTimer > 0)
        Prefs::set_float("RestLifeTimer", VariableSystem::RestLifeTimer);
    VariableSystem::RestLifeTimer = Prefs::get_float("RestLifeTimer");
    Prefs::set_int("heart", VariableSystem::Heart());
    VariableSystem::DateOfExit = saved::DateText(VariableSystem::GetNow());
    Prefs::set_text("DateOfExit", VariableSystem::DateOfExit);
}

void MapController::on_application_pause(bool paused) {
    if (paused) SaveLives(false);
}

void MapController::on_disable() {
    SaveLives(true);
    DataCache::SaveInforUser("");
}

void MapController::on_destroy() {
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
    DataCache::SaveInforUser("");
    DataCache::SaveLevelData(false);
    if (instance.get() == this) instance = {};
}

}  // namespace gb
