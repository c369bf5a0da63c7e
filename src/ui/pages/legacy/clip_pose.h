#pragma once
// Puts an object and its named descendants in the pose of a clip at a time, for players that step clips by hand.

namespace gb {

class Object;
struct AnimationClip;

// Seconds into the clip, clamped to its length (or wrapped, for a looping clip).
void apply_clip(Object& root, const AnimationClip& clip, float seconds);

}  // namespace gb
