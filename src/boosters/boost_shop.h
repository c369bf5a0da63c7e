#pragma once
// The booster shop popup over the paused level: one booster, or one partner item (shop index 0 to 3), for coins or
// a rewarded video. On the tutorial levels it hands the offer over for free. It stays in the level scene and is
// shown and hidden; the shop index is kept until an opener sets the next one.

#include <array>
#include <string>
#include <vector>

#include "data/boost_type.h"
#include "platform/render/sprites.h"
#include "ui/forms/form_base.h"
#include "ui/localization/key.h"

namespace gb {

class Button;
class FormPopupNoCoin;
class Image;
class Text;

class BoostShop : public FormBase {
public:
    static constexpr int kOffers = 12;
    static constexpr int kFreeItemLevel = 7;
    static constexpr int kPoseidonTutorialLevel = 22;
    static constexpr int kRewardId = 9;  // the rewarded video of this shop

    Ref<Text> txtCoins;
    std::array<SpriteRef, kOffers> icons{};
    std::array<int, kOffers> prices{};
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> price;
    Ref<Object> btnFree;
    Ref<Object> btnBuy;
    Ref<Object> btnX;
    Ref<Text> txtNumberReward;
    std::vector<std::string> lstTitles;
    std::vector<std::string> lstDescriptions;
    int numberReward = 1;
    Ref<FormPopupNoCoin> formNoCoin;  // may be absent: the shop then only says the coins are short
    Ref<Object> noCoinNote;           // that note, shown for a moment; may be absent

    // The shop index to offer; set it before Open().
    int BoostType() const { return m_index; }
    void set_BoostType(int index) { m_index = index; }

    void Open() override;
    void Close() override;
    virtual void SetTextNumber();
    void SetBoost(int index);
    void GetTitles();
    void GetDescriptions();
    std::string GetString(Key key) const;
    void BuyBoost();
    void WatchVideoToEarnBoost();
    void BuyFree();
    void OnRewardCallback();

    // The free button shows on the Poseidon tutorial, and on the partner-item level for partner items alone.
    bool OffersFree() const;

protected:
    void update() override;

private:
    int m_index = 0;
    int m_coinsShown = -1;
};

}  // namespace gb
