#pragma once
// The duel's claim popup after a win: the rewards once more, already paid when the result opened. It closes by
// itself 2.5 seconds after opening or at the claim button, once; the end of its background's "Close" calls
// _DoneClose, which hands back to the result.

#include <array>
#include <vector>

#include "data/design/pvp.h"
#include "platform/core/component.h"
#include "social/duel/duel_slots.h"

namespace gb {

class Text;
class TweenSet;
class UIPVPReward;

class PopupRewardPVPInGame : public Component {
public:
    static constexpr float kShowSeconds = 2.5f;

    std::array<Ref<TweenSet>, kDuelSlotCount> items;  // "Open" and "Close", in slot order
    std::array<Ref<Text>, kDuelSlotCount> texts;
    Ref<TweenSet> BG;  // "Open" and "Close"
    Ref<Object> btnClaim;
    Ref<UIPVPReward> myParent;
    std::vector<PVPReward> lstPVPReward;

    virtual void Init(const std::vector<PVPReward>& rewards);
    virtual void _DoneClose();
    virtual void _ClaimClick();
    void Done();
    void Open();
    void Close();

private:
    bool m_closing = false;
};

}  // namespace gb
