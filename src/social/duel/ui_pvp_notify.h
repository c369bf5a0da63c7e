#pragma once
// The duel banner at ready-go in a duel level: the logo drops in, the two sides slide in with their ball numbers,
// then the notice and the got-it button show. Got-it or TimeToLive seconds dismiss it once, and its close opens
// the rival panel. In a level without a duel it stays hidden. The ends of the logo's and the player side's "In"
// call _DoneLogo and _DoneYou.

#include <vector>

#include "data/design/pvp.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class UIPVPNotify : public FormBase {
public:
    Ref<Image> myAvatar, myAvatarDefault, rivalAvatar, rivalAvatarDefault, BG;
    Ref<Text> txtMyName, txtMyBallNumber, txtRivalName, txtRivalBallNumber, txtNotify;
    Ref<TweenSet> mySide, rivalSide, logo, vs;  // "In" and "Out"; the VS mark's "In"
    Ref<Object> objVS, btnGotIt;
    float TimeToLive = 4;
    std::vector<SpriteRef> rivalFaces;  // drawn faces for a rival without a picture
    PVP pvp;

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void _DoneLogo();
    virtual void _DoneYou();
    virtual void _GotItClick();
    void DoneTimeToLive();

    void FadeIn(float delay);
    void FadeOut(float delay);
    void SetItemsRemainingActive(bool state);
    void SetTextVSActive(bool state, float delay);

private:
    void dismiss();
    bool m_dismissed = false;
};

}  // namespace gb
