#pragma once
// What the bubble's own files share: its physics layers, the level it plays in, and small lookups.

#include <string_view>

#include "bubble/ball.h"
#include "platform/physics/layers.h"

namespace gb {

class GamePlay;
class SoundBase;
class AudioClip;
class CheckBallGhost;
struct RaycastHit;

namespace ball_rules {

inline constexpr int kPopped = 0;
inline constexpr int kSettled = 9;
inline constexpr int kCells = 10;
inline constexpr int kFalling = 13;
inline constexpr int kSideShot = 17;
inline constexpr LayerMask kCellMask = Layers::bit(kCells);  // 1024

// The layers the aim's rays and the bubble queries use, by name.
inline LayerMask ball_mask() {
    return Layers::mask({"Ball"});
}
inline LayerMask border_mask() {
    return Layers::mask({"Border"});
}

// The level state, or false outside a level.
bool playing();
int level();
// The ghost behaviour of a hit's object, or nullptr.
CheckBallGhost* ghost_of(const RaycastHit& hit);
ball* ball_of(const RaycastHit& hit);
bool is_dark_ghost(const RaycastHit& hit);
bool tagged(const RaycastHit& hit, std::string_view tag);
glm::vec2 normalized(glm::vec2 v);
// One of the audio hub's named clips, over whatever plays, while sound is on.
void play_clip(AudioClip SoundBase::*clip);
// The turn of a bubble's visual as the z of its rotation quaternion: 0 for 0 degrees, 0.5 for 60, 0.87 for 120.
float turn_z(const Object& bubble);
// Rescues a target not yet counted: the level counts it and the rescue clip plays.
void free_target(ball& b);
// Hands a freed target to the level controller with the cat variant of its figure, without its sound.
void save_target(ball& b);

}  // namespace ball_rules
}  // namespace gb
