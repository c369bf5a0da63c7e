#pragma once
// The board of the level scene: camera, walls, top border, game-over line, catch triggers, shooter slots, the
// board root with its cells and bubbles, and the builder with its kind table. Values for a 9:16 screen of
// 720 x 1280 at 100 pixels a unit; every radius and distance of the shot, snap and drop rules fits them.

#include "platform/core/object.h"

namespace gb {

class creatorBall;

struct BoardScene {
    Ref<Object> camera;
    Ref<creatorBall> builder;
    Ref<Object> meshes;   // the board root
    Ref<Object> bubbles;  // "-Ball", the board root's first child
    Ref<Object> cover;    // hides the board while it is built
    Ref<Object> topBorder;
    Ref<Object> boxCatapult, boxSecond, boxFirst;  // the shooter slots, each with its Grid
};

// The layers and which of them touch; once per level scene.
void configure_board_layers();
// The cell and bubble templates; once a run.
void add_board_templates();
// Builds the board's objects at the root of the scene under construction.
BoardScene build_board();

}  // namespace gb
