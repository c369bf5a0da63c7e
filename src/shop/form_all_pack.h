#pragma once
// The all-packs screen of the map: the three timed packs (items 10 to 12) and two gift packs of fixed contents, the
// free-user pack (13) and the telescope pack (14), each sold at any time.

#include <vector>

#include "shop/packs/gift_pack.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class FormAllPack : public FormBase {
public:
    std::vector<GiftPack> GiftPacks;  // the timed packs' contents, as the pack popup sells them
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    void _IapItems(int id);
    // Grants a pack (10 to 14) after its purchase; any other item grants nothing.
    virtual void PurchaseSuccess(int id);

private:
    void GrantTimedPack(PACK type);
};

}  // namespace gb
