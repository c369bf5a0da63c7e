/*
 * Runs the popup where lives can be refilled for coins, sought through a video or asked of
 * friends, and the confirmation popup that follows a refill. BuyLives either moves the player to
 * the no-coin form or spends the coins, restores the lives and opens popUpBuyDone. The
 * confirmation's isOpenedPopupGameplay flag decides whether closing it reloads the play popup;
 * OnclickClose clears that flag when the player leaves by the close button. Both popups show an
 * advert while open and take it down in Close.
 */
#include "shop/form_popup_buy_lives.h"

#include <sstream>

#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "map/ui_connect_facebook.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/core/object.h"
#include "platform/system/device.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "shop/form_popup_no_coin.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"
#include "shop/popup_buy_lives_done.h"
#include "social/felbo.h"
#include "social/hearts/ui_send_friends.h"
#include "social/ui_share_link.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
std::string text_of(Key key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string();
}
void write(const Ref<Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

void FormPopupBuyLives::Open() {
    LoadData();
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void FormPopupBuyLives::Close() {
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    FormBase::Close();
}

void FormPopupBuyLives::update() {
    // The balance can change while the popup is up, so the label is rewritten on each update and
    // not just on opening.
    if (isOpened) write(txtCoins, std::to_string(VariableSystem::Coins()));
}

void FormPopupBuyLives::LoadData() {
    write(txtCoins, std::to_string(VariableSystem::Coins()));
    const int lives = VariableSystem::Heart();
    // In this state only the caption and title are set; the life count and the full and not-full
    // objects stay as they were.
    if (VariableSystem::isLimitedTime) {
        write(txtCaption, unicode::upper(text_of(Key::MoreLives)));
        write(txtTitle, text_of(Key::AskForLivesOrFillUpAllNow));
        return;
    }
    // If maxOfHeart were 5, then 5 lives would give the caption Lives, 3 MoreLives and 0
    // OutOfLives. The count shown stays between 0 and maxOfHeart, even if the stored lives lie
    // outside that range.
    const bool full = lives >= VariableSystem::maxOfHeart;
    const Key caption = full ? Key::Lives : lives <= 0 ? Key::OutOfLives : Key::MoreLives;
    write(txtCaption, unicode::upper(text_of(caption)));
    write(txtTitle, text_of(full ? Key::AskForLivesOrFillUpAllNow : Key::YouCanBuyFullSetAndPlayNow));
    set_shown(objFull, full);
    set_shown(objNotFull, !full);
    write(txtCountLives, std::to_string(full ? VariableSystem::maxOfHeart : std::max(lives, 0)));
}

void FormPopupBuyLives::BuyLives() {
    PlaySound(clipBtnClick);
    // Full lives (or unlimited ones): a refill would take coins for nothing.
    if (VariableSystem::Heart() >= VariableSystem::maxOfHeart) return;
    // A balance equal to coinCost is enough. When it falls short nothing is spent, and the no-coin
    // form gets its strPopupOpen text before it opens.
    if (VariableSystem::Coins() < coinCost) {
        if (formNoCoin) formNoCoin->strPopupOpen = unicode::upper(text_of(Key::BuyLives));
        Close();
        if (formNoCoin) formNoCoin->Open();
        return;
    }
    VariableSystem::SpendCoins(coinCost);
    LogManager::LogResource("sink", "buyfulllife", "", "gold", coinCost, VariableSystem::LevelMax());
    start_routine(Torvo::IEUpdateBuyLives(Device::facts().unique_id,
                                          "buy_fulllive_at_lv" + std::to_string(VariableSystem::levelCurrent) + ","));
    VariableSystem::RestoreHeart();
    if (popUpBuyDone) popUpBuyDone->Open();
    Close();
}

void FormPopupBuyLives::WatchVideo() {
    PlaySound(clipBtnClick);
    // This only requests the video; no life is added here.
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kLifeVideo);
}

void FormPopupBuyLives::OpenPopupRequest(bool isLiveFriend) {
    MapController* map = MapController::instance.get();
    if (Felbo::IsLoggedIn()) {
        // The list is rebuilt on each call, so friends from an earlier one do not pile up. Empty
        // entries and the player's own id are left out: "12,,7," for player 7 leaves just 12.
        lstFriends.clear();
        std::stringstream ids(Felbo::IdUserFriends);
        for (std::string id; std::getline(ids, id, ',');)
            if (!id.empty() && id != Felbo::UserId) lstFriends.push_back(id);
        // Without friends the recruit screen opens.
        if (lstFriends.empty() && map && map->uiShareLink) map->uiShareLink->Open();
        if (!lstFriends.empty() && map && map->uiSendFriends) map->uiSendFriends->Init(FriendsToOffer(), isLiveFriend);
    } else if (map && map->UIConnectFacebook) {
        map->UIConnectFacebook->SetShowEveryDay(true);
        map->UIConnectFacebook->Open();
    }
    // The popup closes on each path, including the one where no map exists and nothing else was
    // opened.
    Close();
}

// The friends of the two lists, read by position, without the player.
std::vector<std::shared_ptr<FriendBase>> FormPopupBuyLives::FriendsToOffer() const {
    std::vector<std::shared_ptr<FriendBase>> friends;
    MapController* map = MapController::instance.get();
    std::stringstream ids(Felbo::IdUserFriends), names(Felbo::NameFriends);
    std::string id, name;
    while (std::getline(ids, id, ',')) {
        // A name is taken for each id before the filter below, so that skipping an entry does not
        // shift the rest: ids "7,12,30" with names "A,B,C" for player 12 give 7 with A and 30 with
        // C. When the names run out, getline leaves the string as it was, and the clear stops the
        // previous friend's name from being reused.
        if (!std::getline(names, name, ',')) name.clear();
        if (!id.empty() && id != Felbo::UserId)
            friends.push_back(std::make_shared<FriendBase>(id, map ? map->GetSpriteAvtFriend(id) : nullptr, name));
    }
    return friends;
}

void FormPopupBuyLives::OnclickClose() {
    if (popUpBuyDone) popUpBuyDone->isOpenedPopupGameplay = false;
    Close();
}

void PopupBuyLivesDone::Open() {
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void PopupBuyLivesDone::Close() {
    MapController* map = MapController::instance.get();
    // The play popup may still show the state from before the refill, so it loads its data again.
    // The flag is then dropped, so a later close does not reload unless it is set anew.
    if (isOpenedPopupGameplay && map && map->formPopupPlay) map->formPopupPlay->LoadDataLevel();
    isOpenedPopupGameplay = false;
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(0);
    FormBase::Close();
}

}  // namespace gb
