#pragma once
// Components that draw. Each enabled renderer is asked once a frame to add its triangles to the frame's draw list;
// the list sorts them by sorting layer, order in layer and submission. A renderer culls itself against the view.

#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/render/draw_list.h"

namespace gb {

// How the world maps to the screen this frame.
struct View {
    glm::vec2 screen_size{720, 1280};            // pixels
    glm::mat3 world_to_screen{1};                // world units to screen pixels (y down)
    glm::vec2 world_min{0, 0}, world_max{0, 0};  // the visible world rectangle
    float pixels_per_unit = 100;                 // screen pixels per world unit

    glm::vec2 to_screen(glm::vec2 world) const { return glm::vec2(world_to_screen * glm::vec3(world, 1)); }
    bool visible(glm::vec2 lo, glm::vec2 hi) const {
        return hi.x >= world_min.x && lo.x <= world_max.x && hi.y >= world_min.y && lo.y <= world_max.y;
    }
};

// Sorting layers by name, in drawing order. Layers added at run time go on top unless placed.
class SortingLayers {
public:
    static int rank(const std::string& name);  // unknown names rank as "Default"
    static void set(std::vector<std::string> names_in_order);
    static const std::vector<std::string>& names();
};

class Renderer : public Component {
public:
    std::string sorting_layer = "Default";
    int order = 0;
    bool visible = true;  // false keeps the component but draws nothing

    SortKey sort_key() const { return {SortingLayers::rank(sorting_layer), order}; }
    virtual void draw(DrawList& list, const View& view) = 0;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& all();

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace gb
