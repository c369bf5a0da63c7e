#include "platform/physics/world.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/layers.h"

namespace gb {

namespace {
constexpr float kRadians = 3.14159265358979f / 180;
// Sub-steps keep a fast body within this distance of where it first touched a trigger.
constexpr float kMaxTravel = 0.05f;
// Bounds the cost of very fast bodies: beyond 16 * 0.05 = 0.8 units per step, a sub-step covers
// more than kMaxTravel.
constexpr int kMaxSubsteps = 16;
// How far beyond its next move a dynamic body looks for body-less solids to stand in for.
constexpr float kMirrorMargin = 0.1f;
// Below this a shape has no area that Box2D can work with; it still answers queries.
constexpr float kSmallest = 1e-3f;
constexpr float kSameShape = 1e-4f;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

b2Vec2 to_b2(glm::vec2 v) {
    return {v.x, v.y};
}

b2AABB to_b2(const Bounds& b) {
    b2AABB box;
    box.lowerBound = to_b2(b.min);
    box.upperBound = to_b2(b.max);
    return box;
}

// One thin side is enough: a box with half extents (1, 0.0005) gets neither fixture nor mirror.
bool degenerate(const Shape& s) {
    return s.kind == Shape::Kind::Circle ? s.radius < kSmallest : s.half.x < kSmallest || s.half.y < kSmallest;
}

// Recomputing a collider's shape in its body's frame gives slightly different digits after each
// move. The tolerance keeps that rounding from rebuilding the fixture, which would end its
// contacts.
bool near_same(const Shape& a, const Shape& b) {
    auto close = [](glm::vec2 x, glm::vec2 y) { return glm::length(x - y) < kSameShape; };
    return a.kind == b.kind && close(a.center, b.center) && std::abs(a.radius - b.radius) < kSameShape &&
           close(a.axis, b.axis) && close(a.half, b.half);
}

// The shape in the frame of an object's world position and rotation, ignoring its scale.
Shape in_frame(const Shape& world, const Object& frame) {
    const glm::vec2 origin = frame.position();
    const float angle = frame.rotation() * kRadians;
    const float c = std::cos(angle), s = std::sin(angle);
    // Rotates by the negative angle. For a frame at (2, 0) turned 90 degrees, a world centre of
    // (2, 3) becomes (3, 0).
    auto unrotate = [&](glm::vec2 v) { return glm::vec2(c * v.x + s * v.y, -s * v.x + c * v.y); };
    Shape local = world;
    local.center = unrotate(world.center - origin);
    local.axis = unrotate(world.axis);
    return local;
}

// A Box2D shape for a shape given in its body's frame; the caller keeps the storage.
const b2Shape& to_b2(const Shape& s, b2CircleShape& circle, b2PolygonShape& polygon) {
    if (s.kind == Shape::Kind::Circle) {
        circle.m_p = to_b2(s.center);
        circle.m_radius = s.radius;
        return circle;
    }
    polygon.SetAsBox(s.half.x, s.half.y, to_b2(s.center), std::atan2(s.axis.y, s.axis.x));
    return polygon;
}

// Body fixtures and mirrors both carry their collider, so a contact with a mirror is reported for
// the collider it stands for.
Collider* collider_of(b2Fixture* fixture) {
    // Box2D keeps a fixture's owner as a whole number.
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

PhysicsWorld& PhysicsWorld::get() {
    static PhysicsWorld* world = new PhysicsWorld();  // outlives every component, also at exit
    // An emptied world starts afresh, so that the next scene steps exactly as after a fresh start: Box2D hands out
    // recycled proxy ids in another order, which changes the order it solves contacts in.
    if (world->m_used && world->m_colliders.empty() && world->m_bodies.empty()) {
        const b2Vec2 gravity = world->m_world.GetGravity();
        delete world;
        world = new PhysicsWorld();
        world->m_world.SetGravity(gravity);
    }
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    m_world.SetContactFilter(this);
    m_world.SetContactListener(this);
    m_matrix_version = Layers::matrix_version();
    // The system looks the world up at each run rather than capturing this, because get() may have
    // replaced the object since.
    Loop::add_system(Loop::Stage::Physics, "physics", [] { get().step(); });
}

bool PhysicsWorld::takes_part(const Collider& c) {
    return c.m_in_world && !(c.m_body && !c.m_body->m_simulated);
}

// Uses the layer last seen, not the object's current one: that is the tree in which the proxy
// really sits until refresh() moves it.
b2DynamicTree& PhysicsWorld::tree_of(const Collider& c) {
    return c.m_trigger ? m_triggers[tree_slot(c.m_seen_layer)] : m_solids;
}

Collider* PhysicsWorld::find(uint64_t id) const {
    auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), id,
                               [](const Collider* c, uint64_t key) { return c->m_id < key; });
    return it != m_colliders.end() && (*it)->m_id == id ? *it : nullptr;
}

void PhysicsWorld::mark_dirty(Collider& c) {
    c.m_dirty = true;
    m_any_dirty = true;
}

// Stamping with the current round puts a collider on the list once per round. The list holds ids,
// not pointers, so an entry for a collider that has since been removed can be looked up with
// find() without touching freed memory.
void PhysicsWorld::mark_moved(Collider& c) {
    if (c.m_moved_stamp == m_move_round) return;
    c.m_moved_stamp = m_move_round;
    m_moved.push_back(c.m_id);
}

void PhysicsWorld::add(Collider& c) {
    if (c.m_in_world) return;
    c.m_in_world = true;
    m_used = true;
    // The list stays sorted by id, as find() searches it by halves: adding id 5 to 3, 7, 9 puts it
    // before 7.
    auto at = std::lower_bound(m_colliders.begin(), m_colliders.end(), c.m_id,
                               [](const Collider* x, uint64_t key) { return x->m_id < key; });
    m_colliders.insert(at, &c);
    const Object& object = c.object();
    c.m_seen_parent = object.parent();
    // The layer and the shape must be set before the proxy is created, since tree_of() reads the
    // one and the bounds come from the other.
    c.m_seen_layer = object.layer();
    c.m_seen_version = object.pose_version();
    c.m_shape = c.world_shape();
    c.m_dirty = false;
    c.m_proxy = tree_of(c).CreateProxy(to_b2(c.m_shape.bounds()), &c);
    rebind(c);
    mark_moved(c);
}

void PhysicsWorld::remove(Collider& c) {
    if (!c.m_in_world) return;
    drop_pairs(c);
    destroy_mirror(c);
    if (Rigidbody* body = c.m_body) {
        // Needs c.m_body to reach the Box2D body, so it comes before the pointer is cleared.
        // Dropping a fixture makes Box2D recompute the mass, which apply_mass() then sets back.
        destroy_fixture(c);
        std::erase(body->m_colliders, &c);
        c.m_body = nullptr;
        body->apply_mass();
    }
    tree_of(c).DestroyProxy(c.m_proxy);
    c.m_proxy = -1;
    std::erase(m_colliders, &c);
    c.m_in_world = false;
}

// Walks from the collider's own object up through its parents, so the nearest body wins. A
// Rigidbody without a Box2D body, such as a disabled one, is passed over and its colliders fall to
// the next one above.
Rigidbody* PhysicsWorld::owning_body(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent())
        for (Rigidbody* body : o->get_all<Rigidbody>())
            if (body->m_b2) return body;
    return nullptr;
}

