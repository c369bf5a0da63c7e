#pragma once
// The map's duel offer: the player against a rival for the level that is the player's highest, an entry fee and
// the rewards of a win. Accepting pays the fee once and starts the duel; both buttons go on to the pre-level popup.
// Its motion is the tween set's "On" and "Off"; the end of "Off" calls Close.

#include <array>
#include <string>
#include <vector>

#include "data/design/pvp.h"
#include "platform/render/sprite.h"
#include "social/duel/duel_slots.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class UIPlayerVersusPlayer : public FormBase, public DuelSlotSetters<UIPlayerVersusPlayer> {
public:
    Ref<Image> myAvatar, myAvatarDefault, rivalAvatar, rivalAvatarDefault;
    Ref<Text> txtRivalName, txtFee;
    std::array<Ref<Object>, kDuelSlotCount> lstReward;
    std::array<Ref<Text>, kDuelSlotCount> lstRewardText;
    Ref<TweenSet> popup;
    std::vector<SpriteRef> rivalFaces;  // drawn faces for a rival without a picture

    PVP pvp;
    int levelPVP = 0;
    bool isFeeActived = false;  // paid on this opening

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void _AcceptClick();
    virtual void _CloseClick();

    void SetMyAvatar();
    void SetRivalAvatar();
    void SetRivalName();
    void SetReward();
    void SetFeeText();
    void ActiveItemReward(int id, bool state, int number);
    static std::string ShowRewardTime(int minutes) { return OfferRewardTime(minutes); }
    static std::string GetRivalName();

private:
    void leave();
    bool m_leaving = false;  // a button has been answered: the rest wait for the next opening
};

}  // namespace gb
