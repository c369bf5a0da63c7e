// The worlds of the map and the map's start: every button set from the level table, the view placed on the
// current world, the avatar on the highest level; and a world's buttons built when first needed, set as the others.

#include <algorithm>

#include "data/data_cache.h"
#include "data/variable_system.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "social/felbo.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
constexpr int kLevelsPerWorld = 10;

// One saved key per world. ShowLevel writes it; CreateWorld and OpeningWorld read it.
std::string shown_key(int world) {
    return "KeyShowFirstWorld" + std::to_string(world);
}
}  // namespace

// The button list may hold empty entries for a world not built yet; BuildWorld fills it again once
// the buttons exist.
WorldData LevelManager::CreateWorld(int world) {
    WorldData data;
    data.m_worldNum = world;
    data.m_levels = WorldButtons(world);
    data.showedFirst = CoreUtils::IsBool(Prefs::get_text(shown_key(world)));
    data.posWorldY = WorldViewY(world);
    return data;
}

// The view opens on the world before the newest until that one has been shown. With level 21 as
// the highest the world is 3, and the result is 2 while its key is unset, 3 afterwards.
int LevelManager::OpeningWorld() {
    const int highest = std::max(VariableSystem::LevelMax(), 1);
    const int worlds = std::max(VariableSystem::levelLimited / kLevelsPerWorld, 1);
    const int world = std::clamp((highest - 1) / kLevelsPerWorld + 1, 1, worlds);
    // The first world is never revealed.
    if (world == 1 || CoreUtils::IsBool(Prefs::get_text(shown_key(world)))) return world;
    return world - 1;
}

// World 1 sits at 0 and each further world one section lower, so world 3 gives minus two sections.
float LevelManager::WorldViewY(int world) {
    return -(kSizeMap * static_cast<float>(world - 1));
}

// The records must exist before BuildWorld runs, since it refreshes the button list of the record
// it finds. Clearing the map invalidates worldCurrent, so the pointer is taken anew below, and
// lstLevelInmap is copied last to include the new buttons.
void LevelManager::CreateWorldData() {
    worldsData.clear();
    const int worlds = VariableSystem::levelLimited / kLevelsPerWorld;
    for (int w = 1; w <= worlds; ++w) worldsData[w] = CreateWorld(w);
    // Levels 1 to 10 give world 1 and 11 to 20 give world 2. The inner max keeps the upper bound
    // from falling below the lower one, which clamp does not allow.
    worldIndex = std::clamp((VariableSystem::LevelMax() - 1) / kLevelsPerWorld + 1, 1, std::max(worlds, 1));
    // The current world's buttons are the reveal's, and the map opens on them.
    BuildWorld(worldIndex);
    auto it = worldsData.find(worldIndex);
    worldCurrent = it == worldsData.end() ? nullptr : &it->second;
    lstLevelInmap = worldCurrent ? worldCurrent->m_levels : std::vector<Ref<ButtonLevel>>{};
}

bool LevelManager::CheckLevelShowedFirst() const {
    return worldCurrent && worldCurrent->showedFirst;
}

bool LevelManager::CheckShowLevelNewMap() {
    return VariableSystem::LevelMax() > kLevelsPerWorld && !CheckLevelShowedFirst();
}

// Needs worldIndex and worldCurrent from CreateWorldData. Buttons get their state first, then the
// view, avatar and flag are placed.
void LevelManager::StartLevel() {
    LoadLevel();
    ShutCages();
    ShowLevelNormal();
    if (recY) recY->set_size_delta({0, kContentMargin + sizeMap * static_cast<float>(worldIndex)});
    const int sections = static_cast<int>(reclstMaps.size());
    // worldIndex counts from one, so as a list index it names the section after the current one:
    // world 2 puts the cloud on the third section. The bound keeps it off the last section.
    if (recUiCloud && worldIndex < sections - 1 && reclstMaps[worldIndex]) {
        recUiCloud->object().set_active(true);
        recUiCloud->object().set_parent(&reclstMaps[worldIndex]->object(), false);
        recUiCloud->set_anchored_position({0, 0});
        recUiCloud->object().set_local_scale(1.0f);
    }
}

void LevelManager::LoadLevel() {
    m_loaded = true;
    // Reads the list directly, because going through Button would build every world at once.
    for (size_t i = 0; i < lstLevel.size(); ++i)
        if (ButtonLevel* button = lstLevel[i].get()) LoadButton(*button, static_cast<int>(i));
}

void LevelManager::LoadButton(ButtonLevel& button, int index) const {
    const auto& table = DataCache::dataLevelCache;
    if (index < 0 || index >= static_cast<int>(table.size())) return;
    const auto& saved = table[index];
    if (saved.Open != 1) {
        button.Close();
        button.SetAnimLock();
        return;
    }
    // After a win the newest level does not get its current-level animation here; IEWalk plays the
    // opening one when the avatar arrives.
    if (index + 1 == VariableSystem::LevelMax()) {
        if (!VariableSystem::isWinningMatch) button.DoResetAnimCurrent();
    } else {
        button.SetAnimCompleted();
    }
    button.Open();
    if (saved.Star > 0) button.SetOpenLevel(saved.Star);
}

