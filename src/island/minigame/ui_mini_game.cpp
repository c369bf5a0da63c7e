/*
 * Keeps the rows in step with their lock, turn count and VIP state. Init stores that state first,
 * because the Set methods it then calls read it back from the fields. A play click leads to
 * minigame::Start while turns are left, and the row raises its own count to match the saved one.
 * The sea-god row follows the same pattern with VIP status in place of the level lock.
 */
#include "island/minigame/ui_mini_game.h"

#include <algorithm>

#include "island/info/ui_benefit_over_time.h"
#include "island/minigame/ui_play_ground.h"
#include "island/your_island_manager.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/ui_subcription.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}
}  // namespace

void UIMiniGame::Open() {
    object().set_active(true);
}
void UIMiniGame::Close() {
    object().set_active(false);
}

void UIMiniGame::Init(int level, bool vip, int limit, int count) {
    playGroundLevel = level;
    // The unlock level itself is open: with LevelUnlock 3, level 2 is locked and level 3 is not.
    isLock = playGroundLevel < LevelUnlock;
    Open();
    SetName();
    SetUnlock();
    // A locked row keeps its earlier turn and VIP values, so isLock has to be checked before they
    // are relied on.
    if (isLock) return;
    turnLimit = limit;
    turnCurrent = count;
    isVip = vip;
    SetVipNotification();
    SetTurn();
    SetPlayed();
}

void UIMiniGame::SetName() {
    if (txtName) txtName->set_text(Name);
}

void UIMiniGame::SetTextLock() {
    if (txtLock) txtLock->set_text(text(Key::UnlockAt) + " " + text(Key::Level) + " " + std::to_string(LevelUnlock));
}

void UIMiniGame::SetUnlock() {
    set_shown(objLock, isLock);
    // An open row needs no more here: Init goes on to the methods that set the VIP note, the bar
    // and the played mark.
    if (!isLock) return;
    SetTextLock();
    set_shown(objVip, false);
    set_shown(objBar, false);
    set_shown(objPlayed, false);
}

void UIMiniGame::SetVipNotification() {
    set_shown(objVip, !isVip);
    // The bonus shown equals the current limit because VIP doubles it: a limit of 3 reads "+3".
    if (!isVip && txtVip) txtVip->set_text("+" + std::to_string(turnLimit) + " " + text(Key::ForVIP));
}

// With no games allowed the bar stays empty.
void UIMiniGame::SetTurn() {
    set_shown(objBar, true);
    // The cast avoids whole-number division, which would give 0 for 2 of 5 instead of 0.4. The
    // clamp keeps a count above the limit at a full bar.
    const float ratio = turnLimit > 0 ? std::clamp(static_cast<float>(turnCurrent) / turnLimit, 0.0f, 1.0f) : 0.0f;
    if (imgFillAmount) {
        // Emptied first so that the bar grows from zero each time the row is filled in.
        imgFillAmount->set_fill_amount(0);
        tween::fill(imgFillAmount->object(), ratio, kBarSeconds, {.delay = kBarDelay});
    }
    if (txtNumber) txtNumber->set_text(std::to_string(turnCurrent) + "/" + std::to_string(turnLimit));
}

void UIMiniGame::SetPlayed() {
    set_shown(objPlayed, turnCurrent >= turnLimit);
}

void UIMiniGame::_PlayClick() {
    PlaySound(clipBtnClick);
}

void UIMiniGame::_InformationClick() {
    PlaySound(clipBtnClick);
}

void UIMiniGame::SetMiniGame() {
    // The click handlers do not check the lock or the limit, so this line is what makes a click on
    // a locked or used-up row play its sound and nothing more.
    if (isLock || turnCurrent >= turnLimit) return;
    minigame::Start(Mode, turnCurrent);
    // Raised after Start, which itself saves the count plus one; raising it earlier would charge
    // two turns.
    turnCurrent += 1;
}

void UIRainbowMiniGame::_PlayClick() {
    UIMiniGame::_PlayClick();
    SetMiniGame();
}
void UIRainbowMiniGame::_InformationClick() {
    UIMiniGame::_InformationClick();
    if (uiInformation) minigame::OpenInformation(*uiInformation, Mode, Name, LevelUnlock);
}
void UISuperSwapMiniGame::_PlayClick() {
    UIMiniGame::_PlayClick();
    SetMiniGame();
}
void UISuperSwapMiniGame::_InformationClick() {
    UIMiniGame::_InformationClick();
    if (uiInformation) minigame::OpenInformation(*uiInformation, Mode, Name, LevelUnlock);
}
void UITelescopeMiniGame::_PlayClick() {
    UIMiniGame::_PlayClick();
    SetMiniGame();
}
void UITelescopeMiniGame::_InformationClick() {
    UIMiniGame::_InformationClick();
    if (uiInformation) minigame::OpenInformation(*uiInformation, Mode, Name, LevelUnlock);
}

void UIGodseaMiniGame::Open() {
    object().set_active(true);
}
void UIGodseaMiniGame::Close() {
    object().set_active(false);
}

// Takes the count before the limit, the reverse of UIMiniGame::Init. Both are ints, so swapped
// arguments would still compile.
void UIGodseaMiniGame::Init(bool vip, int count, int limit) {
    isVip = vip;
    turnCurrent = count;
    turnLimited = limit;
    log::debug("=========> GodSea: vip = {}/ turnCur= {}/ turnLimited= {}", isVip, turnCurrent, turnLimited);
    Open();
    SetVip();
    SetPlayed();
}

void UIGodseaMiniGame::SetVip() {
    set_shown(objVipLock, !isVip);
}

void UIGodseaMiniGame::SetPlayed() {
    // A player without VIP sees the VIP lock instead of the played mark, whatever the count.
    set_shown(objPlayed, isVip && turnCurrent >= turnLimited);
}

void UIGodseaMiniGame::_PlayClick() {
    PlaySound(clipBtnClick);
    auto manager = YourIslandManager::Instance();
    // Without VIP the click leads to the subscription form and closes the playground popup; no
    // turn is spent.
    if (!isVip) {
        if (manager && manager->uiSubcription) manager->uiSubcription->Init();
        if (manager && manager->uiPlayGround) manager->uiPlayGround->Close();
        return;
    }
    SetMiniGameMode();
}

void UIGodseaMiniGame::SetMiniGameMode() {
    if (turnCurrent >= turnLimited) return;
    minigame::Start(Mode, turnCurrent);
    turnCurrent += 1;
}

void UIGodseaMiniGame::_InformationClick() {
    if (uiInformation) minigame::OpenInformation(*uiInformation, Mode, Name, LevelUnlock);
}

}  // namespace gb
