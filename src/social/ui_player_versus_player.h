#pragma once
// The map's duel offer; declared with the duel.

#include "social/duel/ui_player_versus_player.h"
