#pragma once
// The win screen's normal panel: the title, the stars lit one by one, the score counting up, and Next and Replay,
// which appear only once the watch-video gift box has ended (its OffPopupGift, heard while the panel is enabled).
// Open and Close show and hide the panel with its medium-rectangle advert.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class Star;
class Text;
class TweenSet;

class UINormalWin : public FormBase {
public:
    static constexpr float kScoreDelay = 0.4f;
    static constexpr float kTicksPerSecond = 20;  // the count's pace: timeCountScore x 20 steps
    static constexpr float kButtonsDelay = 0.2f;

    Ref<TweenSet> popup;  // "Open" shows the panel; its end is DoneOpenPopup
    Ref<TweenSet> objTitle;
    std::vector<Ref<Star>> lstStar;
    float timeCountScore = 2;
    const char* doneCountScoreClip = nullptr;
    Ref<Text> txtYourScore;
    Ref<TweenSet> objBarScore;
    Ref<Text> txtScore;
    Ref<TweenSet> btnReplay;
    Ref<TweenSet> btnNext;
    int numberStar = 0;
    int score = 0;

    void Open() override;
    void Close() override;
    virtual void Init(int numberStar, int score);
    void SetDefault();
    void SetScore(float delay);
    void SetStar(float delay);

    void DoneOpenPopup();
    void DoneShowStar() { PlaySoundDoneCountScore(); }
    void DoneCountScore() { PlaySoundDoneCountScore(); }
    void PlaySoundDoneCountScore() { PlaySound(doneCountScoreClip); }

    // The count's step: score / (seconds x 20), halves to even, at least 1.
    static int64_t ScoreStep(int64_t score, float seconds);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void OnGiftBoxEnded();
    Routine IECountScore(float delay);
    Routine IEShowStars(float delay);
    Routine IEShowButtons();
};

}  // namespace gb