// Moves a collider to the body that should own it now, and does nothing if that is unchanged. The
// mirror goes as well, because a collider with a body collides through its own fixture.
void PhysicsWorld::rebind(Collider& c) {
    Rigidbody* wanted = owning_body(c);
    if (wanted == c.m_body) return;
    if (Rigidbody* old = c.m_body) {
        destroy_fixture(c);
        std::erase(old->m_colliders, &c);
        old->apply_mass();
    }
    destroy_mirror(c);
    c.m_body = wanted;
    if (wanted) {
        wanted->m_colliders.push_back(&c);
        create_fixture(c);
        wanted->apply_mass();
    }
    mark_moved(c);
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.m_b2) return;
    m_used = true;
    Object& object = body.object();
    b2BodyDef def;
    def.type = body.m_options.type == BodyType::Dynamic     ? b2_dynamicBody
               : body.m_options.type == BodyType::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    def.position = to_b2(glm::vec2(object.position()));
    def.angle = object.rotation() * kRadians;
    def.linearVelocity = to_b2(body.m_velocity);
    def.angularVelocity = body.m_angular_velocity * kRadians;
    def.gravityScale = body.m_options.gravity_scale;
    def.fixedRotation = body.m_options.freeze_rotation;
    def.bullet = body.m_options.continuous;
    def.enabled = body.m_simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    // Must precede the rebinding below, as owning_body() accepts only bodies that have a Box2D
    // body.
    body.m_b2 = m_world.CreateBody(&def);
    body.m_seen_version = object.pose_version();
    m_bodies.push_back(&body);
    // Colliders below a nested active Rigidbody keep that nearer owner; those that belonged to a
    // body higher up move to this one.
    for (Collider* c : object.get_all_in_children<Collider>())
        if (c->m_in_world) rebind(*c);
    body.apply_mass();
}

