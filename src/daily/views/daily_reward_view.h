#pragma once
// The login calendar, built from the kit: the calendar of 30 day slots above, today's gift with its buttons below.

namespace gb {

class FormDailyReward;
class Object;

// `canvas` carries a Canvas. Roles start with "FormDailyReward/": "claim", "x2", "close", "day/<n>" (not tappable).
// The calendar starts hidden.
FormDailyReward& daily_reward_view(Object& canvas);

}  // namespace gb
