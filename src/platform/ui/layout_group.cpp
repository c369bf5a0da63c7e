/*
 * Positions the children of each enabled group by writing their rectangles. Groups enter a shared
 * list when enabled and leave it when disabled; the layout pass rebuilds the list's groups from
 * the deepest outwards. A rebuild gathers the active children that have a rectangle, optionally
 * fits the group's own size to them, then reads that size back to align and place the block.
 * Writes that would change nothing are skipped, so a settled layout costs little.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
std::vector<LayoutGroup*>& live() {
    static std::vector<LayoutGroup*> all;
    return all;
}

int depth(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// Only the child's own active flag counts here, and children without a RectTransform take no slot
// and no spacing.
std::vector<RectTransform*> laid_out_children(const Object& o) {
    std::vector<RectTransform*> out;
    for (Object* child : o.children())
        if (child->active_self())
            if (auto* rect = child->get<RectTransform>()) out.push_back(rect);
    return out;
}

bool near(glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// Puts a child's rectangle at (x, y) from the parent's top left (y down) with the given size.
void place(RectTransform& child, glm::vec2 top_left, glm::vec2 size) {
    // Both anchors sit at the parent's top left, so the position is the pivot's distance from that
    // corner, with y negated. A 100x50 child with pivot (0.5, 0.5) at top left (10, 20) gets
    // position (60, -45).
    const glm::vec2 corner{0, 1};
    const glm::vec2 pivot = child.pivot();
    const glm::vec2 position{top_left.x + pivot.x * size.x, -(top_left.y + (1 - pivot.y) * size.y)};
    // RectTransform::set lays out the whole subtree again, so an unchanged child is left alone.
    // The small tolerance keeps rounding from counting as a change.
    if (child.anchor_min() == corner && child.anchor_max() == corner && near(child.size_delta(), size) &&
        near(child.anchored_position(), position))
        return;
    child.set({corner, corner, pivot, position, size});
}

// Changes one axis and keeps the other as it is, so a group can fit its height while its width
// still follows its anchors.
void fit(RectTransform& own, int axis, float size) {
    glm::vec2 now = own.size();
    if (std::abs(now[axis] - size) < 1e-3f) return;
    now[axis] = size;
    own.set_size(now);
}
}  // namespace

void LayoutGroup::on_enable() {
    live().push_back(this);
}

void LayoutGroup::on_disable() {
    std::erase(live(), this);
}

void LayoutGroup::layout_all() {
    // Works on a copy: sorting leaves the shared list in the order of enabling, and a group
    // enabled or disabled during a rebuild cannot invalidate this loop.
    std::vector<LayoutGroup*> groups = live();
    // Inner groups first, so that their fitted sizes are known to the groups around them.
    std::stable_sort(groups.begin(), groups.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return depth(a->object()) > depth(b->object()); });
    for (LayoutGroup* g : groups) g->rebuild();
}

void LayoutGroup::rebuild() {
    // line() and grid() dereference the rectangle without a check, so this test must stay ahead of
    // them.
    if (!get<RectTransform>()) return;
    if (kind == Kind::Grid)
        grid();
    else
        line(kind == Kind::Horizontal ? 0 : 1);
}

void LayoutGroup::line(int axis) {
    RectTransform& own = *get<RectTransform>();
    const int cross = 1 - axis;
    const auto children = laid_out_children(object());
    const glm::vec2 pad_lead{padding.left, padding.top},
        pad_total{padding.left + padding.right, padding.top + padding.bottom};
    // The count is raised to at least 1 before subtracting, since an unsigned 0 - 1 would wrap to
    // a huge gap.
    const float gaps = spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);

    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    float total = gaps, widest = 0;
    for (RectTransform* child : children) sizes.push_back(child->size());
    const bool control_main = axis == 0 ? control_child_width : control_child_height;
    const bool control_cross = axis == 0 ? control_child_height : control_child_width;
    for (glm::vec2& s : sizes) total += s[axis];
    // Fitting comes before the inner size is read below, so that alignment and sharing use the
    // fitted size.
    if (fit_width || fit_height) {
        glm::vec2 content = pad_total;
        content[axis] += total;
        for (glm::vec2 s : sizes) widest = std::max(widest, s[cross]);
        content[cross] += widest;
        if (fit_width) fit(own, 0, content.x);
        if (fit_height) fit(own, 1, content.y);
    }
    const glm::vec2 inner = own.size() - pad_total;
    if (control_main && expand_children && !children.empty()) {
        // Equal shares replace the children's own lengths: an inner width of 320 with three
        // children and spacing 10 leaves 300, so 100 each. The block then fills the inner length
        // and alignment has nothing left to shift.
        const float share = (inner[axis] - gaps) / static_cast<float>(children.size());
        for (glm::vec2& s : sizes) s[axis] = share;
        total = inner[axis];
    }
    const glm::vec2 fraction{horizontal_fraction(child_alignment), vertical_fraction(child_alignment)};
    // Free space is held at zero or more, so a row or column too long for the element starts at
    // the leading padding and runs over the far end.
    float along = pad_lead[axis] + std::max(0.0f, inner[axis] - total) * fraction[axis];
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        if (control_cross) size[cross] = inner[cross];
        glm::vec2 top_left;
        top_left[axis] = along;
        top_left[cross] = pad_lead[cross] + (inner[cross] - size[cross]) * fraction[cross];
        place(*children[i], top_left, size);
        along += size[axis] + spacing;
    }
}

void LayoutGroup::grid() {
    RectTransform& own = *get<RectTransform>();
    const auto children = laid_out_children(object());
    const glm::vec2 pad_lead{padding.left, padding.top},
        pad_total{padding.left + padding.right, padding.top + padding.bottom};
    const int n = static_cast<int>(children.size());
    int cols = columns;
    if (cols <= 0) {
        const float inner_width = own.size().x - pad_total.x;
        // The last column needs no gap after it, so one gap is added to the width before dividing:
        // width 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. At least one column is
        // kept, which also keeps the divisions below from dividing by zero.
        cols =
            std::max(1, static_cast<int>(std::floor((inner_width + grid_spacing.x) / (cell_size.x + grid_spacing.x))));
    }
    // A single row that is not full is aligned by the cells it really has: two children in four
    // columns make a block two cells wide. Rows round up, so 7 children in 3 columns take 3 rows.
    const int used_cols = std::max(1, std::min(cols, n));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const glm::vec2 block{used_cols * cell_size.x + (used_cols - 1) * grid_spacing.x,
                          rows * cell_size.y + std::max(rows - 1, 0) * grid_spacing.y};
    if (fit_width) fit(own, 0, block.x + pad_total.x);
    if (fit_height) fit(own, 1, block.y + pad_total.y);
    const glm::vec2 inner = own.size() - pad_total;
    const glm::vec2 fraction{horizontal_fraction(child_alignment), vertical_fraction(child_alignment)};
    const glm::vec2 start = pad_lead + glm::max(glm::vec2(0), inner - block) * fraction;
    for (int i = 0; i < n; ++i) {
        const int row = i / cols, column = i % cols;
        const glm::vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        place(*children[static_cast<size_t>(i)], start + cell * (cell_size + grid_spacing), cell_size);
    }
}

}  // namespace gb
