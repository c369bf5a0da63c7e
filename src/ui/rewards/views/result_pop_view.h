#pragma once
// The reward popup: a wooden frame with the "Reward" ribbon, the chest at the top, a row for every kind of reward
// below it over a turning glow, and the collect button; the failure face has its own ribbon, a worried Jack, the
// message and OK. It rests hidden until Init.

namespace gb {

class Object;
class Result_Pop;

// `canvas` carries a Canvas. Roles start with "Result_Pop/".
Result_Pop& result_pop_view(Object& canvas);

}  // namespace gb
