#pragma once
// The special-offer popup: the spend pack's gift with the booster the player keeps using, its coins and stock, and
// the free-user pack's face. It rests hidden until Init.

namespace gb {

class FormPackSpecial;
class Object;

// `canvas` carries a Canvas. Roles start with "FormPackSpecial/".
FormPackSpecial& pack_special_view(Object& canvas);

}  // namespace gb
