#pragma once
// The daily screens opened in a typical state, for the table of every form and the sheets.

namespace gb {

class Object;

void open_missions_sample(Object& canvas);
void open_calendar_sample(Object& canvas);
void open_free_coins_sample(Object& canvas);
void open_daily_challenge_sample(Object& canvas);
void open_not_have_ball_sample(Object& canvas);
void open_lucky_wheel_sample(Object& canvas);

}  // namespace gb
