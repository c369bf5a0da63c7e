/*
 * Switches the box colliders of board cells on and off, for the whole board or for the block round
 * one cell, and makes bubbles from the shared ball template. Both makers run InitBall before they
 * place the bubble. createBall puts it under the builder's own parent, while CreateYellowBall
 * hangs it from the main camera and gives it a physics body.
 */
#include "level/creator_ball.h"

#include "bubble/ball.h"
#include "bubble/ball_color.h"
#include "bubble/ball_shapes.h"
#include "bubble/views/ball_templates.h"
#include "level/box.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace gb {

namespace {
void switch_cells(const std::vector<Ref<Object>>& cells, bool on) {
    for (const auto& cell : cells)
        if (cell)
            if (auto* box = cell->get<BoxCollider>()) box->set_enabled(on);
}

// The cell and its neighbours in its own row and the rows above and below.
std::vector<Ref<Object>> around(const std::vector<Ref<Object>>& squares, const Box& sq) {
    // The column test stops a row from running into its neighbour: for row 2, column 0, the
    // candidate r = 2, c = -1 would give index 23, the last cell of row 1. A corner cell such as
    // row 0, column 0 yields the indexes 0, 1, 12 and 13. Empty entries may be copied too;
    // switch_cells skips them.
    std::vector<Ref<Object>> out;
    for (int r = sq.row - 1; r <= sq.row + 1; ++r)
        for (int c = sq.col - 1; c <= sq.col + 1; ++c) {
            const int index = r * creatorBall::columns + c;
            if (r >= 0 && c >= 0 && c < creatorBall::columns && index < static_cast<int>(squares.size()))
                out.push_back(squares[static_cast<size_t>(index)]);
        }
    return out;
}
}  // namespace

// TODO: the level-play branch fills these in.
void creatorBall::EnableGridColliders() {
    switch_cells(squares, true);
}
void creatorBall::OffGridColliders() {
    switch_cells(squares, false);
}
void creatorBall::EnableGridCollidersAroundSquare(Box& sq) {
    switch_cells(around(squares, sq), true);
}
void creatorBall::OffGridCollidersAroundSquare(Box& sq) {
    switch_cells(around(squares, sq), false);
}

// TODO: the level-play branch fills this in (random colours, the shooter queue's rule, filing).
Ref<Object> creatorBall::createBall(glm::vec3 position, BallColor color, bool newball, int row) {
    (void)row;
    if (color == BallColor::random) color = BallColor::blue;
    Object& made = Templates::instantiate(kBallTemplate, object().parent());
    made.get<ball>()->InitBall(color, "Create Ball");
    made.set_local_rotation(made.get<ball>()->ballData.rotation.z);
    made.set_position(position);
    // Only a bubble made as new keeps its ball component enabled.
    if (!newball) made.get<ball>()->set_enabled(false);
    return made;
}

// TODO: the level-play branch fills this in.
Ref<Object> creatorBall::CreateYellowBall(glm::vec3 position, const std::string& _name, const std::string& _tag,
                                          std::array<bool, 4> _yellowBoost) {
    Object& made = Templates::instantiate(kBallTemplate);
    auto* b = made.get<ball>();
    b->InitBall(BallColor::item_sun, "Create Ball Yellow");
    b->SetYellowBoost(_yellowBoost);
    // The z passed in is dropped, so the bubble lies in the plane z = 0.
    made.set_position(glm::vec3(position.x, position.y, 0));
    made.set_name(_name);
    made.set_tag(_tag);
    made.set_layer(17);
    shape_as_shot(made);
    if (auto* eye = Camera::main()) made.set_parent(&eye->object());
    b->rigid2D =
        made.add<Rigidbody>(Rigidbody::Options{.gravity_scale = 0, .freeze_rotation = true, .continuous = true});
    if (auto* circle = made.get<CircleCollider>()) circle->set_enabled(false);
    return made;
}

}  // namespace gb
