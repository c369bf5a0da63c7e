#pragma once
// The player info panel: the profile picture, the coins and the shortcuts.

namespace gb {

class FormInfor;
class Object;

FormInfor& infor_view(Object& canvas);

}  // namespace gb
