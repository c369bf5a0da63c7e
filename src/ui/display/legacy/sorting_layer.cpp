/*
 * Copies the layer and order to the renderer once, at start; later changes to the fields do not
 * reach it.
 */
#include "ui/display/legacy/sorting_layer.h"

#include "platform/core/object.h"
#include "platform/render/renderer.h"

namespace gb {

void SortingLayer::start() {
    if (auto* renderer = get<Renderer>()) {
        renderer->sorting_layer = sortingLayerName;
        renderer->order = sortingOrder;
    }
}

}  // namespace gb
