#pragma once
// Cut-out skeletons as loaded from content/skeletons/<name>.json (the format is in docs/content.md). Sheet
// coordinates are design pixels with y down and angles clockwise, as in the file; the drawing turns them into world
// units. Loaded once and shared, read-only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/anim/keyframes.h"

namespace gb {

struct SkeletonBone {
    std::string name;
    int parent = -1;  // -1 only for the root
    glm::vec2 at{0};  // the point it turns about, sheet pixels
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::optional<std::string> part;  // the setup part; none shows nothing
    float alpha = 1;
    bool additive = false;
};

struct SkeletonSkin {
    std::string name;
    std::map<std::string, std::optional<std::string>, std::less<>> parts;  // part name to its replacement
    std::string art;                                                       // empty: the skeleton's own
};

enum class BoneChannel { X, Y, Rotate, Scale, ScaleX, ScaleY };
enum class SlotChannel { Part, Alpha, Color };

struct BoneTrack {
    int bone = 0;
    BoneChannel channel = BoneChannel::Rotate;
    std::vector<Keyframe> keys;  // x holds the value; the first key is at 0
};

struct SlotTrack {
    int slot = 0;
    SlotChannel channel = SlotChannel::Alpha;
    std::vector<Keyframe> keys;                     // alpha in x, colour in xyz
    std::vector<std::optional<std::string>> parts;  // Part: one per key
};

struct SkeletonEventKey {
    float time = 0;
    std::string name;
};

struct SkeletonAnimationData {
    std::string name;
    float seconds = 0;
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
    std::vector<SkeletonEventKey> events;  // by time
};

struct SkeletonData {
    std::string name;
    std::string art;  // the sheet, "<atlas>/<sheet>"
    glm::vec2 origin{0};
    std::vector<SkeletonBone> bones;  // root first, parents before children
    std::vector<SkeletonSlot> slots;  // in drawing order
    std::vector<SkeletonSkin> skins;  // the first is the default
    std::vector<SkeletonAnimationData> animations;

    int find_bone(std::string_view bone) const;
    int find_slot(std::string_view slot) const;
    int find_skin(std::string_view skin) const;
    const SkeletonAnimationData* find_animation(std::string_view animation) const;

    // Reads a skeleton; `name` is what errors call the file. Nothing, after one log line naming the file and the
    // field, when it is damaged. `extends` names are read through ContentText.
    static std::shared_ptr<const SkeletonData> parse(std::string_view name, std::string_view json);
    // "jack" is content/skeletons/jack.json, loaded once.
    static std::shared_ptr<const SkeletonData> load(std::string_view name);
    static void clear_cache();
};

}  // namespace gb
