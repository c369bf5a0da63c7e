// Friends' avatars from the game server's reply, the boss in the current world's lair and the race flag.

#include <nlohmann/json.hpp>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "social/felbo.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
constexpr glm::vec2 kNoLair{-500, 500};

// A missing field and a null one both give an empty string. Text comes back without its quotes and
// a number as its digits, so a level sent as 12 or as "12" reads the same.
std::string field_text(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

void LevelManager::CreateAvtFriend() {
    Felbo::GetFriendUsers();
}

// The reply arrives later, so the callback holds a Ref to the map and tests it before use.
void LevelManager::StartGetInforFromServer() {
    start_routine(
        Torvo::GetInforFriend(Felbo::IdUserFriends, [self = Ref<LevelManager>(*this)](const std::string& reply) {
            if (self) self->CallBackGetInforFriends(reply);
        }));
}

void LevelManager::CallBackGetInforFriends(std::string_view reply) {
    if (reply.empty() || reply.find("records") == std::string_view::npos) return;
    // With false as the last argument, bad text gives a discarded value instead of an exception,
    // and the next line drops it.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return;
    auto records = json.find("records");
    if (records == json.end() || !records->is_array()) return;
    for (const auto& record : *records) {
        // An entry that is no object ends the loop, while one that only lacks its id or level is
        // skipped. Avatars already made stay.
        if (!record.is_object()) break;
        const std::string id = field_text(record, "FbId");
        const std::string level_text = field_text(record, "Level");
        if (id.empty() || level_text.empty()) continue;
        const int level = CoreUtils::GetInt(level_text);
        if (level < 1 || level >= VariableSystem::levelLimited) continue;
        // The first level stored for an id is kept, even if a later reply brings another. The
        // player's own record is stored too, but gets no friend avatar.
        if (!friendData.contains(id)) friendData[id] = level;
        if (id != Felbo::UserId) CreateAvt(id, level);
    }
}

void LevelManager::CreateAvt(std::string_view id, int level) {
    ButtonLevel* button = Button(level - 1);
    if (!button || !friendTemplate) return;
    Object& made = friendTemplate(button->object(), id);
    // The count is read before it goes up, so the first friend stands on the marker, the second 2
    // units off on both axes and the third 4.
    const float c = static_cast<float>(button->countAvtOnLevel);
    if (auto* rect = made.get<RectTransform>()) rect->set_anchored_position(button->markerSpot + glm::vec2(2 * c));
    made.set_local_scale(1.0f);
    button->countAvtOnLevel += 1;
}

// Worlds count from one and the lists from zero. A world outside the position list leaves the boss
// as he is.
void LevelManager::CreateBoss(int world) {
    if (!recBoss || world < 1 || world > static_cast<int>(arrBossPositionOnMap.size())) return;
    log::debug("================> MAP: {}", world);
    recBoss->object().set_active(true);
    if (world <= static_cast<int>(reclstMaps.size()) && reclstMaps[world - 1])
        recBoss->object().set_parent(&reclstMaps[world - 1]->object(), false);
    // Set after the change of parent, because an anchored position is relative to the parent.
    recBoss->set_anchored_position(arrBossPositionOnMap[world - 1]);
}

glm::vec2 LevelManager::GetPosBossInWorldMap(int world) const {
    if (world < 1 || world > static_cast<int>(arrBossPositionOnMap.size())) return kNoLair;
    return arrBossPositionOnMap[world - 1];
}

// The flag is hidden first, so each early way out leaves it hidden. A stored level of zero or less
// means there is no flag.
void LevelManager::SetRaceTournamentFlagOnMap() {
    if (raceTournamentFlag) raceTournamentFlag->object().set_active(false);
    int flag = VariableSystem::RaceTournamentFlagLevel();
    if (flag <= 0) return;
    auto managers = GameManagers::Instance();
    const int highest = VariableSystem::LevelMax();
    if (flag < highest && managers) {
        for (const auto& race : managers->lstRaceTournament) {
            // With races beginning at 10, 20 and 30, a stored 20 and a highest level of 25, the
            // flag moves to 30 and that is saved. The first match in list order wins; without one
            // the stored level stays.
            if (race.beginLevel >= highest) {
                flag = race.beginLevel;
                VariableSystem::RaceTournamentFlagLevel(flag);
                break;
            }
        }
    }
    PlaceFlag(flag);
}

// Moves the stored flag to the race listed after the present one: with races at 10, 20 and 30, a
// flag at 20 goes to 30, and one at 30 becomes -1. A level that is not in the list also gives -1.
void LevelManager::UpLevelFlagRaceTournament() {
    auto managers = GameManagers::Instance();
    if (!managers) return;
    const auto& races = managers->lstRaceTournament;
    const int flag = VariableSystem::RaceTournamentFlagLevel();
    int next = -1;
    for (size_t i = 0; i < races.size(); ++i)
        if (races[i].beginLevel == flag) next = i + 1 < races.size() ? races[i + 1].beginLevel : -1;
    VariableSystem::RaceTournamentFlagLevel(next);
    // After the last race there is no flag to show.
    if (raceTournamentFlag) raceTournamentFlag->object().set_active(false);
    PlaceFlag(next);
}

void LevelManager::PlaceFlag(int flagLevel) {
    if (!raceTournamentFlag || flagLevel <= 0) return;
    // Index 0, the first button, stands unless a listed race begins at this level.
    int index = 0;
    if (auto managers = GameManagers::Instance())
        for (const auto& race : managers->lstRaceTournament)
            if (race.beginLevel == flagLevel) {
                index = flagLevel - 1;
                break;
            }
    ButtonLevel* button = Button(index);
    if (!button) return;
    Object& flag = raceTournamentFlag->object();
    flag.set_active(true);
    flag.set_parent(&button->object(), false);
    raceTournamentFlag->set_anchored_position(kFlagSpot);
    flag.set_local_scale(1.0f);
    flag.set_as_first_sibling();
}

}  // namespace gb
