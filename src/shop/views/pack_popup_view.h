#pragma once
// The timed pack popup: the pack's face (its chest, name, contents and countdown), the struck-out old price and
// the buy button with the store's price. It rests hidden until Init.

namespace gb {

class Object;
class UIPack;

// `canvas` carries a Canvas. Roles start with "UIPack/".
UIPack& pack_popup_view(Object& canvas);

}  // namespace gb
