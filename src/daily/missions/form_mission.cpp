// The mission screen: opening, tabs, the all-missions chest and the share.

#include "daily/form_mission.h"

#include "daily/calendar/daily_rewards_table.h"
#include "daily/game_share.h"
#include "daily/missions/item_achievement.h"
#include "daily/missions/item_daily_mission.h"
#include "daily/missions/mission_rewards.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprites.h"
#include "platform/services/services.h"
#include "platform/services/social_network.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/counters.h"
#include "ui/kit/panels.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The index is not checked here; callers keep it within 0 to 2.
int chest_coins(int i) {
    return daily_rewards().chestCoins[static_cast<size_t>(i)];
}
constexpr Key kChestTitles[] = {Key::Complete2MissionToReward, Key::Complete5MissionToReward,
                                Key::Complete7MissionToReward};
constexpr int kShareMission = 4;

void write(const Ref<Text>& text, std::string value) {
    if (text) text->set_text(std::move(value));
}
// A chest goes from 0, goal not reached, to 1, ready, in CheckMissionAll, and from 1 to 2, taken,
// in OnClickGet.
int chest_state(int i) {
    return Prefs::get_int(FormMission::kChestKeys[i], 0);
}
}  // namespace

void FormMission::Open() {
    LoadDataAchievement();
    LoadDataDailyMission();
    CountAchievementFinish();
    CountDailyMissionFinish();
    FormBase::Open();
    auto managers = GameManagers::Instance();
    set_shown(iconSub, managers && managers->IsDailyTaskDoubleRewards);
    // Row k shows record k, and the loop stops at the shorter of the two lists.
    for (size_t k = 0; k < lstItemAchievement.size() && k < DataCache::dataAchievementCache.size(); ++k) {
        const auto& record = DataCache::dataAchievementCache[k];
        if (lstItemAchievement[k]) lstItemAchievement[k]->UpdateData(record.Level, record.Value);
    }
    for (size_t k = 0; k < lstItemDailyMission.size() && k < DataCache::dataMissionDailyCache.size(); ++k) {
        const auto& record = DataCache::dataMissionDailyCache[k];
        if (lstItemDailyMission[k]) lstItemDailyMission[k]->UpdateData(record.Value, record.Claimed);
    }
    countDailyAll = Prefs::get_int(kCountDailyAllKey, 0);
    Prefs::set_int(kCountDailyAllKey, countDailyAll);
    // Counted again now that the rows have been given their records.
    CountAchievementFinish();
    CountDailyMissionFinish();
    // Finds the first chest not yet taken. States 2, 1, 0 give chest 1 and its coins; with 2, 2, 2
    // the index stays at 2 and the completed panel replaces the other.
    idGiftAllCurrent = 0;
    write(txtCoinsMissionAll, "+" + std::to_string(chest_coins(0)));
    set_shown(objCompleted, false);
    set_shown(objNotComplete, true);
    if (chest_state(0) == 2) {
        idGiftAllCurrent = 1;
        write(txtCoinsMissionAll, "+" + std::to_string(chest_coins(1)));
        if (chest_state(1) == 2) {
            idGiftAllCurrent = 2;
            write(txtCoinsMissionAll, "+" + std::to_string(chest_coins(2)));
            if (chest_state(2) == 2) {
                set_shown(objCompleted, true);
                set_shown(objNotComplete, false);
            }
        }
    }
    SelectTab(0);
    // Comes last because it draws from idGiftAllCurrent and countDailyAll, both set above.
    CheckMissionAll();
}

void FormMission::Close() {
    CountAchievementFinish();
    CountDailyMissionFinish();
    // The badge reads the two counters, so they are brought up to date first.
    RefreshMapBadge();
    DataCache::SaveAchievementCache(false);
    FormBase::Close();
}

void FormMission::PlayClaimRewardSound() {
    PlaySound(clipClaimReward);
}

void FormMission::SelectTab(int id) {
    if (isCommingSoon) return;
    const bool daily = id == 0;
    if (daily) PlaySound(clipBtnClick);
    Ref<Object>& wanted = daily ? objPnDaily : objPnAchievement;
    // Choosing the panel that is already open changes nothing, though the daily tab has played its
    // click by then.
    if (!wanted || wanted->active_self()) return;
    set_shown(objPnDaily, daily);
    set_shown(objPnAchievement, !daily);
    if (tabs) kit::choose_tab(*tabs, daily ? 0 : 1);
}

