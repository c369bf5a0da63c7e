#pragma once
// The run's kept services object and the menu's launch cover.

namespace gb {

class Object;
class LoadingManager;

// The object holding the hub and the store adapter, made once a run; later calls do nothing.
void add_kept_objects();
// The cover over the menu: the title picture, alive while the game starts.
LoadingManager& loading_cover_view(Object& canvas);

}  // namespace gb
