#pragma once
// The root of an interface tree. A screen canvas sits in front of the main camera and scales its design size
// (720 x 1280 by default) to the screen, blending between fitting the width (match 0) and the height (match 1).
// It draws its graphics in hierarchy order, with its sorting layer and order, in one pass.
//
// A canvas below another one with override sorting draws its subtree in a pass of its own, with its own sorting;
// without, it draws as part of its parent. Canvases can be added and removed at run time.

#include <glm/vec2.hpp>

#include "platform/render/renderer.h"

namespace gb {

class RectTransform;

class Canvas : public Renderer {
public:
    enum class Mode { Screen, World };

    Mode mode = Mode::Screen;
    glm::vec2 reference_resolution{720, 1280};
    float match = 0.5f;
    bool override_sorting = false;

    // Screen pixels per canvas unit for a screen of the given size.
    float scale_factor(glm::vec2 screen_size) const;
    // No enabled canvas above it.
    bool is_root() const;
    // Draws in its own pass: a root, or nested with override sorting.
    bool sorts_itself() const;
    // The canvas whose pass draws this one's graphics.
    const Canvas& sorting_canvas() const;
    RectTransform& rect_transform() const;

    // Puts a root screen canvas in front of the camera of this view and sizes it to the screen.
    void place(const View& view);
    void draw(DrawList& list, const View& view) override;

    // Every canvas that draws in its own pass, in drawing order.
    static std::vector<Canvas*> passes();
    // Places every root canvas; the layout stage does it once a frame.
    static void place_all(const View& view);

protected:
    void awake() override;
    void on_enable() override;
    void on_disable() override;
};

}  // namespace gb
