#pragma once
// The countdown behaviour beside `ball` on kinds 109 to 117.

#include "platform/core/component.h"

namespace gb {

class CheckActiveBallCountdown : public Component {};

}  // namespace gb
