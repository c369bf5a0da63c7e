#pragma once
// The first-launch story over the map: the cover, the boss and Jack on the interface canvas, his speech bar, and
// the story's own small boss on the map's content, where it hops over the first world's buttons.

namespace gb {

class LevelManager;
class Object;
class UIStory;

UIStory& story_view(Object& canvas, LevelManager& map);

}  // namespace gb
