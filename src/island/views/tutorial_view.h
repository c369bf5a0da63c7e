#pragma once
// The first visit's guide over a dimming of its own: the opening and closing dialogues at the foot of the screen
// with the guide's portrait, the main hint at the top, and the hands that point the way.

#include "island/views/island_world_view.h"

namespace gb {

class UITutYourInslandTalk;

UITutYourInslandTalk& tutorial_view(Object& canvas, const IslandWorldParts& world, Object& backButton);

}  // namespace gb
