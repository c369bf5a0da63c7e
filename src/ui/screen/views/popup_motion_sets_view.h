#pragma once
// The run's three popup motion sets, on a kept object made at start-up: forms take theirs by the screen's class
// (ChangeAnimatorPopup). Tablets get popups that settle a little smaller, long screens a livelier entrance.

#include <memory>

namespace gb {

struct AnimatorController;

// A form's popup motion: the kit's, with the state watchers its controller hears and without the kit's swish on
// hiding (the form plays its own close sound).
std::shared_ptr<AnimatorController> form_popup_motion();

// Makes the kept object "AnimatorManager" with the three sets. A second call makes one that goes at once.
void add_popup_motion_sets();

}  // namespace gb
