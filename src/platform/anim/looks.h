#pragma once
// Reading and writing an object's looks for the animation code, by one rule everywhere: an opacity is the object's
// Fadable (a canvas group) if it has one, else its Tintable's alpha; colour is its Tintable; fill its Fillable.
// An object without the component reads as opaque, white or full, and ignores writes.

#include "platform/core/object.h"
#include "platform/render/properties.h"

namespace gb::looks {

inline float alpha(const Object& o) {
    if (auto* f = o.get<Fadable>()) return f->alpha();
    if (auto* t = o.get<Tintable>()) return t->color().a;
    return 1;
}
inline void set_alpha(Object& o, float alpha) {
    if (auto* f = o.get<Fadable>())
        f->set_alpha(alpha);
    else if (auto* t = o.get<Tintable>())
        t->set_color(t->color().with_alpha(alpha));
}

inline Color color(const Object& o) {
    auto* t = o.get<Tintable>();
    return t ? t->color() : Color::white();
}
inline void set_color(Object& o, Color color) {
    if (auto* t = o.get<Tintable>()) t->set_color(color);
}

inline float fill(const Object& o, float otherwise = 0) {
    auto* f = o.get<Fillable>();
    return f ? f->fill_amount() : otherwise;
}
inline void set_fill(Object& o, float amount) {
    if (auto* f = o.get<Fillable>()) f->set_fill_amount(amount);
}

}  // namespace gb::looks
