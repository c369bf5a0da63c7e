#pragma once
// The saved time from which a rewarded-video button may be used again, read from the tamper-resistant clock and
// kept as the saved date-and-time text. Missing or unreadable, it is written as two days ago: the button is free.

#include <string>

#include "platform/system/date_time.h"

namespace gb::video_cool_down {

// Seconds from now until the saved time; negative once it has passed.
double SecondsLeft(const std::string& key);
void Start(const std::string& key, int minutes);

}  // namespace gb::video_cool_down
