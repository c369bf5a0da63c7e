#include "level/mainscript.h"

#include <algorithm>

#include "level/level_data.h"

namespace gb {

// TODO: the level-play branch fills this in (the moves text and its colour).
void mainscript::ChangeLimitCount(int count) {
    LevelData::limitAmount = std::max(0, LevelData::limitAmount + count);
}

}  // namespace gb
