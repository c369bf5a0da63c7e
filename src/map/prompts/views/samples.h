#pragma once
// The prompts after a won level as a player typically sees them, for the every-form check and for pictures.

namespace gb {

class Object;

// The rating prompt as it opens, five stars unlit.
void open_rate_sample(Object& canvas);
// The push prompt for a promoted game with a long name.
void open_push_sample(Object& canvas);
// The tutorial gift of level 13: two telescopes.
void open_gift_tutorial_sample(Object& canvas);

}  // namespace gb