void LevelManager::ShowLevelNormal() {
    // This test must come before ShowLevelNewMap, which marks the world as shown. Tested later, a
    // world still waiting for its reveal would start the walk as well.
    if (CheckLevelShowedFirst()) {
        if (VariableSystem::isWinningMatch) {
            start_routine(IEWalk());
        } else {
            SetAvtCurrentInMap(VariableSystem::LevelMax() - 1);
            if (ButtonLevel* b = Button(VariableSystem::LevelMax() - 1)) b->DoResetAnimCurrent();
        }
    }
    ShowLevelNewMap();
    SetRaceTournamentFlagOnMap();
}

void LevelManager::ShowLevelNewMap() {
    const int highest = VariableSystem::LevelMax();
    // OpeningWorld reads the saved key, so the view is placed before ShowLevel writes it.
    if (recY) recY->set_anchored_position({0, WorldViewY(OpeningWorld())});
    if (highest <= kLevelsPerWorld) {
        ShowLevel(true);
        // The first world is never revealed: the avatar stands on the highest level unless it is walking there.
        if (!VariableSystem::isWinningMatch) SetAvtCurrentInMap(highest - 1);
    } else if (!CheckLevelShowedFirst()) {
        // Until the reveal brings the avatar to the new world, it waits on the level just won.
        SetAvtCurrentInMap(highest - 2);
        // The reveal path returns early, so friends, the boss and the map's animation are not
        // started here.
        isShowingLevel = true;
        if (startReveal) startReveal();
        ShowLevel(false);
        return;
    } else {
        ShowLevel(true);
        SetAvtCurrentInMap(highest - 1);
    }
    Felbo::GetFriendUsers();
    CreateBoss(worldIndex);
    if (MapController::instance) MapController::instance->ShowAnimation();
}

void LevelManager::ShowLevel(bool includeCurrent) {
    Prefs::set_text(shown_key(worldIndex), "true");
    if (worldCurrent) worldCurrent->showedFirst = true;
    // An exclusive bound. In world 3, true gives 4 and shows worlds 1 to 3; false gives 3 and
    // leaves world 3 to the reveal, though its key is saved either way.
    m_shownBelow = includeCurrent ? worldIndex + 1 : worldIndex;
    for (auto& [number, world] : worldsData) {
        // Stopping here relies on the worlds being visited in rising order.
        if (number >= m_shownBelow) break;
        ShowWorld(world);
    }
}

void LevelManager::ShowWorld(WorldData& world) {
    for (auto& button : world.m_levels)
        if (button) button->object().set_local_scale(1.0f);
}

// The last world may come out short: with 25 buttons, world 3 gets 5.
std::vector<Ref<ButtonLevel>> LevelManager::WorldButtons(int world) const {
    std::vector<Ref<ButtonLevel>> buttons;
    for (int i = (world - 1) * kLevelsPerWorld; i < world * kLevelsPerWorld; ++i)
        if (i < static_cast<int>(lstLevel.size())) buttons.push_back(lstLevel[i]);
    return buttons;
}

// Builds the button's world on first request, so index 23 builds world 3. The result can still be
// null, both for an index out of range and for a slot left empty after building.
ButtonLevel* LevelManager::Button(int index) {
    if (index < 0 || index >= static_cast<int>(lstLevel.size())) return nullptr;
    if (!lstLevel[index]) BuildWorld(index / kLevelsPerWorld + 1);
    return lstLevel[index].get();
}

void LevelManager::BuildWorld(int world) {
    if (world < 1 || !buildWorld) return;
    if (static_cast<int>(m_built.size()) < world) m_built.resize(world, false);
    if (m_built[world - 1]) return;
    // Marked before the builder is called, so a request for a button from within it cannot start
    // the same build again.
    m_built[world - 1] = true;
    buildWorld(world);
    auto data = worldsData.find(world);
    if (data != worldsData.end()) data->second.m_levels = WorldButtons(world);
    const int first = (world - 1) * kLevelsPerWorld;
    for (int i = first; i < first + kLevelsPerWorld && i < static_cast<int>(lstLevel.size()); ++i) {
        ButtonLevel* button = lstLevel[i].get();
        // Before LoadLevel has run the buttons are left alone, as it will set them itself.
        if (button && m_loaded) LoadButton(*button, i);
    }
    // ShowLevel has already passed this world, so its late buttons are scaled here.
    if (data != worldsData.end() && world < m_shownBelow) ShowWorld(data->second);
}

}  // namespace gb
