/*
 * Fills one card of the duel result, for the player or the rival depending on type. Init shows the
 * card, sets its picture, name and number and takes the crown away; the result form later gives
 * the crown to the winner through SetCrown.
 */
#include "social/duel/user_pvp.h"

#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/duel_slots.h"
#include "social/duel/ui_player_versus_player.h"

namespace gb {

void UserPVP::Init(int number) {
    ballNumber = number;
    Open();
    const bool you = type == PVPType::YOU;
    // The player's card draws no face and keeps the fallback sprite it has.
    if (SpriteRef drawn = you ? nullptr : RivalFace(rivalFaces); drawn && avatarDefault) avatarDefault->sprite = drawn;
    ShowProfilePicture(avatar.get(), avatarDefault.get(),
                       you ? VariableSystem::UserId() : Prefs::get_text(KeyData::keyFbIdPvP));
    const std::string name = you ? YouName() : GetRivalName();
    for (const auto& text : arrTextName)
        if (text) text->set_text(name);
    if (txtNumberBall) txtNumberBall->set_text(std::to_string(number));
    // Clears a crown left from an earlier result, so SetCrown(true) has to come after Init.
    SetCrown(false);
}

void UserPVP::SetCrown(bool state) {
    if (!myCrown) return;
    myCrown->object().set_active(state);
    if (state) myCrown->restart("In");
}

void UserPVP::Open() {
    object().set_active(true);
}

void UserPVP::Close() {
    object().set_active(false);
}

std::string UserPVP::GetRivalName() {
    return UIPlayerVersusPlayer::GetRivalName();
}

}  // namespace gb
