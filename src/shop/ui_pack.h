#pragma once
// The timed pack popup (Island, Sea or Ocean pack, purchase items 10 to 12) with its face, store prices and the
// offer's countdown, once on the map and once in a level. Closing stores the day the offer went away, which is how
// the map knows that the next day's arrival opens it by itself.

#include <string>
#include <vector>

#include "data/pack.h"
#include "shop/form_pack_special.h"
#include "shop/packs/gift_pack.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class CountDownTimes;
class LocalizePrice;
class UIPackFace;
class UISpecialGift;

class UIPack : public FormBase {
public:
    static constexpr float kOffSeconds = 0.7f;  // just past the close motion, after which OffThis runs

    Ref<UIPackFace> UIIslandPack, UISeaPack, UIOceanPack, UISuperPack;
    Ref<UISpecialGift> UISpecialPack;
    std::vector<GiftPack> GiftPacks;
    Ref<LocalizePrice> localizePrice, localizeOldPrice;
    std::vector<std::string> keyPackPrices, keyPackOldPrices;  // by pack type - 1
    Ref<CountDownTimes> countDown;
    PACK type = PACK::None;
    int coinAdd = 0;
    float heartTime = 0;
    std::vector<GiftBooster> gifts;
    float timeInitPack = 0;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    void Open() override;
    void Close() override;
    virtual void Init(PACK type, float timeInit);
    // The grant of the shown pack, after its purchase was confirmed.
    virtual void BuySuccessful();
    void ResetCountDownTimePack();
    void _BuyClick();
    void _CloseClick();
    void _DoneCountDownTime();
    void OffThis();
    // The purchase item of a pack kind: 10 to 12, 14 for the special kinds, none (-1) otherwise.
    static int ItemOf(PACK type);

private:
    void SetPack();
    void SetKeyPrice();
    void ActivePack();
    void ResetKeyPackBought();
};

}  // namespace gb
