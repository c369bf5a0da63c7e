#pragma once
// The watch-video gift box: the gift drawn for the level band over a burst of light, a video button, "No, thanks"
// after a moment, and the granted reward with a button to go on. It rests hidden until Init.

#include <string>

#include "platform/core/ref.h"

namespace gb {

class Object;
class UIWatchVideoGiftBox;

// Placed along the bottom of `content`. Roles are "<owner>/giftvideo", "<owner>/nothanks", "<owner>/continue".
Ref<UIWatchVideoGiftBox> add_watch_video_gift_box(Object& content, const std::string& owner);

}  // namespace gb
