#pragma once
// Grants minutes of unlimited lives from a shop or pack: saved at once, and in force at once in the scene that is
// loaded. On the map the controller's check shows the countdown; in a level the flag is set here, since only the map
// sets it otherwise, and the map's check clears it again once the saved end has passed.

namespace gb {

// Nothing for minutes of 0 or less.
void GrantUnlimitedMinutes(int minutes);

}  // namespace gb