void FormMission::CheckMissionAll() {
    // The index picks from arrays of three, so it is held to 0 to 2 before any use.
    idGiftAllCurrent = std::clamp(idGiftAllCurrent, 0, 2);
    maxMissionDailyAll = kChestGoals[idGiftAllCurrent];
    write(txtTitleAll, LocalizationManager::GetOrCreate().GetLocalizedValue(kChestTitles[idGiftAllCurrent]));
    // With a goal of 5, 3 missions fill 0.6 of the bar; 6 would give 1.2 and are held at 1, while
    // the text below still reads 6/5.
    if (imgFill)
        kit::show_progress(*imgFill, std::min(1.0f, static_cast<float>(countDailyAll) / maxMissionDailyAll), {});
    write(txtProcessDailyAll, std::to_string(countDailyAll) + "/" + std::to_string(maxMissionDailyAll));
    // Only a chest in state 0 becomes ready; without that test a taken one would return to 1 and
    // could be claimed again.
    if (countDailyAll >= maxMissionDailyAll && chest_state(idGiftAllCurrent) == 0)
        Prefs::set_int(kChestKeys[idGiftAllCurrent], 1);
    const bool ready = chest_state(0) == 1 || chest_state(1) == 1 || chest_state(2) == 1;
    if (imgGetGift && sttbtnGetGift[ready ? 1 : 0]) imgGetGift->set_picture(Sprites::get(sttbtnGetGift[ready ? 1 : 0]));
    if (chestMotion) {
        // This method runs after each claim and on each opening, so a loop already playing is left
        // alone instead of jumping back to its start.
        if (ready && !chestMotion->playing("Ready")) chestMotion->restart("Ready");
        if (!ready) {
            chestMotion->kill("Ready");
            chestMotion->object().set_local_scale(1);  // at rest, not where the loop was stopped
        }
    }
    set_shown(objNotify, ready);
}

void FormMission::OnClickGet() {
    lstItemRewardResult->clear();
    // Kept apart because idGiftAllCurrent moves on below, while the coins paid are still those of
    // the chest that was tapped.
    const int i = idGiftAllCurrent;
    if (i < 0 || i > 2 || chest_state(i) != 1) return;
    // Marked as taken before the coins are paid, so a second call for this chest stops at the
    // state test.
    Prefs::set_int(kChestKeys[i], 2);
    idGiftAllCurrent = std::min(i + 1, 2);
    write(txtCoinsMissionAll, "+" + std::to_string(chest_coins(idGiftAllCurrent)));
    if (i == 2) {
        set_shown(objCompleted, true);
        set_shown(objNotComplete, false);
    }
    PlayClaimRewardSound();
    pay_mission_coins(object(), "mission", chest_coins(i), lstItemRewardResult);
    // Draws the next chest, and makes it ready at once if countDailyAll already meets its goal.
    CheckMissionAll();
    SaveClaims();
}

void FormMission::_ShareFacebook() {
    if (!has_game_link()) return;  // an empty link is not shared; the row offers no Go for it
    play_click();
    Ref<FormMission> self(*this);
    // The form may be gone when the answer comes, so the Ref is tested before the call.
    Services::social_network().share_link(game_link_share(), [self](const ShareResult& result) {
        if (self) self->Sharecallback(result);
    });
}

void FormMission::Sharecallback(const ShareResult& result) {
    if (!result.error.empty() || result.cancelled) return;
    AddMissionDaily(kShareMission, 1);
    // Opening again reloads the missions and redraws the rows with the new progress; it also goes
    // back to the daily tab.
    Open();
}

void FormMission::RefreshMapBadge() {
    if (MapController::instance)
        MapController::instance->SetNotifyButtonMissionActive(countdailyMission > 0 || countachievement > 0);
}

// OnClickGet calls this last, so that the flush takes in the chest states it has just changed.
void FormMission::SaveClaims() {
    DataCache::SaveAchievementCache(false);
    Prefs::flush();
}

void FormMission::update() {
    write(txtCoins, std::to_string(VariableSystem::Coins()));
}

}  // namespace gb
