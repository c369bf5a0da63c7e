#pragma once
// The menu's screen and its prompts: sky and island, the logo, play and login, the hidden developer taps, the
// policy notice and the update prompt, and the loading cover.

namespace gb {

class Object;
class MenuControl;

MenuControl& menu_view(Object& canvas);

}  // namespace gb
