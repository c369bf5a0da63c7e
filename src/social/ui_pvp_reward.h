#pragma once
// The duel result; declared with the duel.

#include "social/duel/ui_pvp_reward.h"
