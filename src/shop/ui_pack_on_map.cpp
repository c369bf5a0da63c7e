#include "shop/ui_pack_on_map.h"

#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "shop/form_pack_special.h"
#include "shop/ui_pack.h"
#include "ui/timers/count_down_times.h"

namespace gb {

void UIPackOnMap::Open() {
    object().set_active(true);
}

void UIPackOnMap::Close() {
    object().set_active(false);
}

void UIPackOnMap::Init(PACK packType, float timeInit, bool resetTime) {
    timeInitPack = timeInit;
    type = packType;
    Open();
    SetCountDown();
    if (resetTime) {
        // A new offer: its countdown starts now, before the popup shows it, so that yesterday's end time cannot
        // hide the button of the offer that has just begun.
        if (countDown) countDown->ResetTime(0);
        OpenPack();
    }
    if (countDown && countDown->GetDoneWithIndex(0)) Close();
}

void UIPackOnMap::SetCountDown() {
    if (!countDown) return;
    if (const auto key = VariableSystem::GetKeyCountDownTimePack(type)) countDown->SetKeyName(0, *key);
    countDown->SetInitTime(0, timeInitPack, Times::None);
    countDown->Init(true);
}

void UIPackOnMap::OpenPack() {
    const MapController* map = MapController::instance.get();
    if (map && map->formpackSpecial && map->formpackSpecial->isOpened) return;
    if (UIPack) UIPack->Init(type, timeInitPack);
}

void UIPackOnMap::_Click() {
    PlaySound(clipBtnClick);
    if (UIPack) UIPack->Init(type, timeInitPack);
}

void UIPackOnMap::_DoneCownDownTimePack() {
    if (UIPack && UIPack->object().active_self()) UIPack->Close();
    Close();
}

void UIPackOnMap::ResetCountDownTimePack() {
    Open();
    if (countDown) countDown->ResetAllTime(0);
}

}  // namespace gb