void PhysicsWorld::remove(Rigidbody& body) {
    if (!body.m_b2) return;
    const b2Vec2 v = body.m_b2->GetLinearVelocity();
    // The velocities are saved so that the body resumes with them when it is added again.
    body.m_velocity = {v.x, v.y};
    body.m_angular_velocity = body.m_b2->GetAngularVelocity() / kRadians;
    // The list is taken out first, since the colliders are needed again after the body is gone.
    const std::vector<Collider*> bound = std::move(body.m_colliders);
    body.m_colliders.clear();
    for (Collider* c : bound) {
        destroy_fixture(*c);
        c->m_body = nullptr;
    }
    m_world.DestroyBody(body.m_b2);
    // Cleared before the rebinding, or owning_body() would find this same body again.
    body.m_b2 = nullptr;
    std::erase(m_bodies, &body);
    for (Collider* c : bound) {
        rebind(*c);
        // rebind() returns early when no other body takes the collider over, so the change is
        // marked here as well.
        mark_moved(*c);
    }
}

void PhysicsWorld::simulated_changed(Rigidbody& body) {
    // A disabled Box2D body loses its contacts, but its colliders stay in the query trees, where
    // takes_part() filters them out.
    body.m_b2->SetEnabled(body.m_simulated);
    for (Collider* c : body.m_colliders) mark_moved(*c);
}

// A fixture of the shape, with the collider's material, that knows its collider.
b2Fixture* PhysicsWorld::add_fixture(b2Body& body, const Collider& c, const Shape& local, float density) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef def;
    def.shape = &to_b2(local, circle, polygon);
    def.density = density;
    def.friction = c.m_friction;
    def.restitution = c.m_bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    return body.CreateFixture(&def);
}

void PhysicsWorld::create_fixture(Collider& c) {
    // Triggers never get a fixture; their overlaps are found through the trees. A bound collider
    // can therefore have a null m_fixture.
    if (!c.m_body || !c.m_body->m_b2 || c.m_trigger || degenerate(c.m_shape)) return;
    const Shape local = in_frame(c.m_shape, c.m_body->object());
    c.m_fixture = add_fixture(*c.m_body->m_b2, c, local, c.m_density);
    c.m_fixture_local = local;
}

void PhysicsWorld::destroy_fixture(Collider& c) {
    if (!c.m_fixture) return;
    c.m_body->m_b2->DestroyFixture(c.m_fixture);
    c.m_fixture = nullptr;
}

void PhysicsWorld::rebuild_fixture(Collider& c) {
    if (c.m_fixture) {
        destroy_fixture(c);
        create_fixture(c);
        c.m_body->apply_mass();
    }
    destroy_mirror(c);  // made again with the new material when a body comes near
}

void PhysicsWorld::place_mirror(Collider& c) {
    // A mirror can be moved but not resized, so a new kind or size means a new one. For a mirrored
    // collider m_fixture_local holds the world shape, not one in a body's frame.
    if (c.m_mirror && (c.m_fixture_local.kind != c.m_shape.kind || c.m_fixture_local.radius != c.m_shape.radius ||
                       c.m_fixture_local.half != c.m_shape.half))
        destroy_mirror(c);
    if (degenerate(c.m_shape)) return;
    const float angle = std::atan2(c.m_shape.axis.y, c.m_shape.axis.x);
    if (c.m_mirror) {
        c.m_mirror->SetTransform(to_b2(c.m_shape.center), angle);
        c.m_fixture_local = c.m_shape;
        return;
    }
    b2BodyDef body;
    body.type = b2_staticBody;
    body.position = to_b2(c.m_shape.center);
    body.angle = angle;
    c.m_mirror = m_world.CreateBody(&body);
    Shape local = c.m_shape;
    // The body itself sits at the shape's centre and angle, so the fixture is centred and
    // unrotated, and a later move needs only SetTransform.
    local.center = {0, 0};
    local.axis = {1, 0};
    add_fixture(*c.m_mirror, c, local, 0);
    c.m_fixture_local = c.m_shape;
    m_mirrored.push_back(&c);
}

void PhysicsWorld::destroy_mirror(Collider& c) {
    if (!c.m_mirror) return;
    m_world.DestroyBody(c.m_mirror);
    c.m_mirror = nullptr;
    std::erase(m_mirrored, &c);
}

