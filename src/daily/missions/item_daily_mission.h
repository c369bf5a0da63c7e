#pragma once
// One daily-mission row of the mission screen: today's variant of its group, its progress and its claim.

#include <vector>

#include "daily/missions/mission_data.h"
#include "platform/core/component.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class FormMission;
class Text;

class ItemDailyMission : public Component {
public:
    Ref<FormMission> formMission;
    Ref<Text> txtTitle, txtProcess, txtCoins;
    Ref<Object> btnIncomplete, btnGet, imgCompleted, objCoins, objX2Reward, imgProcessBar;
    bool finish = false;
    bool isClaimed = false;
    std::vector<DailyMission> dailyMissionGroup;
    int coinReward = 0;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    int currentValue = 0;
    int groupId = 1;
    int IdMission = 0;  // today's variant, 0-based
    int target = 0;
    int claimed = 0;
    bool isX2Reward = false;

    void SetData(int group, std::vector<DailyMission> variants, int idMission, int value, int claimedCount);
    void UpdateData(int value, int claimedCount);
    void SetX2Reward();
    void OnclickGet();
    void OnClickGo();

private:
    void show_progress();
    void show_claimed();
};

}  // namespace gb
