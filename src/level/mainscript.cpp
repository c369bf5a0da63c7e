#include "level/mainscript.h"

#include <algorithm>

#include "bubble/ball.h"
#include "level/level_data.h"
#include "platform/scene.h"

namespace gb {

// TODO: the level-play branch fills this in (the moves text and its colour).
void mainscript::ChangeLimitCount(int count) {
    LevelData::limitAmount = std::max(0, LevelData::limitAmount + count);
}

// TODO: the level-play branch fills this in.
void mainscript::connectNearBallsGlobal() {
    std::vector<ball*> board;
    for (Object* root : Scenes::active().roots())
        for (ball* b : root->get_all_in_children<ball>(true))
            if (b->object().layer() == 9) board.push_back(b);
    for (ball* b : board) b->connectNearBalls();
}

}  // namespace gb
