#pragma once
// The map's buy-lives popup: refill every life for coinCost coins, one life for a rewarded video, or ask friends.
// Its caption, title and face follow the lives (LoadData); the coin balance is rewritten every frame.

#include <memory>
#include <string>
#include <vector>

#include "ui/forms/form_base.h"

namespace gb {

class FriendBase;
class FormPopupNoCoin;
class PopupBuyLivesDone;
class Text;
class UIBuyLiveDone;

class FormPopupBuyLives : public FormBase {
public:
    static constexpr int kDefaultCost = 350;
    static constexpr int kLifeVideo = 1;

    int coinCost = kDefaultCost;
    Ref<Text> txtCaption, txtTitle, txtCountLives, txtCoins;
    Ref<Object> objNotFull, objFull;
    Ref<PopupBuyLivesDone> popUpBuyDone;
    Ref<UIBuyLiveDone> objAddHeartDone;
    Ref<FormPopupNoCoin> formNoCoin;      // the map's, opened when the coins fall short
    std::vector<std::string> lstFriends;  // the ids of the friends a lives request would go to

    void Open() override;
    void Close() override;
    void LoadData();
    void BuyLives();
    void WatchVideo();
    void OpenPopupRequest(bool isLiveFriend);
    void OnclickClose();
    std::vector<std::shared_ptr<FriendBase>> FriendsToOffer() const;

protected:
    void update() override;
};

}  // namespace gb
