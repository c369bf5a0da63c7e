/*
 * Applies the given parts of a fit and leaves the others as authored.
 */
#include "ui/screen/element_fit.h"

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void apply_fit(const Ref<Object>& element, const ElementFit& fit) {
    Object* o = element.get();
    if (!o) return;
    // Set before the rect is looked up, so an element without a RectTransform is still scaled.
    if (fit.scale) o->set_local_scale(*fit.scale);
    auto* rect = o->get<RectTransform>();
    if (!rect) return;
    if (fit.at) rect->set_anchored_position(*fit.at);
    if (fit.size) rect->set_size_delta(*fit.size);
}

glm::vec3 uniform_scale(float value) {
    return {value, value, 1};
}

}  // namespace gb
