#pragma once
// The level won screen: the stars pop in over a burst of light, Jack cheers, the score counts up, and after three
// seconds the watch-video gift box takes the place of the buttons until it ends. It rests hidden until Open.
// The level scene adds one to its interface canvas and sets GamePlay's formWin to it and uiWatchVideoGiftBox to
// its uiGiftBoxWatchVideo (the monetization hub pays reward 10 to that same gift box).

namespace gb {

class FormPopupWin;
class Object;

// `canvas` carries a Canvas. Roles start with "FormPopupWin/": next, replay, giftvideo, nothanks, continue.
FormPopupWin& add_win_screen(Object& canvas);

}  // namespace gb
