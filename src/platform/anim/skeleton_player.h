#pragma once
// What the world and the interface skeleton components share: the skeleton, loaded by name or handed in, played on
// the Animate stage from the component's enable step to its disable step, drawn or not, so that its events always
// fire. A skeleton that does not load plays nothing.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/anim/skeleton.h"

namespace gb {

class Component;

class SkeletonPlayer {
public:
    bool valid() const { return m_skeleton.has_value(); }
    // Throws EmptyRefError when the skeleton did not load; check valid() where that may be.
    Skeleton& skeleton();
    const Skeleton& skeleton() const;

protected:
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data);
    ~SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // The skeleton's tint; white when it did not load.
    Color tint() const;
    void set_tint(Color color);
    // From the owning component's enable and disable steps.
    void start_playing(Component& owner);
    void stop_playing();

    std::optional<Skeleton> m_skeleton;
};

}  // namespace gb
