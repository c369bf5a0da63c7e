/*
 * Keeps collider settings and passes changes on to PhysicsWorld. Enabling adds a collider to the
 * world, and disabling or destroying takes it out. Outside the world setters just store their
 * value; inside it, shape changes mark the collider dirty and surface changes rebuild its fixture.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/world.h"

namespace gb {

namespace {
// Incremented before use, so ids start at 1.
uint64_t g_next_id = 0;
}

Collider::Collider() : m_id(++g_next_id) {}

Collider::~Collider() {
    if (m_in_world) PhysicsWorld::get().remove(*this);
}

void Collider::on_enable() {
    PhysicsWorld::get().add(*this);
}
void Collider::on_disable() {
    PhysicsWorld::get().remove(*this);
}

void Collider::changed() {
    if (m_in_world) PhysicsWorld::get().mark_dirty(*this);
}

void Collider::set_offset(glm::vec2 offset) {
    m_offset = offset;
    changed();
}

void Collider::set_trigger(bool trigger) {
    if (trigger == m_trigger) return;
    if (!m_in_world) {
        m_trigger = trigger;
        return;
    }
    // It moves between trees and gains or loses its fixture: simplest as leaving and coming back.
    PhysicsWorld& world = PhysicsWorld::get();
    // The flag changes between the two calls, so remove still sees the value the collider was
    // added with.
    world.remove(*this);
    m_trigger = trigger;
    world.add(*this);
}

void Collider::set_friction(float friction) {
    m_friction = friction;
    if (m_in_world) PhysicsWorld::get().rebuild_fixture(*this);
}

void Collider::set_bounciness(float bounciness) {
    m_bounciness = bounciness;
    if (m_in_world) PhysicsWorld::get().rebuild_fixture(*this);
}

void Collider::set_density(float density) {
    m_density = density;
    if (m_in_world) PhysicsWorld::get().rebuild_fixture(*this);
}

Shape Collider::world_shape() const {
    Shape shape = local_shape();
    const glm::mat3& m = object().world_matrix();
    // The matrix columns are the object's axes in the world, and their lengths are its scale.
    const glm::vec2 x_axis(m[0][0], m[0][1]), y_axis(m[1][0], m[1][1]);
    const float sx = glm::length(x_axis), sy = glm::length(y_axis);
    shape.center = glm::vec2(m * glm::vec3(shape.center, 1));
    if (shape.kind == Shape::Kind::Circle) {
        // A circle stays a circle under uneven scale: radius 0.5 scaled by (2, 3) becomes 1.5.
        shape.radius *= std::max(sx, sy);
    } else {
        shape.half *= glm::vec2(sx, sy);
        // A zero x scale gives no direction and would divide by zero, so the local axis is kept.
        if (sx > 0) shape.axis = x_axis / sx;
    }
    return shape;
}

void CircleCollider::set_radius(float radius) {
    m_radius = radius;
    changed();
}

Shape CircleCollider::local_shape() const {
    return {.kind = Shape::Kind::Circle, .center = offset(), .radius = m_radius};
}

void BoxCollider::set_size(glm::vec2 size) {
    m_size = size;
    changed();
}

Shape BoxCollider::local_shape() const {
    return {.kind = Shape::Kind::Box, .center = offset(), .half = m_size * 0.5f};
}

}  // namespace gb
