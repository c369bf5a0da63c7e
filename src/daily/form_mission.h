#pragma once
// The missions and achievements screen of the map, and the counters that play and spending feed. The group tables
// are static: they are kept for the whole run and rebuilt by every load. Progress lives in DataCache's tables.

#include <string>
#include <vector>

#include "daily/missions/mission_data.h"
#include "platform/core/component.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Image;
class ItemAchievement;
class ItemDailyMission;
class Text;
class TweenSet;
struct ShareResult;

class FormMission : public FormBase {
public:
    static constexpr int kChestGoals[] = {2, 5, 7};  // claimed missions a chest needs, in turn
    static constexpr const char* kChestKeys[] = {"GiftedAll2", "GiftedAll5", "GiftedAll7"};
    static constexpr const char* kCountDailyAllKey = "countDailyAll";

    static inline std::vector<std::vector<Achievement>> lstGroupAchievement;
    static inline std::vector<std::vector<DailyMission>> lstGroupDailyMission;
    static inline int countachievement = 0, countdailyMission = 0;  // finished and not claimed, for the badges
    static inline Ref<FormMission> Instance;                        // the map's screen; set by its view

    // Rows in group order, row k for group k + 1.
    std::vector<Ref<ItemAchievement>> lstItemAchievement;
    std::vector<Ref<ItemDailyMission>> lstItemDailyMission;
    Ref<Object> objPnDaily, objPnAchievement, tabs;
    bool isCommingSoon = false;
    Ref<Object> objNotifyDaily, objNotifyAchie;
    Ref<Text> txtCoins;
    // The all-missions chest.
    Ref<Text> txtTitleAll, txtProcessDailyAll, txtCoinsMissionAll;
    Ref<Object> imgFill, btnGetGiftAll, objNotify, objNotComplete, objCompleted;
    Ref<Image> imgGetGift;
    const char* sttbtnGetGift[2] = {nullptr, nullptr};  // closed, ready
    Ref<TweenSet> chestMotion;                          // its looping "Ready"
    int maxMissionDailyAll = kChestGoals[0];
    int idGiftAllCurrent = 0;
    int countDailyAll = 0;
    Ref<Object> iconSub;  // daily rewards are doubled by the VIP tier
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    const char* clipClaimReward = nullptr;

    // Adds to a group's achievement record (1-13); nothing during an island mini game. Group 7 counts coins spent.
    static void AddAchievement(int groupLevel, int addValue);
    // Adds to today's mission of a group (1-7).
    static void AddMissionDaily(int group, int addValue);
    // Sets an achievement group's progress; counts a completion without announcing it.
    static void ReplaceAchievement(int groupLevel, int value);
    // Reread the files and refill the screen's rows with the saved progress.
    static void LoadDataAchievement();
    static void LoadDataDailyMission();
    // Recount the finished rows (the counters' completions before any screen exists) and show the tab badges.
    static int CountAchievementFinish();
    static int CountDailyMissionFinish();

    void Open() override;
    void Close() override;
    virtual void PlayClaimRewardSound();
    void SelectTab(int id);
    void OnClickGet();
    void _ShareFacebook();
    void Sharecallback(const ShareResult& result);
    void CheckMissionAll();
    // The map's missions badge follows both counts.
    static void RefreshMapBadge();
    // Both tables and the chest keys reach the disk now, so that a claim is never paid twice.
    static void SaveClaims();

    // Today's variant of a group, 0-based and within its array; -1 before the files are loaded.
    static int TodayVariant(int group);

protected:
    void update() override;

private:
    void refill_rows();
};

}  // namespace gb
