#pragma once
// The game-over screen: clouds drift in, the panel shows, then the lives bar and one life picture after another,
// and only then Replay (the level scene's pre-level popup, which spends a life again) and the way to the map. Each
// opening counts one loss of the current level. Leaving runs once per screen.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class CloudReplayGame;
class Image;
class TweenSet;

class FormGameOver : public FormBase {
public:
    static constexpr float kTitleDelay = 0.5f;
    static constexpr float kHeartEvery = 0.1f;

    Ref<TweenSet> popup;  // "Open"; its end calls _DoneShowPopup
    std::vector<Ref<CloudReplayGame>> lstCloud;
    std::vector<Ref<TweenSet>> lstObjectCloud;  // "Start"
    Ref<TweenSet> objBarHeart;                  // "Open"; its end calls _DoneShowBarHeart
    Ref<TweenSet> btnReplay, btnClose;          // "Open"
    std::vector<Ref<Image>> lstImgHearts;       // one per life up to the maximum; each may carry an "Open" tween
    SpriteRef sprHeartOn, sprHeartOff;
    Ref<TweenSet> anim;  // the title's "Open"
    bool isShowingAds = false;

    void Open() override;
    void Close() override;
    virtual void _DoneShowPopup();
    virtual void DoneShowTitle();
    void _DoneShowBarHeart();
    void DoneShowHeartIcon();
    void Replay();
    void Quit();

    // "TimesLoseInLevel" and "CountLevelLose" of the level, each one up.
    static void CountLoss(int level);

private:
    Routine IEShowHearts();
    Routine IELeave(bool replay);
    void HideAll();
    RoutineHandle m_hearts;
};

}  // namespace gb
