#pragma once
// The older VIP-levels screen: ten levels read from the text resource "vip" (benefits and claim rewards), a page for
// each, and a claim that grants the level's rewards once. Nothing fills the pages any more; the records, readers and
// claim are kept for saved state and content of older versions.

#include <array>
#include <string>
#include <vector>

#include "data/boost_type.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Result_Pop;
class ScrollView;
class Text;

struct VipBenefit {
    int IdBenefit = 0;
    std::string titleBenifit;
    int typeBenefit = 0;
    int valueGift = 0;
};

struct VipReward {
    int idReward = 0;
    int typeReward = 0;
    int valueGift = 0;
};

struct VIP {
    int ID = 0, VipCurrent = 0, isClaim = 0, isRevealed = 0, VipPoint = 0;
    std::vector<VipBenefit> lstBenefits;
    std::vector<VipReward> lstRewards;
};

// Readers of one element of the resource; an element or field that is missing reads as 0.
struct TypeBenefit {
    static VipBenefit CreateBenefit(int level, int index, std::string_view resource);
    // The benefit's title by its type 0 to 4; empty for any other.
    static std::string Title(int type, int value);
};
struct TypeReward {
    static VipReward CreateReward(int level, int index, std::string_view resource);
};

class ItemVip;

class VipManager : public Component {
public:
    static inline Ref<VipManager> instance;

    int vipPointCurrent = 0;
    std::vector<Ref<ItemVip>> lstItemVip;
    std::string file = "vip";  // the text resource
    std::string jsonString;
    TypeBenefit typebenefit;
    TypeReward typeReward;
    std::vector<VIP> vipDataAll;  // filled by nothing now
    VIP vipDataCurrent;
    std::vector<SpriteRef> lstSprVip;
    Ref<ScrollView> scrollSnap;  // the paged view of the levels
    Ref<Result_Pop> popupSuccess;
    int page = 0;  // the page the paged view shows

    void LoadData();
    void AutoNextPage();

protected:
    void awake() override;
    void on_enable() override;
    void on_destroy() override;
};

class ItemVip : public Component {
public:
    // The boosters a page can show, in this order.
    static constexpr std::array<BoostType, 7> Type = {
        BoostType::RainBow,   BoostType::ThreeBallShow, BoostType::Dragon,     BoostType::ShowMoreWay,
        BoostType::LockDevil, BoostType::LockDead,      BoostType::LocksubHolo};

    int ID = 0;
    int isRevealed = 0, isClaim = 0;
    VIP vip;
    Ref<VipManager> vipManager;
    Ref<Text> txtProgress;
    std::vector<Ref<Text>> txtBenefit;
    std::vector<Ref<Object>> itemReward;  // each with the amount's text in its second child
    Ref<Object> btnClaim;
    bool isShow = false;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    void RenderData();
    void OnClaimVip();
    void OpenClaim();
    void CheckClaimed();
    void NotOpen();
};

}  // namespace gb
