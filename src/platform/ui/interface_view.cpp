/*
 * Supplies the view that the interface is laid out and hit tested with: the installed source's if
 * there is one, otherwise a fixed camera at the origin over the stored screen size.
 */
#include "platform/ui/interface_view.h"

namespace gb {

namespace {
struct State {
    std::function<View()> source;
    glm::vec2 screen_size{720, 1280};
};
State& state() {
    static State s;
    return s;
}
}  // namespace

View InterfaceView::centred(glm::vec2 screen_size, glm::vec2 centre, float pixels_per_unit) {
    View view;
    view.screen_size = screen_size;
    view.pixels_per_unit = pixels_per_unit;
    // Columns are x, y and translation; y is negated because screen y runs down. With a 720x1280
    // screen, centre (0, 0) and 100 pixels a unit, world (1, 1) lands on pixel (460, 540).
    view.world_to_screen =
        glm::mat3(glm::vec3(pixels_per_unit, 0, 0), glm::vec3(0, -pixels_per_unit, 0),
                  glm::vec3(screen_size / 2.0f + glm::vec2(-centre.x, centre.y) * pixels_per_unit, 1));
    const glm::vec2 half = screen_size / (2 * pixels_per_unit);
    view.world_min = centre - half;
    view.world_max = centre + half;
    return view;
}

View InterfaceView::current() {
    auto& s = state();
    return s.source ? s.source() : centred(s.screen_size);
}

void InterfaceView::set_source(std::function<View()> source) {
    state().source = std::move(source);
}

void InterfaceView::set_screen_size(glm::vec2 pixels) {
    state().screen_size = pixels;
}

}  // namespace gb
