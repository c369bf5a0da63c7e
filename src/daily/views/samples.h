#pragma once
// The daily screens opened with sample contents, as the table of every form shows them.

namespace gb {

class Object;

void open_daily_challenge_sample(Object& canvas);
void open_not_have_ball_sample(Object& canvas);
void open_lucky_wheel_sample(Object& canvas);

}  // namespace gb
