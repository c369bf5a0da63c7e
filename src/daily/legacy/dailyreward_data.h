#pragma once
// The older random daily tasks, drawn from the "dailyreward" resource once a day and kept until the reset.

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace gb {

struct DailyReward {
    int Id = 0, IsReveal = 0, IsClaim = 0;
    std::string StrInfor;
    int GiftReward = 0, ValueMax = 0, Type = 0;

    // Each flag is saved at once under its key followed by the task's id.
    void SetReveal(int value);
    void SetClaim(int value);
};

class DailyrewardFactory {
public:
    static constexpr const char* kResource = "dailyreward";

    // Today's tasks from the resource's text; draws them first when no draw is saved.
    static std::vector<DailyReward> LoadDailyRewardsData(const std::string& json);
    static void SaveReveal(size_t index, std::vector<DailyReward>& list);
    static void SaveClaim(size_t index, std::vector<DailyReward>& list);
    static void SaveClaimClient(DailyReward& task);
    static void ResetKey(const std::string& json);
};

class DailyrewardData : public Component {
public:
    static inline Ref<DailyrewardData> instance;
    std::string jsonString;
    std::vector<DailyReward> lst;

    void ResetDailyKey();

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;
};

}  // namespace gb
