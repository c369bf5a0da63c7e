/*
 * Keeps the pool of rewards a round can draw from and picks one by weight. ApplyLayout fills
 * mRewards from the children of _Rewards, and GetRandomReward removes what it draws, so a reward
 * cannot come up twice until the layout is applied again or SetRewardPriority puts it back.
 */
#include "daily/wheel/mini_game.h"

#include <algorithm>

#include "daily/wheel/mini_game_controller.h"
#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

void MiniGame_Reward::Execute(MiniGame& game, Object* parent) {
    Show(parent);
    if (_EndGame && game._Controller) game._Controller->StopGame();
    if (_OnRewarded) _OnRewarded(*this);
}

void MiniGame_Reward::Execute2(MiniGame&, Object*) {
    if (_OnRespin) _OnRespin(*this);
}

void MiniGame_Reward::Show(Object* parent) {
    object().set_active(true);
    if (_AttachToCaller && parent) object().set_position(parent->position());
}

void MiniGame_Reward::Hide() {
    object().set_active(false);
}

void MiniGame::on_enable() {
    if (_SetupGameOnEnable) after(0, &MiniGame::SetupGame);
}

void MiniGame::SetupGame() {
    ApplyLayout();
    if (_OnStart) _OnStart();
}

void MiniGame::ApplyLayout() {
    mRewards.clear();
    // The true argument includes inactive children, which is needed because an earlier layout has
    // hidden them.
    if (_Rewards)
        for (MiniGame_Reward* reward : _Rewards->get_all_in_children<MiniGame_Reward>(true))
            mRewards.emplace_back(*reward);
    FilterRewards();
    for (const Ref<MiniGame_Reward>& reward : mRewards) reward->Hide();
    // Dropped only after the hiding pass, so rewards without weight are hidden too.
    std::erase_if(mRewards, [](const Ref<MiniGame_Reward>& reward) { return reward->Probability <= 0; });
}

MiniGame_Reward* MiniGame::GetRandomReward() {
    float total = 0;
    for (const Ref<MiniGame_Reward>& reward : mRewards) total += reward->Probability;
    // Each choice without a reward weighs 1 and yields null. With weights 1 and 3 and six choices,
    // four are missing and the range is 0 to 8: a roll of 2.5 falls to 1.5, then to -0.5, and the
    // second reward wins, while a roll of 6 ends at 2 and wins nothing.
    const int missing = std::max(0, NumChoices() - static_cast<int>(mRewards.size()));
    float r = Random::range(0.0f, total + static_cast<float>(missing));
    for (auto it = mRewards.begin(); it != mRewards.end(); ++it) {
        const float weight = (*it)->Probability;
        r -= weight;
        if (weight > 0 && r <= 0) {
            // Taken out first, because erase destroys the Ref that the iterator points to.
            MiniGame_Reward* won = it->get();
            mRewards.erase(it);
            return won;
        }
    }
    return nullptr;
}

void MiniGame::TryPlayingRound() {
    if (_Controller)
        _Controller->ValidateRound();
    else
        StartRound();
}

void MiniGame::SetRewardPriority(std::string_view RewardName, float Probability) {
    auto named = [&](const Ref<MiniGame_Reward>& reward) { return reward->object().name() == RewardName; };
    auto found = std::ranges::find_if(mRewards, named);
    MiniGame_Reward* reward = found != mRewards.end() ? found->get() : nullptr;
    // A reward already drawn or dropped for lack of weight is no longer in the pool, so the
    // children are searched as well.
    if (!reward && _Rewards)
        for (MiniGame_Reward* candidate : _Rewards->get_all_in_children<MiniGame_Reward>(true))
            if (!reward && candidate->object().name() == RewardName) reward = candidate;
    if (!reward) return;
    reward->Probability = Probability;
    if (Probability > 0 && found == mRewards.end()) mRewards.emplace_back(*reward);
    // The emplace_back above may invalidate found, but the two tests on Probability exclude each
    // other, so it is not used after that.
    if (Probability <= 0 && found != mRewards.end()) mRewards.erase(found);
}

void MiniGame::ShowObject(Object& target) const {
    target.set_active(true);
}

void MiniGame::HideObject(Object& target) const {
    target.set_active(false);
}

}  // namespace gb
