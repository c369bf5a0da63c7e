#pragma once
// The daily challenge scene's controller: the payout of a win, the replay's own booster stock, the replay's half
// charge of the partner items and the scene's purchase cover. Present only while that scene runs; Instance is the
// first one created and reads as empty in every other scene.

#include <vector>

#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "data/boost_type.h"
#include "data/design/daily_challenge.h"
#include "platform/core/component.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Result_Pop;

struct DailyChallengeBoosterReplay {
    BoostType Type = BoostType::None;
    int Number = 0;
};

class DailyChallengeMain : public Component {
public:
    static constexpr float kPartnerChargeDelay = 1.5f;
    static constexpr float kReplayCharge = 0.5f;
    static constexpr int kReplayFactor = 3;

    static inline Ref<DailyChallengeMain> Instance;
    bool isReplayGame = false;  // this play is a bought replay, paying three times
    Ref<UINotHaveBall> uiNotHaveBall;
    Ref<UIDailyChallenge> uiDailyChallenge;  // the scene's own offer, reopened after a loss
    Ref<Result_Pop> popupResultPop;
    // The replay's booster stock; every load of the scene starts again from the design table's values.
    std::vector<DailyChallengeBoosterReplay> lstDailyBoosterReplay;
    Ref<Object> objLoadingIAP;  // the purchase cover
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    virtual void PurchaseFailed();
    // At ready-go: the replay's partner items are charged half way 1.5 s later.
    virtual void SetBoosterPartner();
    void SetDefaultBoosterPartner();
    // The challenge's payout after a win; its popup leads back to the map.
    virtual void WinGame();
    // The stock's number of that type; -1 when the stock has no entry of it.
    virtual int GetNumberBooster(BoostType type) const;
    void SetNumberBooster(BoostType type, int value);
    // Nothing for a type the stock has no entry of.
    virtual void AddBooster(BoostType type, int value);
    virtual void SpendBooster(BoostType type, int value);
    virtual void ReloadScene();
    void SetActiveLoadingIAPActive(bool active);

    static BoostType GetResultType(DailyChallengeRewardType type);
    // One line a reward, each number multiplied by factor; unlimited lives read "30 Min" in the player's language.
    static RewardLines GetItemRewardResult(const std::vector<DailyChallengeSimpleReward>& rewards, int factor);
    static void AddReward(const std::vector<DailyChallengeSimpleReward>& rewards, int factor);
    static void AddReward(const DailyChallengeSimpleReward& reward, int factor);

protected:
    void awake() override;
    void on_disable() override;
    void on_destroy() override;
};

}  // namespace gb
