/*
 * Fills one achievement row from its group's levels and pays the claim of a finished level.
 * SetData starts a row and UpdateData refreshes it, and both end in show_level, which derives
 * finish from the progress. Get relies on that flag, advances the saved record, refills the row
 * with the next level and only then recounts, since the count reads the rows.
 */
#include "daily/missions/item_achievement.h"

#include <algorithm>

#include "daily/form_daily_reward.h"
#include "daily/form_mission.h"
#include "daily/missions/mission_rewards.h"
#include "daily/wheel/ui_lucky_wheel.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "ui/kit/counters.h"

namespace gb {

namespace {
// Group numbers are 1-based and follow the rows of the text key table, so reordering that table
// breaks these.
constexpr int kLoginGroup = 5, kWheelGroup = 8, kInviteGroup = 9;

void write(const Ref<Text>& text, std::string value) {
    if (text) text->set_text(std::move(value));
}
}  // namespace

void ItemAchievement::SetData(int group, std::vector<Achievement> levels, int level, int value) {
    groupAchie = group;
    achievementGroup = std::move(levels);
    currentLevelAchie = std::max(level, 1);  // a damaged record reads as 0
    currentValue = value;
    show_level(true);
}

void ItemAchievement::UpdateData(int level, int value) {
    currentLevelAchie = std::max(level, 1);
    currentValue = value;
    show_level(false);
}

void ItemAchievement::show_level(bool withReward) {
    if (achievementGroup.empty()) return;
    // Past the last level the last one stays in view: with 5 levels, level 6 gives min(6, 5) - 1 =
    // 4.
    const auto shown = static_cast<size_t>(std::min(currentLevelAchie, static_cast<int>(achievementGroup.size())) - 1);
    const Achievement& level = achievementGroup[shown];
    write(txtDetail, level.Detail);
    write(txtTitle, level.Title);
    if (withReward || coinReward == 0) {
        coinReward = level.Reward;
        write(txtCoins, std::to_string(coinReward));
    }
    write(txtProcess, std::to_string(std::min(currentValue, level.Target)) + "/" + std::to_string(level.Target));
    const float fill = std::min(static_cast<float>(currentValue) / static_cast<float>(level.Target), 1.0f);
    if (imgProcessBar) kit::show_progress(*imgProcessBar, fill, {});
    target = level.Target;
    finish = fill >= 1;
    set_shown(btnIncomplete, !finish);
    set_shown(btnGet, finish);
    set_shown(objDone, false);
    set_shown(imgCoins, true);
    if (finish) object().set_as_first_sibling();
    // The last level's target may be met here, so finish has to be cleared again, or
    // CountAchievementFinish would count the row as claimable.
    if (all_done()) {
        finish = false;
        set_shown(btnIncomplete, false);
        set_shown(btnGet, false);
        set_shown(objDone, true);
        set_shown(imgCoins, false);
        write(txtProcess, std::to_string(target) + "/" + std::to_string(target));
        object().set_as_last_sibling();
    }
}

void ItemAchievement::Get() {
    if (all_done() || !finish || groupAchie < 1 ||
        groupAchie > static_cast<int>(DataCache::dataAchievementCache.size()))
        return;
    // Cleared before the payout, so a repeated call stops at the guard above until SetData decides
    // anew; progress is cumulative and may already meet the next target.
    finish = false;
    if (formMission) formMission->PlayClaimRewardSound();
    pay_mission_coins(object(), "achievement", coinReward, lstItemRewardResult);
    object().set_as_last_sibling();
    DataCache::AddAchievmentCache(groupAchie, 0, 1);
    auto& record = DataCache::dataAchievementCache[static_cast<size_t>(groupAchie - 1)];
    record.Level = std::max(record.Level, currentLevelAchie + 1);  // a damaged level claimed as 1 moves to 2
    // AddAchievement stays silent while Notify is 1, so the next level can be announced only after
    // this.
    record.Notify = 0;
    SetData(groupAchie, achievementGroup, currentLevelAchie + 1, currentValue);
    FormMission::CountAchievementFinish();
    FormMission::RefreshMapBadge();
    FormMission::SaveClaims();
}

// Login and wheel goals open their own screens, an invitation goal opens none, and the others open
// the play popup at the current level; the mission screen closes in each case.
void ItemAchievement::OnClickGo() {
    play_click();
    MapController* map = MapController::instance.get();
    if (map && groupAchie == kLoginGroup) {
        if (map->formDailyReward) map->formDailyReward->Init();
    } else if (map && groupAchie == kWheelGroup) {
        if (map->UILuckyWheel) map->UILuckyWheel->Init();
    } else if (map && groupAchie != kInviteGroup && map->formPopupPlay) {
        map->formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    }
    if (formMission) formMission->Close();
}

}  // namespace gb
