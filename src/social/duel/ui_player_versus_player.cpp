/*
 * Runs the duel offer from filling the screen to the player's answer. Init picks the rival and the
 * level's duel data, fills in the pictures, rewards and fee, and then opens the popup. Accept and
 * decline both record the choice in VariableSystem::IsPVP and finish in leave, which loads the
 * pre-level popup and starts the closing motion.
 */
#include "social/duel/ui_player_versus_player.h"

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"

namespace gb {

void UIPlayerVersusPlayer::Open() {
    isOpened = true;
    object().set_active(true);
    if (popup) popup->restart("On");
}

void UIPlayerVersusPlayer::Close() {
    isOpened = false;
    object().set_active(false);
}

void UIPlayerVersusPlayer::Init() {
    // Both flags belong to one opening, so they are cleared here; otherwise a reused form would
    // ignore its buttons.
    isFeeActived = false;
    m_leaving = false;
    auto managers = GameManagers::Instance();
    if (!managers) return;
    managers->SetInitPVPPlayerPrefs();
    // A rival is drawn only when none exists yet, so reopening the offer keeps the same opponent.
    if (!managers->CheckRivalExist()) managers->GetRivalRandom();
    levelPVP = VariableSystem::LevelMax();
    // Has to be read before SetReward and SetFeeText, which take their values from pvp.
    pvp = managers->GetPvP(levelPVP);
    SetMyAvatar();
    SetRivalAvatar();
    SetRivalName();
    SetReward();
    SetFeeText();
    Open();
}

void UIPlayerVersusPlayer::SetMyAvatar() {
    ShowProfilePicture(myAvatar.get(), myAvatarDefault.get(), VariableSystem::UserId());
}

void UIPlayerVersusPlayer::SetRivalAvatar() {
    // The drawn face is put on the fallback image first, so it is ready if ShowProfilePicture
    // shows the fallback.
    if (SpriteRef drawn = RivalFace(rivalFaces); drawn && rivalAvatarDefault) rivalAvatarDefault->sprite = drawn;
    ShowProfilePicture(rivalAvatar.get(), rivalAvatarDefault.get(), Prefs::get_text(KeyData::keyFbIdPvP));
}

void UIPlayerVersusPlayer::SetRivalName() {
    if (txtRivalName) txtRivalName->set_text(GetRivalName());
}

std::string UIPlayerVersusPlayer::GetRivalName() {
    auto managers = GameManagers::Instance();
    return managers ? managers->GetRivalNamePVP() : std::string();
}

void UIPlayerVersusPlayer::SetReward() {
    ShowRewardSlots(pvp.Rewards);
}

void UIPlayerVersusPlayer::ActiveItemReward(int id, bool state, int number) {
    // An id outside the slots is ignored, which keeps the two array lookups below in range.
    if (id < 0 || id >= kDuelSlotCount) return;
    if (const auto& slot = lstReward[static_cast<size_t>(id)]) slot->set_active(state);
    if (const auto& text = lstRewardText[static_cast<size_t>(id)])
        text->set_text(id == kTimeSlot ? ShowRewardTime(number) : std::to_string(number));
}

void UIPlayerVersusPlayer::SetFeeText() {
    if (txtFee) txtFee->set_text(std::to_string(pvp.Coin));
}

void UIPlayerVersusPlayer::_AcceptClick() {
    // The form stays active while "Off" plays, so a second tap can still arrive; this check keeps
    // it from paying the fee twice.
    if (isFeeActived || m_leaving) return;
    PlaySound(clipBtnClick);
    const auto& map = MapController::instance;
    // Having exactly the fee is enough: with a fee of 100, 100 coins pass and 99 open the no-coin
    // popup. That branch returns before any flag is set, so the player can get coins and accept
    // again.
    if (VariableSystem::Coins() < pvp.Coin) {
        if (map && map->formNocoin) map->formNocoin->Open();
        return;
    }
    isFeeActived = true;
    VariableSystem::IsPVP(true);
    VariableSystem::SpendCoins(pvp.Coin);
    LogManager::LogResource("sink", "feePvP", "", "gold", pvp.Coin, VariableSystem::LevelMax());
    start_routine(Torvo::IEUpdateBuyLives(Device::facts().unique_id,
                                          "feePvp_at_lv" + std::to_string(VariableSystem::levelCurrent) + ","));
    leave();
}

void UIPlayerVersusPlayer::_CloseClick() {
    // A paid duel is not undone by a late tap on decline.
    if (isFeeActived || m_leaving) return;
    PlaySound(clipBtnClick);
    // Clears the duel mark before leave loads the level data, just as accepting sets it
    // beforehand.
    VariableSystem::IsPVP(false);
    leave();
}

void UIPlayerVersusPlayer::leave() {
    // Set before anything else, so that both buttons are dead from here until the next Init.
    m_leaving = true;
    if (const auto& map = MapController::instance; map && map->formPopupPlay) map->formPopupPlay->LoadDataLevel();
    if (popup) popup->restart("Off");
}

}  // namespace gb
