#pragma once
// The level's offers of moves: the extra-moves offer after a loss (with its island replay panel), the level-start
// offer, the "+N" that rises over the moves counter, and the templates of the flying moves ("Level/MoreBall",
// "Level/PlusMoves", "Level/MinusMoves").

namespace gb {

class GamePlay;
class Object;
class PreGameOver;
class PopupMoreBall;

inline constexpr const char* kMoreBallTemplate = "Level/MoreBall";
inline constexpr const char* kPlusMovesTemplate = "Level/PlusMoves";
inline constexpr const char* kMinusMovesTemplate = "Level/MinusMoves";

// On a canvas of its own, over the board and the bars.
void build_moves_offers(GamePlay& play);
PreGameOver& add_extra_moves_offer(Object& canvas);
PopupMoreBall& add_level_start_offer(Object& canvas);
void add_moves_templates();

}  // namespace gb
