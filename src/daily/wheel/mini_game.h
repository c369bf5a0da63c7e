#pragma once
// A round-based mini game and its reward elements. The game lays out the rewards found under `_Rewards`; a round
// controller, when present, decides whether a round may start. The prize wheel is one such game.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class MiniGame;
class MiniGame_Controller;

class MiniGame_Reward : public Component {
public:
    float Probability = 1;  // weight in the draw; 0 or less is not playable
    bool _AttachToCaller = true;
    bool _EndGame = false;  // winning this stops the controller's game
    std::function<void(MiniGame_Reward&)> _OnRewarded, _OnRespin;

    virtual void Execute(MiniGame& game, Object* parent);
    virtual void Execute2(MiniGame& game, Object* parent);
    virtual void Show(Object* parent);
    virtual void Hide();
};

class MiniGame : public Component {
public:
    Ref<MiniGame_Controller> _Controller;  // may be empty
    Ref<Object> _Rewards;                  // the parent under which the rewards are searched
    bool _SetupGameOnEnable = false;
    std::function<void()> _OnStart;
    std::vector<Ref<MiniGame_Reward>> mRewards;  // the playable rewards of the current set-up, in layout order

    virtual void SetupGame();
    virtual void ApplyLayout();
    virtual void FilterRewards() {}
    virtual bool CanPlayAnotherRound() { return true; }
    virtual void StartRound() {}
    virtual void CancelRound() {}
    // Draws and removes one reward by weight; none when the draw falls past them.
    virtual MiniGame_Reward* GetRandomReward();
    virtual int NumChoices() { return 0; }
    // Starts a round through the controller, or at once without one.
    void TryPlayingRound();
    void SetRewardPriority(std::string_view RewardName, float Probability);
    void ShowObject(Object& target) const;
    void HideObject(Object& target) const;

protected:
    void on_enable() override;
};

}  // namespace gb
