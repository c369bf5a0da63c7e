#pragma once
// The booster stock of a level: the eight bar boosters, bought, stored and spent during play. The fields cache the
// saved stocks under the BoostType names; every change made here goes to the store and then reloads them.
// One live instance, made with the level scene.

#include <string>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class InitScript : public Component {
public:
    static inline Ref<InitScript> Instance;

    int TenBallsBoost = 0, ShowMoreWay = 0, ShowThreeBall = 0, LockDevil = 0, LockDead = 0, rainbow = 0, dragon = 0,
        LocksubHolo = 0;
    // Set by a spend, cleared by the player's next shot.
    bool BoostActivated = false;

    void ReloadBoosts();
    // Adds count to the saved stock; ten moves are not stored.
    void AddBoost(BoostType boostType, int count);
    // Charges price coins when isSpendCoin (a video pays otherwise), then fills a partner gauge, adds ten moves or
    // adds count to the stock, and reports the purchase to the game server.
    void BuyBoost(BoostType boostType, int count, int price, bool isSpendCoin);
    // Applies one booster to the level and takes it from the stock, except where the level gives it free: a daily
    // challenge (which keeps its own counts), an island mini game, and the Poseidon of its tutorial level.
    void SpendBoost(BoostType boostType);
    // Tells the booster bar that a booster is in use.
    void ShowEffBooster(BoostType boostType);

protected:
    void awake() override;

private:
    void Report(BoostType boostType);
    void ApplyBooster(BoostType boostType, bool counted);
};

// What the game server is told of a purchase in a level: "buy_ThreeBallShow_at_lv35_IS,", "buy_octopus2_at_lv35,",
// "buy_10ball_at_lv35,".
std::string BoosterPurchaseEvent(BoostType boostType, int level);

}  // namespace gb
