#pragma once
// A skeleton at play: animations on tracks (track 0 the main one, higher tracks key over it), a skin, a pose and
// timeline events. Switching animations does not mix: the new one takes over at once. The pose persists: what an
// animation does not key stays as the last one left it, until set_to_setup_pose.
//
// Events fire from update, in time order, each one once however long the step; a handler may set animations, and
// the rest of the step then plays the new ones. The world renderer (SkeletonAnimation) and an interface variant
// both drive one of these and draw its mesh.

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/skeleton_data.h"
#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace gb {

struct SkeletonEvent {
    std::string_view name;
    std::string_view animation;
    int track = 0;
    float time = 0;  // on the animation's own clock
};

// A picture of the pose in the skeleton's own space: world units, y up, the origin at the object's position.
struct SkeletonQuad {
    glm::vec2 corners[4];  // top left, top right, bottom right, bottom left
    glm::vec2 uv_min, uv_max;
    TextureId texture = kWhiteTexture;
    Color color;
    bool additive = false;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_data; }

    // Plays the animation on the track at once, dropping what was queued; false (and a log line) when unknown.
    bool set_animation(int track, std::string_view name, bool loop);
    // Queues it after the track's last entry: after delay seconds of that entry, or at its end (the end of the
    // current pass when looping) when delay is 0 or less. Plays at once on an empty track.
    bool add_animation(int track, std::string_view name, bool loop, float delay = 0);
    void clear_track(int track);
    void clear_tracks();
    // The playing animation's name; empty when the track is empty.
    std::string_view current_animation(int track = 0) const;
    // Seconds into the current animation, and whether a non-looping one has reached its end.
    float track_time(int track = 0) const;
    bool is_complete(int track = 0) const;

    bool set_skin(std::string_view name);
    const std::string& skin() const;
    void set_to_setup_pose();

    float time_scale = 1;
    bool flip_x = false, flip_y = false;
    Color tint = Color::white();

    // Handlers by component and member: subscribing the same pair twice delivers once. They end with the component.
    template <class T>
    void subscribe(T& subscriber, void (T::*fn)(const SkeletonEvent&)) {
        Key key{};
        static_assert(sizeof fn <= sizeof key.bytes);
        std::memcpy(key.bytes, &fn, sizeof fn);
        add_handler(subscriber, key, typeid(T).hash_code(),
                    [target = &subscriber, fn](const SkeletonEvent& e) { (target->*fn)(e); });
    }
    // One function per component; a second replaces the first.
    void subscribe(Component& subscriber, std::function<void(const SkeletonEvent&)> fn);
    void unsubscribe(const Component& subscriber);

    // Moves on by seconds (times time_scale), fires events and poses the bones.
    void update(float seconds);
    // The pose as quads, in drawing order.
    void build_mesh(std::vector<SkeletonQuad>& out) const;
    // A bone's point in skeleton space (world units), as posed.
    glm::vec2 bone_position(std::string_view bone) const;

private:
    struct Key {
        unsigned char bytes[2 * sizeof(void*)];
    };
    struct Handler {
        Ref<Component> owner;
        Key key;
        size_t type;
        std::function<void(const SkeletonEvent&)> fn;
    };
    struct Entry {
        const SkeletonAnimationData* animation = nullptr;
        bool loop = false;
        float time = 0;
        float start_at = 0;            // for queued entries: the previous entry's time at which this one starts
        int pass = 0, next_event = 0;  // the next event to fire
        bool applied = false;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        int generation = 0;
    };
    struct BonePose {
        float x = 0, y = 0, rotate = 0, scale = 1, scale_x = 1, scale_y = 1;
    };
    // An affine map of sheet space: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    struct SlotPose {
        std::optional<std::string> part;
        float alpha = 1;
        glm::vec3 color{1};
    };

    void add_handler(Component& owner, Key key, size_t type, std::function<void(const SkeletonEvent&)> fn);
    Track& track(int index);
    Entry make_entry(std::string_view name, bool loop, bool& found);
    void advance_track(int index, float seconds);
    void fire(int track, const Entry& entry, const SkeletonEventKey& event);
    void apply(const Entry& entry);
    void pose_bones();
    SpriteRef picture_for(const std::optional<std::string>& part) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<Handler> m_handlers;
    std::vector<BonePose> m_bones;
    std::vector<SlotPose> m_slots;
    std::vector<Affine> m_world;  // sheet space, by bone
    int m_skin = 0;
    mutable std::unordered_map<std::string, SpriteRef> m_pictures;
};

}  // namespace gb
