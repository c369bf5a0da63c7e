#pragma once
// The duel banner; declared with the duel.

#include "social/duel/ui_pvp_notify.h"
