#pragma once
// A rewarded-video button that cools down after a finished video (FreqTime minutes, from the saved time under
// key). RemoveBtn makes it vanish while it cools down, otherwise it is dimmed; WinPop hides it after a video. The
// hub grants the reward; this only paces the button, refreshed when enabled and when the app comes back.
// No screen carries one: the game's rewarded videos are offered by their own screens.

#include <string>

#include "platform/core/component.h"

namespace gb {

class CanvasGroup;

class HX_VideoReward : public Component {
public:
    static inline Ref<HX_VideoReward> Current;
    static constexpr float kDimmedAlpha = 0.5f;

    std::string key;
    int FreqTime = 0;  // minutes
    bool ControlHide = false, RemoveBtn = false, WinPop = false;
    Ref<CanvasGroup> group;  // the button's

    void Showvideo(int rewardId);
    void OnCompleteVideo();
    void Init();
    void InitRemove();
    void InitNomal();

protected:
    void on_enable() override;
    void on_application_pause(bool paused) override;

private:
    void Refresh();
    void SetLook(bool interactable, float alpha);
};

}  // namespace gb
