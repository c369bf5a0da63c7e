#pragma once
// The pre-level popup and the win screen as a player typically sees them, for the every-form check and for
// pictures of the screens.

namespace gb {

class Object;

// Level 26 with four start boosters, one of them locked, and a free one on offer.
void open_popup_play_sample(Object& canvas);
// A three-star win of 12,345 points.
void open_win_screen_sample(Object& canvas);
// The same win with its watch-video gift box up.
void open_gift_box_sample(Object& canvas);

}  // namespace gb
