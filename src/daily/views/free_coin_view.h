#pragma once
// The free-coins screen, built from the kit.

namespace gb {

class FormFreeCoin;
class Object;

// `canvas` carries a Canvas. Roles start with "FormFreeCoin/": "video", "join", "share", "calendar", "recruit",
// "close". The screen starts hidden.
FormFreeCoin& free_coin_view(Object& canvas);

}  // namespace gb
