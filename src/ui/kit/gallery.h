#pragma once
// One of each piece of the screen kit on one screen, as a view would build them: two counters behind a settings-like
// popup holding tabs, a progress bar with stars, a list row, reward icons with a badge and a main button. The kit's
// test checks it and the contact-sheet tool draws it; the popup rests hidden until its motion is played.

#include "ui/kit/popup.h"

namespace gb::kit {

// `canvas` carries a Canvas (and a Raycaster, for taps). Roles start with "FormGallery/".
PopupParts gallery(Object& canvas);

}  // namespace gb::kit
