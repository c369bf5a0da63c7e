#pragma once
// The screen's shape as a class from 1 to 6, by the aspect (width over height): 1 and 2 are tablet-like, 3 and 4
// ordinary phones, 5 and 6 the long screens. Layouts are fitted by class.

#include <string>

namespace gb {

inline constexpr int kScreenClasses = 6;

// The first class whose lowest aspect the given one reaches; 6 below them all.
int screen_class(float aspect);
// Classes 5 and 6.
bool is_long_screen(int screen_class);
// The aspect as a short ratio text, two decimals cut to four characters: 0.5625 gives "0.56", 0.5 gives "0.50".
std::string screen_ratio_text(float aspect);

}  // namespace gb
