#pragma once
// The duel's pieces of the level scene: the banner at the start, the rival's panel during play and the result at
// the end. Roles start with "UIPVPNotify/", "UIPVPReward/" and "PopupRewardPVPInGame/".

namespace gb {

class GamePlay;
class Object;

// `canvas` is the level's screens canvas; the level scene always holds the banner.
void add_duel_level_views(Object& canvas, GamePlay& play);

}  // namespace gb
