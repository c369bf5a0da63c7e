#pragma once
// Contacts as the components of an object hear them. A component that inherits ContactListener is told after each
// physics step, once per pair of objects however many colliders touch, and both objects hear it. Listeners on an
// inactive object hear nothing; a disabled component still hears. Destroying or deactivating objects in a
// callback is safe.

#include <glm/vec2.hpp>

#include "platform/core/ref.h"

namespace gb {

class Collider;
class Object;

struct Contact {
    Ref<Collider> own;    // the collider of the listening object that began the contact
    Ref<Collider> other;  // the other object's collider
    Ref<Object> other_object;
    // Collisions only: where they touched first, and the normal pointing from the other object towards this one.
    glm::vec2 point{0};
    glm::vec2 normal{0};
};

class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void on_trigger_enter(const Contact&) {}
    // Every physics step while a trigger pair overlaps.
    virtual void on_trigger_stay(const Contact&) { m_ignores_stay = true; }
    virtual void on_trigger_exit(const Contact&) {}
    virtual void on_collision_enter(const Contact&) {}
    virtual void on_collision_exit(const Contact&) {}

private:
    friend class PhysicsWorld;
    bool m_ignores_stay = false;  // the default above ran, so the per-step call can be skipped
};

}  // namespace gb
