#pragma once
// The menu's screen and its prompts: sky and island, the logo, play and login, the hidden developer taps, the
// policy notice and the update prompt, and the loading cover.

namespace gb {

class Object;
class MenuControl;
class FormPolicy;
class FormUpdate;

MenuControl& menu_view(Object& canvas);
// The prompts alone, resting hidden until opened; roles start with their class.
FormPolicy& policy_view(Object& canvas);
FormUpdate& update_view(Object& canvas);

}  // namespace gb
