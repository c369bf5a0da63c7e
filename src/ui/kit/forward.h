#pragma once
// What the kit's headers name without needing whole: the engine's objects and widgets that its functions return.

namespace gb {
struct AnimatorController;
class Button;
class Image;
class Object;
class Text;
}  // namespace gb
