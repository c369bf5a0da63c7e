#pragma once
// One achievement row of the mission screen: the group's current level, its progress and its claim.

#include <vector>

#include "daily/missions/mission_data.h"
#include "platform/core/component.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class FormMission;
class Text;

class ItemAchievement : public Component {
public:
    Ref<FormMission> formMission;
    Ref<Text> txtDetail, txtTitle, txtCoins, txtProcess;
    Ref<Object> btnIncomplete, btnGet, objDone, imgCoins, imgProcessBar;
    bool finish = false;  // ready to claim
    int coinReward = 0;
    std::vector<Achievement> achievementGroup;
    int currentLevelAchie = 1;  // 1-based; above the levels once all are claimed
    int currentValue = 0;
    int groupAchie = 1;
    int target = 0;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    void SetData(int group, std::vector<Achievement> levels, int level, int value);
    void UpdateData(int level, int value);
    void Get();
    void OnClickGo();

private:
    bool all_done() const { return currentLevelAchie > static_cast<int>(achievementGroup.size()); }
    void show_level(bool withReward);
};

}  // namespace gb
