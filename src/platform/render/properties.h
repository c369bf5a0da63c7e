#pragma once
// What tweens, animation clips and skeleton tracks can drive beyond an object's pose. Sprite renderers,
// interface graphics, canvas groups, skeletons and cameras implement the ones that apply to them; the animation
// code finds them on an object with Object::get.

#include "platform/render/color.h"
#include "platform/render/sprite.h"

namespace gb {

// A colour, alpha included: sprite renderers, interface graphics, skeletons, particle effects.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void set_color(Color color) = 0;
};

// An opacity of its own that multiplies what it covers (a canvas group). A fade prefers it over a Tintable.
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void set_alpha(float alpha) = 0;
};

// A fill from 0 to 1 (filled images).
class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float fill_amount() const = 0;
    virtual void set_fill_amount(float amount) = 0;
};

// A picture that can be swapped.
class Pictured {
public:
    virtual ~Pictured() = default;
    virtual SpriteRef picture() const = 0;
    virtual void set_picture(SpriteRef picture) = 0;
};

// An orthographic camera's half height in world units.
class Zoomable {
public:
    virtual ~Zoomable() = default;
    virtual float ortho_size() const = 0;
    virtual void set_ortho_size(float size) = 0;
};

}  // namespace gb
