/*
 * Appends tracks to a clip and returns the clip, so that calls can be chained.
 */
#include "platform/anim/animation_clip.h"

namespace gb {

AnimationClip& AnimationClip::track(std::string path, ClipProperty property, std::vector<Keyframe> keys) {
    tracks.push_back({std::move(path), property, std::move(keys), {}});
    return *this;
}

AnimationClip& AnimationClip::pictures(std::string path, const std::vector<std::pair<float, SpriteRef>>& keys) {
    ClipTrack track{std::move(path), ClipProperty::Picture, {}, {}};
    for (const auto& [time, picture] : keys) {
        // The key carries only the time; its picture goes into the parallel list at the same
        // index, so both must grow together.
        track.keys.push_back({time, glm::vec4(0), Ease::Step});
        track.pictures.push_back(picture);
    }
    tracks.push_back(std::move(track));
    return *this;
}

}  // namespace gb
