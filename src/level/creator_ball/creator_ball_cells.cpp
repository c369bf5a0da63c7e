/*
 * Lays out the staggered grid of cells, extends it downwards and switches the cells' colliders.
 * Cells are stored in reading order, so row and column give the index directly, and both
 * createMesh and AddMesh must push twelve entries a row to keep that true. GetSquaresAround relies
 * on this index and on the offset that MakeCell stores.
 */
#include <algorithm>

#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"

namespace gb {

glm::vec3 creatorBall::CellPosition(int r, int c) const {
    // With offsetStep at 0.3, row 3, column 2 lies 1.2 + 0.3 = 1.5 right of the origin and 1.56
    // below it.
    const float offset = r % 2 ? offsetStep : 0;
    return {m_origin.x + kCellWidth * static_cast<float>(c) + offset, m_origin.y - kCellHeight * static_cast<float>(r),
            m_origin.z};
}

Ref<Box> creatorBall::MakeCell(int r, int c) {
    // The empty result is still pushed by the callers, which holds the later indexes in place.
    if (!LevelData::CellExists(r, c)) return {};
    Object& cell = Templates::instantiate(theTemplate, Meshes.get());
    cell.set_local_position(CellPosition(r, c));
    cell.set_local_rotation(object().rotation());
    cell.set_local_scale(glm::vec2(kCellWidth, kCellHeight));
    cell.set_name(theTemplate + std::to_string(columns * r + c));
    Box* box = cell.get<Box>();
    if (!box) box = &cell.add<Box>();
    box->offset = r % 2 ? offsetStep : 0;
    box->col = c;
    box->row = r;
    return *box;
}

void creatorBall::createMesh() {
    squares.clear();
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c) squares.push_back(MakeCell(r, c));
        lastRow = r;
    }
    OffGridColliders();
}

void creatorBall::AddMesh() {
    // Raising the threshold by one cell height means the root must climb another 0.52 before the
    // next row is added.
    Ymax += kCellHeight;
    const int r = lastRow + 1;
    for (int c = 0; c < columns; ++c) squares.push_back(MakeCell(r, c));
    lastRow = r;
    // Switches off the whole board's colliders, not just those of the new row.
    OffGridColliders();
}

namespace {
void switch_collider(const Ref<Box>& cell, bool on) {
    if (!cell) return;
    if (auto* collider = cell->get<BoxCollider>()) collider->set_enabled(on);
}
}  // namespace

void creatorBall::EnableGridColliders() {
    for (const Ref<Box>& cell : squares) switch_collider(cell, true);
}

void creatorBall::OffGridColliders() {
    for (const Ref<Box>& cell : squares) switch_collider(cell, false);
}

void creatorBall::EnableGridCollidersAroundSquare(const Box& sq) {
    for (const Ref<Box>& cell : GetSquaresAround(sq)) switch_collider(cell, true);
}

void creatorBall::OffGridCollidersAroundSquare(const Box& sq) {
    for (const Ref<Box>& cell : GetSquaresAround(sq)) switch_collider(cell, false);
}

std::vector<Ref<Box>> creatorBall::GetSquaresAround(const Box& sq) const {
    std::vector<Ref<Box>> around;
    const bool shifted = sq.offset != 0;
    for (int r = sq.row - 1; r <= sq.row + 1; ++r) {
        if (r < 0 || r >= rows) continue;
        const bool other_shifted = r % 2 != 0;
        // Rows above and below are staggered, so only two columns there touch the cell. For an
        // unshifted cell in column 5 they are 4 and 5; for a shifted one, 5 and 6. Its own row
        // keeps 4 to 6, the cell itself included.
        int first = sq.col - 1, last = sq.col + 1;
        if (!shifted && other_shifted) last = sq.col;
        if (shifted && !other_shifted) first = sq.col;
        // Clamping the column keeps the index from slipping into the next or previous row.
        for (int c = std::max(first, 0); c <= std::min(last, columns - 1); ++c) {
            const int cell = columns * r + c;
            const auto index = static_cast<size_t>(cell);
            if (index < squares.size() && squares[index]) around.push_back(squares[index]);
        }
    }
    return around;
}

}  // namespace gb
