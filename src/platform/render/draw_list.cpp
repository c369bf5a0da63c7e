/*
 * Collects a frame's triangles in shared vertex and index arrays, then sorts and merges them into
 * draw calls. Each added mesh becomes one item that points at its run of indices. batches leaves
 * the list untouched, and clear readies it for another frame.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <numeric>

namespace gb {

void DrawList::add_quad(const Style& style, const Vertex (&corners)[4]) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    add_mesh(style, corners, kQuad);
}

void DrawList::add_mesh(const Style& style, std::span<const Vertex> vertices, std::span<const int> indices) {
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    DrawItem item{style.key,
                  static_cast<uint32_t>(m_items.size()),
                  style.texture,
                  style.blend,
                  style.clip,
                  static_cast<uint32_t>(m_indices.size()),
                  static_cast<uint32_t>(indices.size())};
    // Callers number vertices from 0 within their own mesh; adding base makes the index point into
    // the shared array.
    for (int index : indices) m_indices.push_back(base + index);
    m_items.push_back(item);
}

std::vector<DrawBatch> DrawList::batches() const {
    std::vector<uint32_t> order(m_items.size());
    std::iota(order.begin(), order.end(), 0u);
    // The sort has to be stable: items with equal keys keep their order of submission, so later
    // ones are drawn on top.
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return m_items[a].key < m_items[b].key; });
    std::vector<DrawBatch> out;
    for (uint32_t i : order) {
        const DrawItem& item = m_items[i];
        // Only the latest batch may take an item. Joining an earlier one with the same texture
        // would draw it beneath whatever came between.
        if (out.empty() || out.back().texture != item.texture || out.back().blend != item.blend ||
            out.back().clip != item.clip)
            out.push_back({item.texture, item.blend, item.clip, {}, {}});
        DrawBatch& batch = out.back();
        // Copy the item's vertices into the batch, renumbered.
        const int base = static_cast<int>(batch.vertices.size());
        int lowest = INT32_MAX, highest = -1;
        for (uint32_t k = 0; k < item.index_count; ++k) {
            lowest = std::min(lowest, m_indices[item.first_index + k]);
            highest = std::max(highest, m_indices[item.first_index + k]);
        }
        // An item without indices adds nothing, though it may have opened an empty batch, which
        // GraphicsDevice::draw skips.
        if (highest < 0) continue;
        // Copies the whole span that the item's indices cover. With vertices 4 to 7 and 10 already
        // in the batch, index 5 becomes 10 + 5 - 4 = 11.
        batch.vertices.insert(batch.vertices.end(), m_vertices.begin() + lowest, m_vertices.begin() + highest + 1);
        for (uint32_t k = 0; k < item.index_count; ++k)
            batch.indices.push_back(base + m_indices[item.first_index + k] - lowest);
    }
    return out;
}

void DrawList::clear() {
    m_items.clear();
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace gb
