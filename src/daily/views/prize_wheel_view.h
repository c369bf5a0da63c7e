#pragma once
// The prize wheels' screens: the chooser with its two tabs, each wheel's popup (disc, slices, pegs, pointer, hub,
// spin buttons with their countdowns and badges), the prize popup, and the map's wheel button.

namespace gb {

class Object;
class MapController;
class UILuckyWheel;

UILuckyWheel& prize_wheels_view(Object& canvas, MapController* map);
void prize_wheel_button(Object& bar, UILuckyWheel& chooser);

}  // namespace gb
