#pragma once
// The daily challenge's offer: the free attempt of the day, or the bought replay with the level's bar boosters and
// triple rewards. On the map it starts the challenge scene; inside that scene it reopens after a loss.

#include <vector>

#include "data/boost_type.h"
#include "data/design/daily_challenge.h"
#include "platform/core/component.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;

// One reward row: the icon of its kind and "+N".
class ItemRewardDailyChallenge : public Component {
public:
    std::vector<Ref<Image>> lstIconReward;  // by kind: 0 coins (and every other kind), 1 to 8 the boosters and lives
    Ref<Text> txtNumber;
    DailyChallengeRewardType type = DailyChallengeRewardType::None;
    int number = 0;

    virtual void Init(DailyChallengeRewardType type, int number);
};

// One booster icon of the replay panel.
class DailyChallengeBooster : public Component {
public:
    // Icon positions: 0 ShowMoreWay, 1 RainBow, 2 Dragon, 3 ThreeBallShow, 4 LockDevil, 5 LockDead, 6 LocksubHolo.
    std::vector<Ref<Image>> lstBooster;
    BoostType type = BoostType::None;

    virtual void Init(BoostType type);
    virtual void Close();
    void Open();
};

class UIDailyChallenge : public FormBase {
public:
    static constexpr int kReplayItem = 31;

    Ref<Object> popupFree, popupReplay;  // the two panels, each with "Open" and "Close" motions
    std::vector<Ref<ItemRewardDailyChallenge>> lstItemsReward, lstItemsRewardX3;
    std::vector<Ref<DailyChallengeBooster>> lstDailyChallengeBooster;
    DailyChallenge dailyChallenge;
    std::vector<BoostType> lstBooster;  // the level's bar boosters, on a replay
    int levelStory = 0;
    bool isReplay = false;

    void Open() override;
    void Close() override;
    // Builds and opens the offer for today's challenge.
    virtual void Init();
    // Item 31 bought; isInGame in the challenge scene.
    virtual void PurchaseSuccessful(bool isInGame);
    // The booster of a level file's bar slot value.
    virtual BoostType GetBoosterType(int id) const;
    virtual void _CloseClick();
    virtual void _PlayFreeClick();
    virtual void _ReplayClick();
    void LoadLevel();
    void LoadBarBottom();
    void OpenPopup();
    void ClosePopup();
    void SetItem();
    void SetItemFreePlay();
    void SetItemReplay();
    void GetBoosters();
    void SetBooster();

private:
    Ref<Object> shown_panel() const;
};

}  // namespace gb
