#pragma once
// The network and analytics services' objects in the game's scenes: the kept service objects of the first scene
// (transport, analytics start, referral client, remote settings, reminder), and the analytics profile of a scene where
// coins move or a login ends.

namespace gb {

class Object;

// Once a run; later calls find the objects there.
void add_service_objects();
// The profile with the screen-shape classifier whose device type it reports.
Object& add_analytics_profile();

}  // namespace gb
