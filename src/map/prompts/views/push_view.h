#pragma once
// The cross-promotion prompt on a canvas, hidden until its Open. Roles: "UIPush/download", "UIPush/close".

namespace gb {

class Object;
class UIPush;

UIPush& add_push_prompt(Object& canvas);

}  // namespace gb
