#pragma once
// The extra-moves offer shown after a loss.

#include "platform/core/component.h"

namespace gb {

class PreGameOver : public Component {
public:
    // TODO: the extra-moves offer (level play) fills this in.
    bool isOpened = false;
    void Open() { isOpened = true; }
    // The extra-moves video and the mini-game replay video were watched to the end.
    // TODO: filled in by its owner.
    void WatchVideoAdsSuccessful() {}
    void _WatchAdsReplaySuccessful() {}
};

}  // namespace gb
