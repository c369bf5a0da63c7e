#pragma once
// The hand of an island mini game that points at the mode's booster on the bar.

namespace gb {

class Object;
class UIYourIslandInGame;

UIYourIslandInGame& in_level_hint_view(Object& canvas);

}  // namespace gb
