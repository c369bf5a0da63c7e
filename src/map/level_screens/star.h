#pragma once
// One star of the win panel: the lit star pops in with its "Scale" tween and its chime, and the glow comes on when
// the tween ends (_DoneOnStar, wired by the view).

#include "platform/core/object.h"
#include "ui/forms/form_base.h"

namespace gb {

class Star : public FormBase {
public:
    Ref<Object> objStarOn;  // carries a TweenSet with "Scale"
    Ref<Object> objEffect;
    const char* clipOnStar = nullptr;
    float timeDelaySound = 0;

    void Open() override;
    void Close() override;
    void _DoneOnStar();

private:
    void PlayStarSound();
};

}  // namespace gb
