/*
 * Fills one daily-mission row and pays its claim. SetData picks the variant and fixes the reward,
 * then hands over to UpdateData, which draws the progress first and lets the claimed state
 * override it. OnclickGet acts only on a finished, unclaimed row, and it updates the row before
 * recounting because the count reads the rows' finish flags.
 */
#include "daily/missions/item_daily_mission.h"

#include <algorithm>

#include "daily/form_mission.h"
#include "daily/game_share.h"
#include "daily/missions/mission_rewards.h"
#include "daily/wheel/ui_lucky_wheel.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "ui/kit/counters.h"

namespace gb {

namespace {
constexpr int kShareGroup = 4, kWheelGroup = 1, kWheelVariant = 0;

void write(const Ref<Text>& text, std::string value) {
    if (text) text->set_text(std::move(value));
}
// The share mission's Go shares the store page: while none is set there is nothing to share, and no Go is offered.
bool offers_go(int group) {
    return group != kShareGroup || has_game_link();
}
bool doubled() {
    auto managers = GameManagers::Instance();
    return managers && managers->IsDailyTaskDoubleRewards;
}
}  // namespace

// The doubling is read here and kept until the next SetData, so a claim pays what held when the
// row was filled: a reward of 50 gives coinReward 100 while the text stays 50.
void ItemDailyMission::SetData(int group, std::vector<DailyMission> variants, int idMission, int value,
                               int claimedCount) {
    isX2Reward = doubled();
    groupId = group;
    dailyMissionGroup = std::move(variants);
    IdMission = variant_index(idMission, static_cast<int>(dailyMissionGroup.size()));
    // An empty group gives -1, and the row keeps its earlier texts and target.
    if (IdMission < 0) return;
    const DailyMission& mission = dailyMissionGroup[static_cast<size_t>(IdMission)];
    write(txtTitle, mission.Title);
    coinReward = mission.Reward * (isX2Reward ? 2 : 1);
    write(txtCoins, std::to_string(mission.Reward));  // the x2 mark tells the doubling
    SetX2Reward();
    target = mission.Target;
    UpdateData(value, claimedCount);
}

void ItemDailyMission::UpdateData(int value, int claimedCount) {
    currentValue = value;
    claimed = claimedCount;
    isClaimed = false;
    show_progress();
    // Must follow show_progress, which sets finish for a full bar; a claimed mission at 20/20
    // would otherwise offer its reward again.
    if (claimed >= 1) show_claimed();
}

void ItemDailyMission::show_progress() {
    // The target is 0 until SetData has run, and the division below needs it above 0.
    if (target <= 0) return;
    write(txtProcess, std::to_string(std::min(currentValue, target)) + "/" + std::to_string(target));
    const float fill = std::min(static_cast<float>(currentValue) / static_cast<float>(target), 1.0f);
    if (imgProcessBar) kit::show_progress(*imgProcessBar, fill, {});
    finish = fill >= 1;
    // Both buttons can be hidden: an unfinished share mission without a store link has neither Go
    // nor Get.
    set_shown(btnIncomplete, !finish && offers_go(groupId));
    set_shown(btnGet, finish);
    set_shown(imgCompleted, false);
    set_shown(objCoins, true);
    if (finish) object().set_as_first_sibling();
}

void ItemDailyMission::show_claimed() {
    finish = false;
    isClaimed = true;
    set_shown(btnIncomplete, false);
    set_shown(btnGet, false);
    set_shown(imgCompleted, true);
    set_shown(objCoins, false);
    object().set_as_last_sibling();
}

void ItemDailyMission::SetX2Reward() {
    set_shown(objX2Reward, isX2Reward);
}

void ItemDailyMission::OnclickGet() {
    if (!finish || isClaimed || groupId < 1 || groupId > static_cast<int>(DataCache::dataMissionDailyCache.size()))
        return;
    finish = false;
    if (formMission) formMission->PlayClaimRewardSound();
    pay_mission_coins(object(), "mission", coinReward, lstItemRewardResult);
    DataCache::AddMissionDailyCache(groupId, 0, 1);
    DataCache::dataMissionDailyCache[static_cast<size_t>(groupId - 1)].Notify = 0;
    UpdateData(currentValue, claimed + 1);
    // The badge follows the counts with this mission claimed.
    FormMission::CountDailyMissionFinish();
    FormMission::RefreshMapBadge();
    if (formMission) {
        // Counted and stored before CheckMissionAll, so the check runs with this claim included.
        formMission->countDailyAll += 1;
        Prefs::set_int(FormMission::kCountDailyAllKey, formMission->countDailyAll);
        formMission->CheckMissionAll();
    }
    FormMission::SaveClaims();
}

void ItemDailyMission::OnClickGo() {
    play_click();
    if (groupId == kShareGroup) {
        if (formMission) formMission->_ShareFacebook();
        return;  // the screen stays open
    }
    MapController* map = MapController::instance.get();
    // Only the first variant of group 1 is about the wheel; its other variants are played in
    // levels and go to the popup.
    if (map && groupId == kWheelGroup && IdMission == kWheelVariant) {
        if (map->UILuckyWheel) map->UILuckyWheel->Init();
    } else if (map && map->formPopupPlay) {
        map->formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    }
    if (formMission) formMission->Close();
}

}  // namespace gb
