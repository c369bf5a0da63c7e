#pragma once
// A cut-out skeleton in the world: plays a Skeleton on the Animate stage while its object is active (drawn or not,
// so its events always fire) and draws the pose. Its colour is the skeleton's tint.
//
//     auto& jack = object.add<SkeletonAnimation>("jack");
//     jack.skeleton().set_animation(0, "idle", true);
//     jack.skeleton().subscribe(*this, &Partner::HandleEvent);

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton_player.h"
#include "platform/render/properties.h"
#include "platform/render/renderer.h"

namespace gb {

class SkeletonAnimation : public Renderer, public Tintable, public SkeletonPlayer {
public:
    // By name (content/skeletons/<name>.json); a skeleton that does not load draws nothing and plays nothing.
    explicit SkeletonAnimation(std::string_view name);
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    Color color() const override { return tint(); }
    void set_color(Color color) override { set_tint(color); }

    void draw(DrawList& list, const View& view) override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    std::vector<SkeletonQuad> m_quads;
};

}  // namespace gb
