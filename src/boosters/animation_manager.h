#pragma once
// The activation rules of the booster bar: which taps are accepted, and what a tap spends and applies in a normal
// level, a replayed daily challenge and an island mini game. One per level scene.

#include <array>
#include <string_view>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class AnimationManager : public Component {
public:
    static constexpr float kDragonHoldSeconds = 5;        // Poseidon's act: WaitForItem, then Playing again
    static constexpr float kDragonRetapSeconds = 5;       // a second Poseidon tap is ignored this long...
    static constexpr float kDragonRetapEmptySeconds = 1;  // ...or this long when the player holds none

    static constexpr std::array<std::string_view, 14> items_free = {
        "item_fire", "item_sun", "item_tree", "item_water", "item_r_g",   "item_r_b",   "item_r_y",
        "item_g_b",  "item_g_y", "item_b_y",  "item_r_g_b", "item_r_b_y", "item_r_g_y", "item_g_b_y"};

    bool flagActive = false;  // a Poseidon tap is being handled

    // The gate of a bar tap.
    void ActiveItem(int id, BoostType type);

    void RainBow();
    void Dragon();
    void MoreWay();
    void LockDevil();
    void LockDead();
    void ThreeBall();
    void LockHolo();

    void RainbowNormal();
    void DragonNormal();
    void ShowMoreWayNormal();
    void LockDevilNormal();
    void LockDeadNormal();
    void ThreeBallShowNormal();
    void LockSubHoloNormal();

    void RainbowDailyChallenge();
    void DragonDailyChallenge();
    void ShowMoreWayDailyChallenge();
    void LockDevilDailyChallenge();
    void LockDeadDailyChallenge();
    void ThreeBallShowDailyChallenge();
    void LockSubHoloDailyChallenge();

    void ActiveItemMiniGameYourIsland(BoostType type);
    void GodSeaMiniGameYourIsland();
    void TelescopeMiniGameYourIsland();
    void SuperSwapMiniGameYourIsland();

    void ActiveDragon();
    void ShowMoreWay();
    void ThreeBallsBoost();
    void ClearFlag();
    void EnableDragon();

    // The ten-moves button beside the out-of-moves warning: ten moves, or the shop when none is in stock.
    void TenBallsBoost();
    // Scene controls that nothing binds now: direct spends while Playing.
    void ActiveRainbow();
    void funLockDevil();
    void funLockDead();
    void funLocksubholo();

private:
    // The once-per-level boosters: the flag, then stock test (or shop) and spend.
    void OncePerLevelNormal(BoostType type, bool& used, int stock, void (AnimationManager::*spend)());
    void OncePerLevelDaily(BoostType type, bool& used, void (AnimationManager::*spend)());
    void SpendPlain();  // spends m_spending; used by the lock boosters
    void GiveBack(BoostType type);
    void OpenShop(BoostType type);
    void RefreshBar();
    void ArmDragonFlag();
    BoostType m_spending = BoostType::None;
};

}  // namespace gb
