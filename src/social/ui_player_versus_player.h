#pragma once
// The map's duel offer; it is declared with the race screens.

#include "social/race_screens.h"