void PhysicsWorld::refresh(Collider& c) {
    Object& object = c.object();
    const uint64_t version = object.pose_version();
    // Layer and parent are compared only past this point, so a change to them is noticed when the
    // pose version has moved or the collider is dirty.
    if (!c.m_dirty && version == c.m_seen_version) return;
    c.m_seen_version = version;
    bool changed = c.m_dirty;
    c.m_dirty = false;
    if (object.parent() != c.m_seen_parent) {
        c.m_seen_parent = object.parent();
        rebind(c);
    }
    if (object.layer() != c.m_seen_layer) {
        // tree_of() depends on m_seen_layer, so the old proxy is destroyed before that changes and
        // the new one is created after.
        if (c.m_trigger) tree_of(c).DestroyProxy(c.m_proxy);  // a trigger moves to its new layer's tree
        c.m_seen_layer = object.layer();
        if (c.m_trigger) c.m_proxy = tree_of(c).CreateProxy(to_b2(c.m_shape.bounds()), &c);
        if (c.m_fixture) c.m_fixture->Refilter();
        if (c.m_mirror) c.m_mirror->GetFixtureList()->Refilter();
        changed = true;
    }
    const Shape shape = c.world_shape();
    if (shape != c.m_shape) {
        const glm::vec2 moved = shape.center - c.m_shape.center;
        c.m_shape = shape;
        tree_of(c).MoveProxy(c.m_proxy, to_b2(shape.bounds()), to_b2(moved));
        // Compared with the shape the fixture was built from, not with the last step's, so small
        // drifts cannot add up unnoticed. A collider that just rides along with its body keeps its
        // fixture.
        if (c.m_fixture && !near_same(in_frame(shape, c.m_body->object()), c.m_fixture_local)) {
            destroy_fixture(c);
            create_fixture(c);
            c.m_body->apply_mass();
        }
        if (c.m_mirror) place_mirror(c);
        changed = true;
    }
    if (changed) mark_moved(c);
}

void PhysicsWorld::teleport_bodies() {
    for (Rigidbody* body : m_bodies) {
        const Object& object = body->object();
        // write_back() records the version it produces, so a difference here means that something
        // else moved the object.
        if (object.pose_version() == body->m_seen_version) continue;
        body->m_seen_version = object.pose_version();
        body->m_b2->SetTransform(to_b2(glm::vec2(object.position())), object.rotation() * kRadians);
        body->m_b2->SetAwake(true);
    }
}

void PhysicsWorld::sync() {
    // Checked before the early return, because a change of the matrix alters neither poses nor
    // dirty flags. Refilter makes Box2D ask ShouldCollide again for existing contacts.
    if (Layers::matrix_version() != m_matrix_version) {
        m_matrix_version = Layers::matrix_version();
        for (Collider* c : m_colliders) {
            if (c->m_fixture) c->m_fixture->Refilter();
            if (c->m_mirror) c->m_mirror->GetFixtureList()->Refilter();
            mark_moved(*c);
        }
    }
    if (!m_any_dirty && Object::pose_epoch() == m_synced_epoch) return;
    m_any_dirty = false;
    // Bodies go first, so that a fixture rebuilt in refresh() joins a body that already stands at
    // its object's pose.
    teleport_bodies();
    for (size_t i = 0; i < m_colliders.size(); ++i) refresh(*m_colliders[i]);
    m_synced_epoch = Object::pose_epoch();
}

void PhysicsWorld::write_back() {
    const bool was_synced = !m_any_dirty && Object::pose_epoch() == m_synced_epoch;
    for (Rigidbody* body : m_bodies) {
        b2Body& b2 = *body->m_b2;
        if (b2.GetType() == b2_staticBody || !b2.IsEnabled() || !b2.IsAwake()) continue;
        Object& object = body->object();
        const b2Vec2 p = b2.GetPosition();
        // Box2D knows only x and y, so the object's own z is kept.
        object.set_position(glm::vec3(p.x, p.y, object.position().z));
        if (!body->m_options.freeze_rotation) object.set_rotation(b2.GetAngle() / kRadians);
        body->m_seen_version = object.pose_version();
        // Brings the shapes and trees up to date at once, for the trigger search that follows in
        // step().
        for (size_t i = 0; i < body->m_colliders.size(); ++i) refresh(*body->m_colliders[i]);
    }
    // If nothing was pending before the loop, the epoch is moved past the loop's own writes and
    // the next sync() can return early. Otherwise it stays behind, so that the pending changes are
    // still picked up.
    if (was_synced) m_synced_epoch = Object::pose_epoch();
}

