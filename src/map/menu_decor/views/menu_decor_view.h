#pragma once
// The menu's moving decorations over the screen that menu_view builds: clouds drifting across the sky, a whale
// that surfaces now and then, the logo dropping in and bobbing, and the floating bubbles changing colour.

namespace gb {

class Object;

void add_menu_decorations(Object& canvas);

}  // namespace gb
