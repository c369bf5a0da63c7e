#pragma once
// The run's kept advert objects: the advertising adapter, the second network, and the attribution switch.

namespace gb {

// Made once a run; later calls do nothing.
void add_advert_objects();

}  // namespace gb
