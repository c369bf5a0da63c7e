#pragma once
// The costumes popup: the hero in the chosen skin on a stage, the chosen skin's notice, and the skins side by side.

namespace gb {

class Object;
class UICostumes;

UICostumes& costumes_view(Object& canvas);
// Fills the skins' notices in the current language and opens the popup, as its open button does.
void open_costumes(UICostumes& costumes);
// The map's button that opens it, at the map's left edge under the overview's.
void costumes_button(Object& bar, UICostumes& costumes);

}  // namespace gb
