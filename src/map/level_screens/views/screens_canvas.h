#pragma once
// The level's canvas for the screens that stand over play (the end screens and the pre-level popup): it draws and
// takes taps above the board, its effects and the level's bars.

namespace gb {

class Object;

Object& add_level_screens_canvas();

}  // namespace gb
