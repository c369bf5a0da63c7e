#pragma once
// The map's race offer; it is declared with the race screens.

#include "social/race_screens.h"
