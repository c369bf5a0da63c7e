#pragma once
// The recruit-friends popup: the window's countdown, the bar and count of friends who joined, the five gift boxes
// with their previews, and the share button.

namespace gb {

class Object;
class UIShareLink;

UIShareLink& share_link_view(Object& canvas);

}  // namespace gb
