#pragma once
// A cut-out skeleton inside a canvas: the interface twin of SkeletonAnimation, played the same way (on the Animate
// stage while its object is active, drawn or not, so its events always fire) and read the same way in game code.
// The skeleton's origin sits at the element's pivot; a world unit of the skeleton is 100 canvas units. Its colour
// is the skeleton's tint. It takes no pointer unless its raycast target is turned on.
//
//     auto& jack = element.add<SkeletonGraphic>("jack");
//     jack.skeleton().set_animation(0, "idle", true);

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton_player.h"
#include "platform/ui/graphic.h"

namespace gb {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    // By name (content/skeletons/<name>.json); a skeleton that does not load draws nothing and plays nothing.
    explicit SkeletonGraphic(std::string_view name);
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data);

    Color color() const override { return tint(); }
    void set_color(Color color) override { set_tint(color); }

    void populate(GraphicMesh& mesh) override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    std::vector<SkeletonQuad> m_quads;
};

}  // namespace gb
