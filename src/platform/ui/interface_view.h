#pragma once
// How the interface sees the screen. Canvases place themselves in the world in front of the main camera, so an
// interface element has a world pose like any object: re-parenting between a canvas and the world keeps it, and a
// world object can fly to an element's position. Until the drawing backend hands over the main camera's view, a
// camera at the origin showing 100 pixels a unit stands in.

#include <functional>

#include "platform/render/renderer.h"

namespace gb {

class InterfaceView {
public:
    // The view of the main camera this frame; the backend installs its own.
    static View current();
    static void set_source(std::function<View()> source);
    // The screen size that the stand-in camera shows, in pixels.
    static void set_screen_size(glm::vec2 pixels);
    static View centred(glm::vec2 screen_size, glm::vec2 centre = {0, 0}, float pixels_per_unit = 100);
};

}  // namespace gb
