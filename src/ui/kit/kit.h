#pragma once
// The screen kit: what every popup and screen is made of, with its motion and click sounds built in, so that an
// ordinary popup is a few dozen lines of view code.

#include "ui/kit/buttons.h"
#include "ui/kit/counters.h"
#include "ui/kit/elements.h"
#include "ui/kit/panels.h"
#include "ui/kit/popup.h"
#include "ui/kit/sounds.h"
#include "ui/kit/style.h"
