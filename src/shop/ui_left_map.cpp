/*
 * Decides which buttons of the map's left column show, from the progress saved in VariableSystem.
 * start handles the lives bar, the video button and the VIP button; the pack and race buttons wait
 * for their own Init methods, which start does not call.
 */
#include "shop/ui_left_map.h"

#include "daily/ui_watch_video_get_gift.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "shop/ui_pack_on_map.h"
#include "social/race_screens.h"
#include "ui/screen/fix_resolution_canvas.h"

namespace gb {

namespace {

bool long_display() {
    const FixResolutionCanvas* fit = FixResolutionCanvas::current.get();
    return fit && fit->CheckLongDisplay();
}
}  // namespace

void UILeftMap::start() {
    set_shown(objBarHeart, false);
    set_shown(objButtonWatchVideoOnDay, false);
    set_shown(objButtonSubcription, false);
    if (long_display())
        if (auto* rect = object().get<RectTransform>()) rect->set_anchored_position(posIPX);
    // The three stay hidden at level 1 and can appear from level 2 on.
    if (VariableSystem::LevelMax() <= 1) return;
    set_shown(objBarHeart, true);
    set_shown(objButtonWatchVideoOnDay, true);
    const bool vip = VariableSystem::IsSubcriptionRemoveAds();
    log::info("=======================> Sub active: {}", vip ? "True" : "False");
    set_shown(objButtonSubcription, !vip);
}

void UILeftMap::InitPack() {
    if (!UIPackOnMap) return;
    if (VariableSystem::LevelMax() < kPackLevel) {
        UIPackOnMap->Close();
        return;
    }
    const MapController* map = MapController::instance.get();
    // This return comes before the day check and the draw, and leaves the button as it is.
    if (map && map->levelManager && !map->levelManager->CheckLevelShowedFirst()) return;
    const bool newDay = VariableSystem::CheckANewDayPack();
    // The draw is stored before the read below, which therefore gives the new pack on a new day
    // and the earlier one otherwise.
    if (newDay) VariableSystem::PackCurrent(VariableSystem::RandomNormalPack());
    const PACK pack = VariableSystem::PackCurrent();
    if (pack == PACK::None || VariableSystem::CheckPackBought(pack)) {
        UIPackOnMap->Close();
        return;
    }
    // newDay serves as the reset flag: true restarts the countdown and asks for the popup, false
    // shows the button with the countdown it already had.
    UIPackOnMap->Init(pack, kPackLength, newDay);
}

void UILeftMap::CloseUIPackOnMap() {
    if (UIPackOnMap) UIPackOnMap->Close();
}

void UILeftMap::CloseSubcription() {
    set_shown(objButtonSubcription, false);
}

void UILeftMap::InitRaceTournamentOnMap() {
    if (!UIRaceTournamentOnMap) return;
    if (VariableSystem::RaceTournament() > 0) {
        UIRaceTournamentOnMap->object().set_active(true);
        UIRaceTournamentOnMap->Init(false);
    } else {
        UIRaceTournamentOnMap->object().set_active(false);
    }
}

void UILeftMap::_WatchVideoOnDayClick() {
    PlaySound(clipBtnClick);
    if (uiWatchVideoOnDay) uiWatchVideoOnDay->Init();
}

}  // namespace gb
