/*
 * Keeps two process-wide lists: the enabled renderers, which add and remove themselves as they are
 * enabled and disabled, and the layer names, whose positions are the ranks that sort keys use.
 */
#include "platform/render/renderer.h"

#include <algorithm>

namespace gb {

namespace {
std::vector<Renderer*>& live_renderers() {
    // Built on first use, so a caller during static initialisation still finds it ready.
    static std::vector<Renderer*> list;
    return list;
}

std::vector<std::string>& layer_names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

int SortingLayers::rank(const std::string& name) {
    auto& names = layer_names();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

void SortingLayers::set(std::vector<std::string> names_in_order) {
    // Keeps "Default" present, as rank falls back to it; when absent it goes first, so {"A", "B"}
    // ranks A as 1.
    if (std::find(names_in_order.begin(), names_in_order.end(), "Default") == names_in_order.end())
        names_in_order.insert(names_in_order.begin(), "Default");
    layer_names() = std::move(names_in_order);
}

const std::vector<std::string>& SortingLayers::names() {
    return layer_names();
}

const std::vector<Renderer*>& Renderer::all() {
    return live_renderers();
}

void Renderer::on_enable() {
    live_renderers().push_back(this);
}

void Renderer::on_disable() {
    std::erase(live_renderers(), this);
}

}  // namespace gb
