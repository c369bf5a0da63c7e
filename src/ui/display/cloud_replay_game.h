#pragma once
// The clouds of the game-over screen: they drift in ("Start"), and at its end (_DoneStart, a scene event) swell
// and sail ("Scale", "Move") while it rains. The screen opens and closes all its clouds together.

#include "ui/forms/form_base.h"

namespace gb {

class TweenSet;

class CloudReplayGame : public FormBase {
public:
    Ref<TweenSet> myAnim;
    Ref<Object> objRain;

    void Open() override;
    void Close() override;
    void SetStart();
    void SetRainActive(bool raining);
    virtual void _DoneStart();
};

}  // namespace gb
