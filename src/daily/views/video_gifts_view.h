#pragma once
// The watch-video gift boxes' popup (the coin figure, four boxes, the bar, the watch button with the day's
// countdown over it) and the map's button that opens it.

namespace gb {

class Object;
class UIWatchVideoGetGift;

UIWatchVideoGetGift& video_gifts_view(Object& canvas);
void video_gifts_button(Object& bar, UIWatchVideoGetGift& gifts);

}  // namespace gb
