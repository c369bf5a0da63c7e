#pragma once
// The language's titles of the goals, by group and level (achievements) or variant (daily missions), from 1.

#include <optional>

#include "ui/localization/key.h"

namespace gb {

struct AchievementKeys {
    Key title, detail;
};
std::optional<AchievementKeys> achievement_keys(int group, int level);
std::optional<Key> daily_mission_key(int group, int variant);

}  // namespace gb
