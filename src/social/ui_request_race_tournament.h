#pragma once
// The map's race offer; declared with the race.

#include "social/race/ui_request_race_tournament.h"
