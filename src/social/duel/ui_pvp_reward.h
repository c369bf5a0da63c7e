#pragma once
// The duel result, opened when a duel level is won or given up: it decides the winner by the moves left against
// the rival's number (a tie loses), pays a win's rewards as it opens, ends the duel in the save, and then hands over
// to the level-complete or game-over transition. The ends of the title's "In", the player card's "In" and the
// crown's "In" call _DoneLogo, _DoneYou and _DoneCrown.

#include <array>
#include <vector>

#include "data/design/pvp.h"
#include "social/duel/duel_slots.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class ItemRewardPVP;
class PopupRewardPVPInGame;
class Text;
class TweenSet;
class UserPVP;

class UIPVPReward : public FormBase, public DuelSlotSetters<UIPVPReward> {
public:
    Ref<UserPVP> You, Rival;
    Ref<Object> objReward;
    std::array<Ref<ItemRewardPVP>, kDuelSlotCount> lstItemsReward;
    Ref<TweenSet> objTop;  // "In" and "Out"
    Ref<Object> objVs, objBarTopWin, objBarTopLose, btnGetNow, effectMyCrown, effectRivalCrown, effect;
    Ref<TweenSet> vs;  // the VS mark's "In"
    std::vector<Ref<Object>> effectCrownTop;
    Ref<Text> txtButton;
    Ref<Image> BG;
    Ref<PopupRewardPVPInGame> popupPVPReward;
    PVP pvp;
    bool isYouWin = false;

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void _DoneLogo();
    virtual void _DoneYou();
    virtual void _DoneCrown();
    virtual void _GetNowClick();
    virtual void _ClaimClick();

    // More moves left at the win than the rival's number.
    bool CheckYouWin() const;

    void FadeIn(float delay);
    void FadeOut(float delay);
    void SetItemsRemainingActive(bool state);
    void SetRewardActive(bool state);
    void SetActiveEffect(bool state, float delay);
    void SetEffectMyCrown(bool state, float delay);
    void SetEffectRivalCrown(bool state, float delay);
    void SetTextVSActive(bool state, float delay);
    // The slots as the offer shows them, lit as won.
    void ActiveItemReward(int id, bool state, int number);

private:
    void show_later(Ref<Object> target, bool state, float delay);
    enum class Step { Hidden, Shown, Claiming, Leaving };
    Step m_step = Step::Hidden;
};

}  // namespace gb
