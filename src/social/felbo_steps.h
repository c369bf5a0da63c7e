#pragma once
// The steps that follow a social login, shared by the sources of Felbo.

#include "platform/core/routine.h"

namespace gb::felbo_steps {

// Starts a game-server request on the persistent localization object, so that it finishes across scene changes.
void RunKept(Routine routine);
// After an identity answer: the game-server user, the install day, the analytics profile and its record.
void RegisterPlayer();
// The 400 coins of the first login, once per install, shown in the reward popup of the scene at hand.
void GrantLoginGift();

}  // namespace gb::felbo_steps
