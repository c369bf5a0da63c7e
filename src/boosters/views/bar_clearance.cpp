/*
 * Each late update takes the bar's current place on screen, slides it back to where it would sit
 * at home_x, and asks bar_side_step how far that place must move to miss the counter. The answer
 * comes in screen pixels and is written back as an anchored x in canvas units.
 */
#include "boosters/views/bar_clearance.h"

#include "platform/core/object.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
constexpr float kGapPixels = 6;
}

float bar_side_step(const Rect& bar, const Rect& counter, float screen_width, float gap) {
    const bool apart = bar.max().y <= counter.min.y || counter.max().y <= bar.min.y || bar.max().x <= counter.min.x ||
                       counter.max().x <= bar.min.x;
    if (apart) return 0;
    // With a gap of 6, a bar from 100 to 500 and a counter from 450 to 550, this gives -56 and the
    // bar starts at 44.
    const float left = counter.min.x - gap - bar.max().x;  // moves the bar's right edge left of the counter
    if (bar.min.x + left >= 0) return left;
    const float right = counter.max().x + gap - bar.min.x;
    if (bar.max().x + right <= screen_width) return right;
    return 0;
}

void BarClearance::late_update() {
    auto* rect = object().get<RectTransform>();
    if (!rect || !counter || !counter->object().active_in_hierarchy()) return;
    const View view = InterfaceView::current();
    const glm::vec2 at = rect->anchored_position();
    Rect home = rect->screen_rect(view);
    if (home.size.x <= 0 || rect->size().x <= 0) return;
    const float pixels_per_canvas_unit = home.size.x / rect->size().x;
    // Measuring from home_x rather than the present x keeps a bar that has already stepped aside
    // from finding itself clear and jumping back.
    home.min.x += (home_x - at.x) * pixels_per_canvas_unit;  // where the bar would sit centred
    const float step = bar_side_step(home, counter->screen_rect(view), view.screen_size.x, kGapPixels);
    const float x = home_x + step / pixels_per_canvas_unit;
    if (x != at.x) rect->set_anchored_position({x, at.y});
}

}  // namespace gb
