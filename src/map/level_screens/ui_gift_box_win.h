#pragma once
// The win screen's second panel: the stars and the count like the normal one, then a closed gift box that a
// rewarded video (reward 13) opens. The win screen always opens its normal panel and hides this one, so no flow
// shows it. Open and Close only show and hide it.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/animation_gift_box.h"

namespace gb {

class Button;
class SkeletonGraphic;
class Star;
class Text;
class TweenSet;

class UIGiftBoxWin : public FormBase {
public:
    static constexpr int kRewardVideo = 13;
    static constexpr float kScoreDelay = 0.4f;
    static constexpr float kFirstStar = 0.5f, kBetweenStars = 1;

    Ref<TweenSet> popup, objTitle, objBarScore, btnReplay, btnNext, objGiftBox;
    std::vector<Ref<Star>> lstStar;
    float timeCountScore = 2;
    const char* doneCountScoreClip = nullptr;
    Ref<Text> txtYourScore;
    Ref<Text> txtScore;
    Ref<AnimationGiftBox> animationGiftBox;
    Ref<Button> btnOpenGiftBox;
    int numberStar = 0;
    int score = 0;

    void Open() override;
    void Close() override;
    virtual void Init(int numberStar, int score);
    virtual void WatchVideoAdsSuccessful();
    virtual void _OpenVideoAdsClick();
    // The end of the body's opening tween: the title, then the stars.
    void _DoneOpenPopup();
    void DoneCountScore();

private:
    Routine IECountScore();
    Routine IEShowStars();
};

}  // namespace gb
