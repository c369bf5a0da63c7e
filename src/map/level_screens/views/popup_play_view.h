#pragma once
// The pre-level popup's screen: the level and its stars under the ribbon, the six start boosters, friends' scores,
// the coin gift, and Play (or, while a free booster is offered, the video and Play without it). It rests hidden
// until LoadDataLevel opens it. The map and the level scene each add one to their interface canvas.

namespace gb {

class FormPopupPlay;
class Object;

// `canvas` carries a Canvas. Roles start with "FormPopupPlay/": play, close, booster/0 to booster/5, info,
// video (the free booster), playfree (Play beside the offer), gift (the coin gift's video).
FormPopupPlay& add_popup_play(Object& canvas);

}  // namespace gb
