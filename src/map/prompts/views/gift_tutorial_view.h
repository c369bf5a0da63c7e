#pragma once
// The tutorial gift on a canvas, hidden until its Open. It has no buttons: it hands over by itself.

namespace gb {

class FormGiftTutorial;
class Object;

FormGiftTutorial& add_gift_tutorial(Object& canvas);

}  // namespace gb
