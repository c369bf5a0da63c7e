/*
 * Draws one reward of the duel result from the outcome and a number. Init stores the outcome, and
 * the icon and cross are then set from it.
 */
#include "social/duel/item_reward_pvp.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/duel_slots.h"

namespace gb {

namespace {
constexpr Color kLostTint = Color::bytes(0x8c, 0x8c, 0x9c);
}  // namespace

void ItemRewardPVP::Init(int number, bool isYouWin) {
    // Must come first, because SetIcon and SetX read isActive.
    isActive = isYouWin;
    SetIcon();
    SetX();
    SetNumber(number);
    object().set_active(true);
}

void ItemRewardPVP::Close() {
    object().set_active(false);
}

void ItemRewardPVP::SetIcon() {
    if (!iconItem) return;
    // If the wanted sprite is missing, the icon keeps the one it has.
    if (SpriteRef face = isActive ? sprOn : sprOff) iconItem->sprite = face;
    // Without a greyed picture the lost reward is shown dimmed.
    if (!sprOff) iconItem->set_color(isActive ? Color::white() : kLostTint);
}

void ItemRewardPVP::SetX() {
    if (X) X->set_active(!isActive);
}

std::string ItemRewardPVP::ShowRewardTime(int minutes) {
    return ResultRewardTime(minutes);
}

void ItemRewardPVP::SetNumber(int number) {
    // A duration of 120 is written as 2 hours; a count of 3 becomes "+3".
    if (txtNumber) txtNumber->set_text(unlimitTime ? ShowRewardTime(number) : "+" + std::to_string(number));
}

}  // namespace gb
