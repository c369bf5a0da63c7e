#pragma once
// The popups the scene placement of the shop's screens joins; each rests hidden until opened.

namespace gb {

class FormPopupBuyLives;
class FormPopupNoCoin;
class Object;
class PopupBuyLivesDone;
class UISubcription;

FormPopupBuyLives& buy_lives_view(Object& canvas, PopupBuyLivesDone& done, FormPopupNoCoin& noCoin);
PopupBuyLivesDone& buy_lives_done_view(Object& canvas);
UISubcription& vip_view(Object& canvas);

}  // namespace gb
