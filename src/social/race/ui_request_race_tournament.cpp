/*
 * Offers a race when the player's highest level matches a race's begin level, and records the
 * answer. Init chooses the race and fills the popup; the three button handlers then join, decline
 * or open the subscription pack. The flag m_answered lets one answer through per offer. Joining
 * writes the saved race state that the map button and the board read afterwards.
 */
#include "social/race/ui_request_race_tournament.h"

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/system/device.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"
#include "shop/ui_left_map.h"
#include "social/race/ui_race_tournament_on_map.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The 1-based number of the first race of that kind, 0 for none.
int number_of(RaceTournamentType type) {
    auto managers = GameManagers::Instance();
    if (!managers) return 0;
    const auto& races = managers->lstRaceTournament;
    for (size_t i = 0; i < races.size(); ++i)
        if (races[i].type == type) return static_cast<int>(i) + 1;
    return 0;
}

void open_play_popup() {
    if (const auto& map = MapController::instance; map && map->formPopupPlay) map->formPopupPlay->LoadDataLevel();
}
}  // namespace

void UIRequestRaceTournament::Open() {
    isOpened = true;
    object().set_active(true);
    if (popup) popup->restart("On");
}

void UIRequestRaceTournament::Close() {
    isOpened = false;
    object().set_active(false);
}

void UIRequestRaceTournament::Init() {
    auto managers = GameManagers::Instance();
    // No offer is made while a race is joined, so a running race can't be replaced.
    if (VariableSystem::RaceTournament() > 0 || !managers) return;
    raceTournament = {};
    for (const auto& race : managers->lstRaceTournament)
        if (race.beginLevel == VariableSystem::LevelMax()) {
            raceTournament = race;
            break;
        }
    // The race was reset to its default above, so type None means that no race begins at this
    // level.
    if (raceTournament.type == RaceTournamentType::None) return;
    m_answered = false;
    isVIP = managers->IsJoinRaceTournamentFree;
    const std::string target = std::to_string(raceTournament.targetLevel);
    if (txtNotify) txtNotify->set_text(target);
    const std::string hours =
        LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(Key::Hours) : "Hours";
    if (txtTime) txtTime->set_text(std::to_string(raceTournament.time) + " " + hours);
    if (txtTargetLevel) txtTargetLevel->set_text(target);
    if (txtCoin) txtCoin->set_text(std::to_string(raceTournament.coin));
    VariableSystem::BeginLevelRaceTournament(raceTournament.beginLevel);
    Open();
    // The free mark takes the place of the price, the lock and the VIP button, so the two sets are
    // never shown together.
    if (objFree) objFree->set_active(isVIP);
    if (objPrice) objPrice->set_active(!isVIP);
    if (objLockVIP) objLockVIP->set_active(!isVIP);
    if (objButtonVIP) objButtonVIP->set_active(!isVIP);
}

void UIRequestRaceTournament::_StartRaceTournament() {
    if (m_answered) return;
    PlaySound(clipBtnClick);
    const auto& map = MapController::instance;
    // Checked before m_answered is set, so a player short of coins can come back to the same offer
    // and press again.
    if (!isVIP && VariableSystem::Coins() < raceTournament.coin) {
        if (map && map->formNocoin) map->formNocoin->Open();
        return;
    }
    m_answered = true;
    if (map) map->UpLevelFlagRaceTournament();
    // Saved before the map button's Init below, which returns at once while the number is 0.
    VariableSystem::RaceTournament(number_of(raceTournament.type));
    if (!isVIP) {
        VariableSystem::SpendCoins(raceTournament.coin);
        LogManager::LogResource("sink", "freeRacer", "", "gold", raceTournament.coin, VariableSystem::LevelMax());
    }
    start_routine(Torvo::IEUpdateBuyLives(Device::facts().unique_id,
                                          "feeRacer_at_lv" + std::to_string(VariableSystem::levelCurrent) + ","));
    // A mark left by an earlier race must be cleared before the map button's Init, or the new
    // countdown would be ended immediately.
    VariableSystem::IsDoneRaceTournament(false);
    // Tells the board to draw a new field at its next opening instead of reshuffling lines from an
    // earlier race.
    VariableSystem::FirstRaceTournament(true);
    if (map && map->UILeft && map->UILeft->UIRaceTournamentOnMap) map->UILeft->UIRaceTournamentOnMap->Init(true);
    open_play_popup();
    hide();
}

void UIRequestRaceTournament::_CloseClick() {
    if (m_answered) return;
    m_answered = true;
    PlaySound(clipBtnClick);
    open_play_popup();
    // Declining stores 0, the value for no joined race, so the offer can appear again while the
    // level still matches.
    VariableSystem::RaceTournament(0);
    hide();
}

void UIRequestRaceTournament::_VIPClick() {
    if (m_answered) return;
    m_answered = true;
    PlaySound(clipBtnClick);
    // Opens the subscription pack without joining: no coins are spent and no race number is saved.
    if (const auto& map = MapController::instance) map->OpenSubcriptonPack();
    hide();
}

void UIRequestRaceTournament::hide() {
    if (popup) popup->restart("Off");
}

}  // namespace gb
