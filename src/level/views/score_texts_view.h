#pragma once
// The level's floating texts, effects and rescued figures: the templates of the points, the combo word and number,
// the rescued text, the rescued kitten and the pop and burst effects by id, and the score canvas they appear on.

namespace gb {

class mainscript;
class Object;

// Once a run.
void add_score_text_templates();
// The score canvas over the board, with the template names set on the level controller. The rescued text rises
// from over the cannon character's hat, where it reads clear of him and of the points on the deck.
void build_score_canvas(mainscript& level, Object* character = nullptr);

}  // namespace gb