// Gives body-less solids near a simulated dynamic body a static mirror and removes those that no
// body is near any more. A collider counts as near when its m_near_step equals the current round.
void PhysicsWorld::ensure_mirrors(float dt) {
    ++m_near_round;
    for (Rigidbody* body : m_bodies) {
        if (body->m_b2->GetType() != b2_dynamicBody || !body->m_simulated) continue;
        LayerMask wanted = 0;
        Bounds reach;
        bool any = false;
        for (Collider* c : body->m_colliders) {
            if (!c->m_fixture) continue;
            const Bounds b = c->m_shape.bounds();
            reach = any ? Bounds{glm::min(reach.min, b.min), glm::max(reach.max, b.max)} : b;
            wanted |= Layers::collision_mask(c->object().layer());
            any = true;
        }
        if (!any) continue;
        const b2Vec2 v = body->m_b2->GetLinearVelocity();
        // At speed 10 and a sub-step of 0.005 the search reaches 0.05 + 0.1 = 0.15 beyond the
        // body's bounds.
        const float margin = v.Length() * dt + kMirrorMargin;
        reach.min -= margin;
        reach.max += margin;
        for_each_in_box(m_solids, to_b2(reach), [&](Collider& d) {
            if (d.m_body || !takes_part(d) || !(wanted & Layers::bit(d.object().layer()))) return;
            const Bounds b = d.m_shape.bounds();
            // The tree stores enlarged boxes, so its candidates are checked again against their
            // exact bounds.
            if (b.max.x < reach.min.x || b.max.y < reach.min.y || b.min.x > reach.max.x || b.min.y > reach.max.y)
                return;
            d.m_near_step = m_near_round;
            if (!d.m_mirror) place_mirror(d);
        });
    }
    // Runs backwards because destroy_mirror() erases from this same list.
    for (size_t i = m_mirrored.size(); i-- > 0;)
        if (m_mirrored[i]->m_near_step != m_near_round) destroy_mirror(*m_mirrored[i]);
}

int PhysicsWorld::substeps() const {
    float fastest = 0;
    for (const Rigidbody* body : m_bodies) {
        const b2Body& b2 = *body->m_b2;
        if (b2.GetType() == b2_staticBody || !b2.IsEnabled() || !b2.IsAwake() || body->m_colliders.empty()) continue;
        fastest = std::max(fastest, b2.GetLinearVelocity().Length());
    }
    // Speed 9 with a fixed_delta of 0.02 moves 0.18, and 0.18 / 0.05 = 3.6 rounds up to 4
    // sub-steps. A world at rest still takes one.
    const int needed = static_cast<int>(std::ceil(fastest * Time::fixed_delta / kMaxTravel));
    return std::clamp(needed, 1, kMaxSubsteps);
}

void PhysicsWorld::step() {
    sync();
    const int count = substeps();
    const float dt = Time::fixed_delta / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        ensure_mirrors(dt);
        // Box2D clears forces after each Step, so the pending force is applied again in every
        // sub-step and cleared only after the last.
        for (Rigidbody* body : m_bodies)
            if (body->m_pending_force != glm::vec2(0))
                body->m_b2->ApplyForceToCenter(to_b2(body->m_pending_force), true);
        m_world.Step(dt, kVelocityIterations, kPositionIterations);
        write_back();
        find_trigger_pairs();
        // Listeners run here rather than inside Step, during which Box2D is locked and bodies or
        // fixtures cannot be created or destroyed.
        dispatch();
        sync();  // what the listeners moved
    }
    for (Rigidbody* body : m_bodies) body->m_pending_force = {0, 0};
    dispatch_stays();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Object& oa = collider_of(a)->object();
    const Object& ob = collider_of(b)->object();
    // Two colliders on one object never collide, whatever the matrix says about their layer.
    return &oa != &ob && Layers::collides(oa.layer(), ob.layer());
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int points = contact->GetManifold()->pointCount;
    glm::vec2 point{0};
    for (int i = 0; i < points; ++i) point += glm::vec2(manifold.points[i].x, manifold.points[i].y);
    // Two contact points are averaged: (1, 0) and (3, 0) report (2, 0). Box2D's normal points from
    // fixture A to fixture B, so the colliders are passed in that order.
    if (points > 0) point /= static_cast<float>(points);
    contact_changed(*collider_of(contact->GetFixtureA()), *collider_of(contact->GetFixtureB()), true, point,
                    {manifold.normal.x, manifold.normal.y});
}

// Box2D also calls this outside Step, when a touching fixture or body is destroyed, so the
// colliders of both fixtures must still exist at that moment.
void PhysicsWorld::EndContact(b2Contact* contact) {
    contact_changed(*collider_of(contact->GetFixtureA()), *collider_of(contact->GetFixtureB()), false, {}, {});
}

}  // namespace gb
