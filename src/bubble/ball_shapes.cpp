/*
 * Gives a bubble one of two collider set-ups, both applied by one routine from a constant record,
 * so an object can be switched between them at will.
 */
#include "bubble/ball_shapes.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace gb {

namespace {
struct Shapes {
    float radius;
    bool solid;
    glm::vec2 box;
};
constexpr Shapes kBoard{0.22f, false, {0.6f, 0.45f}};
constexpr Shapes kShot{0.05f, true, {0.5f, 0.4f}};

void shape(Object& bubble, const Shapes& s) {
    auto* circle = bubble.get<CircleCollider>();
    // An existing collider is reused, so reshaping never stacks a second one.
    if (!circle) circle = &bubble.add<CircleCollider>();
    circle->set_radius(s.radius);
    circle->set_trigger(!s.solid);
    // Bounciness 1 with friction 0 lets the shot keep its speed off a wall.
    circle->set_bounciness(s.solid ? 1 : 0);
    circle->set_friction(0);
    auto* box = bubble.get<BoxCollider>();
    if (!box) box = &bubble.add<BoxCollider>();
    box->set_size(s.box);
    box->set_offset({0, 0});
    box->set_trigger(true);
}
}  // namespace

void shape_as_board(Object& bubble) {
    shape(bubble, kBoard);
}
void shape_as_shot(Object& bubble) {
    shape(bubble, kShot);
}

}  // namespace gb
