#pragma once
// The shared reward popup. A granting screen adds the goods to the player state first and then calls Init with
// the lines to show: the chest opens, and at its open event one row per line is revealed, one every
// timeDelaySpawnReward seconds (scaled time), in the rows set for each kind of reward. Collecting, by a tap or by
// the chest 3 s after it opened, closes the popup, or after a daily-challenge win goes back to the map. A failed
// purchase shows the failure face alone. A grant of start boosters refills the scene's pre-level popup when it is
// open underneath, so that it shows the new stocks.

#include <vector>

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class AnimationResult;
class ItemResult;

class Result_Pop : public FormBase {
public:
    static constexpr float kDefaultSpawnDelay = 0.3f;

    Ref<AnimationResult> animResult;
    Ref<Object> objSuccessful, objFailed;
    std::vector<Ref<ItemResult>> lstItemResult;  // a row per kind of reward; the first of a kind is used
    float timeDelaySpawnReward = kDefaultSpawnDelay;
    Ref<Object> objEffect;  // the glow behind the rows
    bool isWinGameDailyChallenge = false;
    RewardLines lstReward;

    // owner names the granting screen in the log; a failure leaves the stored lines and flag as they were.
    void Init(const Object* owner, bool status, RewardLines rewards, bool isWinGameDailyChallenge);
    // Reveals the lines; the chest calls it at its open event.
    void ActiveItem();
    void _GetRewardClick();
    void _NoThankClick();
    void Open() override;
    void Close() override;
    void SetEffectActive(bool on);

private:
    Routine IEActiveItem(RewardLines lines);
    void hide_rows();
    ItemResult* row_for(BoostType type) const;

    RoutineHandle m_reveal;
};

}  // namespace gb
