/*
 * Plays the claim popup from opening to hand-back. Init fills the slots and starts a timer; the
 * timer and the claim button both end in Done, which starts the closing motion, and _DoneClose
 * then hides the popup and calls the parent.
 */
#include "social/duel/popup_reward_pvp_in_game.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "social/duel/ui_pvp_reward.h"

namespace gb {

void PopupRewardPVPInGame::Init(const std::vector<PVPReward>& rewards) {
    m_closing = false;
    Open();
    if (BG) BG->restart("Open");
    lstPVPReward = rewards;
    if (lstPVPReward.empty()) return;
    const DuelSlotNumbers numbers = DuelSlotsOf(lstPVPReward);
    for (size_t slot = 0; slot < items.size(); ++slot) {
        const int number = numbers[slot];
        if (texts[slot]) texts[slot]->set_text("+" + std::to_string(number));
        if (!items[slot]) continue;
        items[slot]->object().set_active(number > 0);
        if (number > 0) items[slot]->restart("Open");
    }
    // Done hides the button, so a reused popup has to show it again.
    if (btnClaim) btnClaim->set_active(true);
    after(kShowSeconds, &PopupRewardPVPInGame::Done);
}

void PopupRewardPVPInGame::_ClaimClick() {
    // Stops the pending timer, so it can't fire into a later opening.
    cancel(&PopupRewardPVPInGame::Done);
    Done();
}

void PopupRewardPVPInGame::Done() {
    if (m_closing) return;
    m_closing = true;
    if (btnClaim) btnClaim->set_active(false);
    for (const auto& item : items)
        if (item && item->object().active_self()) item->restart("Close");
    // Without a background there is no motion whose end could call _DoneClose, so it is called
    // directly.
    if (BG)
        BG->restart("Close");
    else
        _DoneClose();
}

void PopupRewardPVPInGame::_DoneClose() {
    Close();
    if (myParent) myParent->_ClaimClick();
}

void PopupRewardPVPInGame::Open() {
    object().set_active(true);
}

void PopupRewardPVPInGame::Close() {
    object().set_active(false);
}

}  // namespace gb
