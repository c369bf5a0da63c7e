/*
 * Holds a body's settings and passes them to its Box2D body while one exists. PhysicsWorld creates
 * that body on enable and removes it on disable, so m_b2 is null in between and each method must
 * work without it. Setters store the value first, and PhysicsWorld::add builds the next body from
 * what is stored. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "platform/physics/world.h"

namespace gb {

namespace {
constexpr float kRadians = 3.14159265358979f / 180;

b2BodyType to_b2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody::~Rigidbody() {
    // Disabling already clears m_b2, so this acts only on a component destroyed while its body
    // still exists.
    if (m_b2) PhysicsWorld::get().remove(*this);
}

void Rigidbody::on_enable() {
    PhysicsWorld::get().add(*this);
}
void Rigidbody::on_disable() {
    PhysicsWorld::get().remove(*this);
}

void Rigidbody::set_type(BodyType type) {
    m_options.type = type;
    if (!m_b2) return;
    m_b2->SetType(to_b2(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so the chosen mass has to
    // be put back.
    apply_mass();
}

glm::vec2 Rigidbody::velocity() const {
    if (!m_b2) return m_velocity;
    const b2Vec2 v = m_b2->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::set_velocity(glm::vec2 velocity) {
    m_velocity = velocity;
    if (m_b2) m_b2->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody::angular_velocity() const {
    return m_b2 ? m_b2->GetAngularVelocity() / kRadians : m_angular_velocity;
}

void Rigidbody::set_angular_velocity(float degrees_per_second) {
    m_angular_velocity = degrees_per_second;
    if (m_b2) m_b2->SetAngularVelocity(degrees_per_second * kRadians);
}

void Rigidbody::set_gravity_scale(float scale) {
    m_options.gravity_scale = scale;
    if (m_b2) m_b2->SetGravityScale(scale);
}

void Rigidbody::set_mass(float mass) {
    m_options.mass = mass;
    apply_mass();
}

void Rigidbody::set_freeze_rotation(bool freeze) {
    m_options.freeze_rotation = freeze;
    if (m_b2) m_b2->SetFixedRotation(freeze);
    // SetFixedRotation also resets the mass data, hence the second call.
    apply_mass();
}

void Rigidbody::set_continuous(bool continuous) {
    m_options.continuous = continuous;
    if (m_b2) m_b2->SetBullet(continuous);
}

void Rigidbody::add_force(glm::vec2 force) {
    // Held for the whole step, across its sub-steps.
    m_pending_force += force;
    if (m_b2) m_b2->SetAwake(true);
}

void Rigidbody::add_impulse(glm::vec2 impulse) {
    if (!m_b2) {
        // Without a body the impulse goes into the stored velocity: 6 on a mass of 2 adds 3.
        if (m_options.mass > 0) m_velocity += impulse / m_options.mass;
        return;
    }
    m_b2->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody::set_simulated(bool simulated) {
    if (simulated == m_simulated) return;
    m_simulated = simulated;
    if (m_b2) PhysicsWorld::get().simulated_changed(*this);
}

bool Rigidbody::is_sleeping() const {
    return m_b2 && !m_b2->IsAwake();
}

void Rigidbody::sleep() {
    if (m_b2) m_b2->SetAwake(false);
}

void Rigidbody::wake_up() {
    if (m_b2) m_b2->SetAwake(true);
}

// The mass is the body's own setting, whatever the colliders' sizes; their densities only place the centre and
// spread the inertia.
void Rigidbody::apply_mass() {
    if (!m_b2 || m_b2->GetType() != b2_dynamicBody) return;
    m_b2->ResetMassData();
    b2MassData data;
    m_b2->GetMassData(&data);
    if (data.mass > 0) {
        // Inertia scales with mass: fixtures that weigh 4 with inertia 2 give 0.5 for a set mass
        // of 1.
        data.I *= m_options.mass / data.mass;
    } else {
        data.center = {0, 0};
        data.I = 0;
    }
    data.mass = m_options.mass;
    m_b2->SetMassData(&data);
}

}  // namespace gb
