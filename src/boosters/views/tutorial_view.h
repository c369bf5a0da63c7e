#pragma once
// The tutorial overlay of the level scene: the runner and everything its scripts name by index. Hands, masks and
// arrows point at the level's own interface (the shooter, the swap, the partner items, the bar's tutorial
// booster, the shop's free item, the targets counter) or at the lesson's bubble found on the board, never at a fixed
// spot of the screen.
//
//   hands  0 shooter  1 swap  2-5 red, green, blue, yellow item  6 bar booster  7 lesson bubble  8 shop's free item
//   masks  0 shooter  1 swap  2-5 the items  6 bar booster  7 lesson bubble  8 shooter and items together
//   arrows 0 lesson bubble  1 swap  2 shooter  3 bar booster  4 side wall  5 targets counter
//   tables 0 a framed card with a picture (refuses the swap while shown)  1 a slim hint strip
//
// Call it after the item buttons, the booster bar and the level screens exist.

namespace gb {

class GamePlay;
class mainscript;
class TutorialManager;

TutorialManager& build_tutorial(GamePlay& play, mainscript& main);

}  // namespace gb
