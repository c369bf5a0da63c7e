#pragma once
// The playground's popup: a row for each mini-game mode, and the mode information popup it opens.

namespace gb {

class Object;
class UIPlayGround;

UIPlayGround& play_ground_view(Object& canvas);

}  // namespace gb
