#pragma once
// The "+N" that rises over the moves counter when moves are granted: the object's first text takes the words, its
// tween set "Show" restarts, and its own audio source plays.

#include <string>

namespace gb {

class Object;

void show_plus_moves(Object& effect, const std::string& words);

}  // namespace gb
