#pragma once
// Components of an older shop generation that no current scene holds: the gift box the random-booster video opens,
// the seasonal outfit packs and the donation popup. Their grants work on the older global state (game_controller)
// and the preferences; nothing in the current purchase flow sells their items.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class ControlScrollRect;
class ScrollSnap;
class SkeletonAnimation;
class Text;
class game_controller;

// The gift box (object "Gift_Box") that shows the booster drawn for the random-booster video.
class Gift : public Component {
public:
    std::string Idle = "Idle", Dragon = "Dragon", ThreeBall = "ThreeBall", Rainbow = "Rainbow";
    Ref<Object> btn_ok, btn_get;
    Ref<SkeletonAnimation> skeletonAnimation;

    // 0 rainbow, 1 Poseidon, 2 super swap; other ids keep the previous animation.
    void SetAni(int id);

protected:
    void start() override;

private:
    std::string m_start = "Idle";
};

struct GlobalData {
    static constexpr std::string_view keyBuyNoelPack = "key_BuyNoelPack";
};

class NoelPackManager : public Component {
public:
    static inline Ref<NoelPackManager> instance;
    static constexpr size_t kRewardTexts = 14;

    std::vector<Ref<Object>> lstNoelPack;
    std::array<std::string, kRewardTexts> arritem;
    Ref<Object> successBuyPack, fashionShop, objChe1, objChe2, skinShop;
    std::vector<Ref<Object>> lstCharInSuccess;
    Ref<ScrollSnap> scrollSnapControl;
    Ref<ControlScrollRect> controlScrollrect;

    // The carousel from its first screen while the Easter pack is unbought.
    void CheckShowPack8();
    // Starts on screen 1, one further while the Easter pack is unbought.
    void ShowPackEgg();

    void BuyPackNoel(int id);
    // Hides each bought pack but those at 4 to 6, which stay on sale.
    void CheckPack();
    void CheckActiveChar(int id);
    void TurnObjHide(bool isHide);
    // The seasonal grant of item 30 to 37; any other id only logs.
    void CallbackNoelPack(int id);
    // Extends the saved end day by days: from today when it is past, else from the saved end.
    static void ExtendDays(std::string_view key, int days);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;
};

class DonateManager : public Component {
public:
    static inline Ref<DonateManager> instance;

    Ref<Text> txtCoin, txtTitleInNotBuy, txtTitleInBought;
    Ref<Object> imgNoAds;
    Ref<game_controller> gameController;
    Ref<Object> objNotBuy, objBought, objEffectEndgame;
    int countShow = 0, idPack = 0, coinAdd = 500;
    bool isInGame = false;
    std::string keyCountShow = "countShowIncCoins", keyIsBoughtPack = "boughtDonatePack1",
                keyIsBoughtPack2 = "boughtDonatePack2", keyIsBoughtPack3 = "boughtDonatePack3";
    std::array<std::string, NoelPackManager::kRewardTexts> arritem;

    void LocalizeTitle();
    // The grant of donation item 27, 28 or 29: the gems of the shown pack, and its bought flag.
    void CallBackBuy(int id);
    void SetStatusActive(bool isBuy);
    void SetDefaultPopup();

protected:
    void awake() override;
    void start() override;
    void on_enable() override;
};

}  // namespace gb
