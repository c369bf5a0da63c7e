#pragma once
// The boss of the new-world reveal and the darkening behind him, laid over the level map's content so that they
// scroll with it, and the reveal hooked to the level map.

namespace gb {

class LevelManager;
class NewWorldReveal;

NewWorldReveal& world_reveal_view(LevelManager& map);

}  // namespace gb
