#pragma once
// Places the first menu's layout fitter over the menu that menu_view and the decorations built, once they are all
// made. The play button gets a place of its own on the island, and the island's pieces a panel that shrinks toward
// the bottom edge, so that the fitter's moves and scales keep them clear of each other on every screen.

namespace gb {

class Object;
class FixResolutionMenu;

FixResolutionMenu& fix_resolution_menu_view(Object& canvas);

}  // namespace gb
