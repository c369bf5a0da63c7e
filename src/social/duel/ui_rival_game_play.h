#pragma once
// The rival's panel during a duel level: the rival's picture, crown and ball number, shown once the banner has
// gone. It turns to its warning when the player's moves come within 5 of the rival's number. The end of the
// frame's "Open" calls _DoneFrameOpen.

#include <vector>

#include "data/design/pvp.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class UIRivalGamePlay : public Component {
public:
    static constexpr int kWarningMargin = 5;

    Ref<TweenSet> crown, frame, ballNumber;  // "Open" and "Warning"
    Ref<TweenSet> popup;                     // "Completed"
    Ref<Image> avt, avtDefault;
    Ref<Text> txtBallNumber;
    Ref<Object> warning, panel;
    std::vector<SpriteRef> rivalFaces;  // drawn faces for a rival without a picture
    PVP pvp;

    virtual void Warning();
    virtual void LevelCompleted();
    virtual void Open();
    virtual void Close();
    virtual void _DoneFrameOpen();

    // Whether the warning is due with `movesLeft` against the rival's number.
    static bool IsWarningDue(float movesLeft, int rivalBall);

    void ActiveWaring(bool state);
    void CrownActive(bool state);
    void BallNumberActive(bool state);
    void FrameActive(bool state);
    void SetBallNumberText(int number);
    void FrameWarning();
    void CrownOpen();
    void CrownWarning();
    void BallNumberOpen();
    void BallNumberWarning();
};

}  // namespace gb
