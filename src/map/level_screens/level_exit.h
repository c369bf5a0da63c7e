#pragma once
// Steps that the screens ending a level share: the level's covers, the confirm sound, the interstitial wait and the
// scene load that holds activation until the scene is ready. Every cover may be absent and is then skipped.

#include <string>

#include "platform/core/routine.h"

namespace gb::level_exit {

inline constexpr const char* kMapScene = "MapNew";
inline constexpr const char* kLevelScene = "gameNew";
inline constexpr float kAdvertWait = 1;  // before the interstitial, and again before the wait cover goes

// The level's blocking wait cover (objLoadingIAP).
void ShowWaitCover(bool shown);
// The level's loading cover (objLoading), shown until the next scene replaces it.
void ShowLoadingCover();
// The confirm click, while sound is on.
void PlayConfirm();
// The plain click, while sound is on.
void PlayClick();
// Waits one frame, loads the scene with activation held and allows it once the load reaches 0.9.
Routine LoadSceneHeld(std::string name);
// The wait cover, the interstitial a second in, the cover gone a second later.
Routine AdvertPause();

}  // namespace gb::level_exit
