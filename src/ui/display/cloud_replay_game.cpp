/*
 * Shows and hides the cloud object and plays its tweens in two stages, dry during the first and
 * raining from the second.
 */
#include "ui/display/cloud_replay_game.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"

namespace gb {

void CloudReplayGame::Open() {
    object().set_active(true);
}

void CloudReplayGame::Close() {
    object().set_active(false);
}

void CloudReplayGame::SetStart() {
    if (myAnim) myAnim->restart("Start");
    // An earlier run may have left the rain on, so it is switched off here.
    SetRainActive(false);
}

void CloudReplayGame::_DoneStart() {
    if (myAnim) {
        myAnim->restart("Scale");
        myAnim->restart("Move");
    }
    SetRainActive(true);
}

void CloudReplayGame::SetRainActive(bool raining) {
    if (objRain) objRain->set_active(raining);
}

}  // namespace gb
