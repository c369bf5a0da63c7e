/*
 * Answers ray, circle and overlap queries against the colliders that PhysicsWorld holds. A query
 * first syncs the world, then lets the Box2D trees propose candidates by bounding box, filters
 * them by mask and tests the real shapes. Matches are gathered as Found records, which order()
 * sorts and thins to one per object before they become public results. The single-result calls
 * take the front of the full list, so they agree with the list versions.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <bit>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/world.h"

namespace gb {

namespace {
// Box2D's tree needs a finite segment; nothing in a level lies this far away.
constexpr float kLongestRay = 1e6f;
// Directions shorter than this count as zero, so that nothing is divided by a vanishing length.
constexpr float kZeroLength = 1e-12f;

// A match before it is sorted. Casts leave tie at 0; overlap tests put the distance to the shape's
// centre there, since shapes that contain the same point all have distance 0.
struct Found {
    Collider* collider;
    float distance;  // the order
    float tie;       // then this, then the collider's id
    glm::vec2 normal{0};
};

// The trees also hold colliders whose body is not simulated, and one tree holds the solids of all
// layers, so both conditions are checked for each candidate.
bool wanted(const Collider& c, LayerMask mask) {
    return PhysicsWorld::takes_part(c) && (mask & Layers::bit(c.object().layer())) != 0;
}

// Adapts a callable to the callback that b2DynamicTree::RayCast expects, for one tree at a time
// because proxy ids mean something only within their own tree.
template <class F>
struct RayVisit {
    const b2DynamicTree* tree;
    F* fn;
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        (*fn)(*static_cast<Collider*>(tree->GetUserData(proxy)));
        // Returning the fraction unchanged keeps the ray at full length, so every box along it is
        // visited; a smaller value would shorten the ray and 0 would end the search.
        return input.maxFraction;
    }
};

// The tree of solids, then those of the triggers on the mask's layers.
template <class F>
void for_each_tree(LayerMask mask, F fn) {
    const PhysicsWorld& world = PhysicsWorld::get();
    fn(world.solids());
    // Clearing the lowest set bit each round visits just the layers in the mask: binary 1010 gives
    // layer 1, then layer 3.
    for (; mask; mask &= mask - 1) fn(world.triggers(std::countr_zero(mask)));
}

template <class F>
void visit_box(glm::vec2 min, glm::vec2 max, LayerMask mask, F fn) {
    // The trees must match the objects' current poses before they are searched.
    PhysicsWorld::get().sync();
    b2AABB box;
    box.lowerBound = {min.x, min.y};
    box.upperBound = {max.x, max.y};
    for_each_tree(mask, [&](const b2DynamicTree& tree) { for_each_in_box(tree, box, fn); });
}

// Nearest first, and each object once, by its nearest collider.
void order(std::vector<Found>& found) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // The id settles full ties, so the result does not depend on the order in which the trees
        // report colliders.
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.tie != b.tie) return a.tie < b.tie;
        return a.collider->id() < b.collider->id();
    });
    // Results are short: a linear look beats a set.
    std::vector<const Object*> seen;
    seen.reserve(found.size());
    // The list is already sorted, so the first entry met for an object is its nearest and later
    // ones go.
    std::erase_if(found, [&](const Found& f) {
        const Object* object = &f.collider->object();
        if (std::find(seen.begin(), seen.end(), object) != seen.end()) return true;
        seen.push_back(object);
        return false;
    });
}

std::vector<Found> cast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    std::vector<Found> found;
    const float length = glm::length(direction);
    // Written as a negation so that a NaN distance lands here too, along with negative ones. The
    // matches then have distance 0 and no normal.
    if (length < kZeroLength || !(distance >= 0)) {
        visit_box(origin, origin, mask, [&](Collider& c) {
            if (wanted(c, mask) && PhysicsWorld::shape_of(c).contains(origin)) found.push_back({&c, 0, 0});
        });
        order(found);
        return found;
    }
    const glm::vec2 unit = direction / length;
    auto test = [&](Collider& c) {
        if (!wanted(c, mask)) return;
        // The exact test gets the caller's full distance; the shortened segment below only picks
        // candidates from the trees.
        if (auto hit = raycast(PhysicsWorld::shape_of(c), origin, unit, distance))
            found.push_back({&c, hit->distance, 0, hit->normal});
    };
    PhysicsWorld& world = PhysicsWorld::get();
    world.sync();
    // The cap also matters for axis-aligned rays: an infinite distance times a zero component
    // would give NaN.
    const glm::vec2 end = origin + unit * std::min(distance, kLongestRay);
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    input.p2 = {end.x, end.y};
    input.maxFraction = 1;
    if (distance == 0) input.p2 = {origin.x + unit.x * kZeroLength, origin.y + unit.y * kZeroLength};
    for_each_tree(mask, [&](const b2DynamicTree& tree) {
        RayVisit<decltype(test)> visit{&tree, &test};
        tree.RayCast(&visit, input);
    });
    order(found);
    return found;
}

// The tree's boxes that the swept circle may reach are found by one query over the sweep's bounds; each is then
// tested exactly.
std::vector<Found> sweep(glm::vec2 origin, float radius, glm::vec2 direction, float distance, LayerMask mask) {
    const float length = glm::length(direction);
    if (length < kZeroLength || !(distance >= 0)) return {};
    const glm::vec2 unit = direction / length;
    const glm::vec2 end = origin + unit * std::min(distance, kLongestRay);
    std::vector<Found> found;
    // The box covers the whole path: radius 1 swept from (0, 0) to (10, 0) searches (-1, -1) to
    // (11, 1).
    visit_box(glm::min(origin, end) - radius, glm::max(origin, end) + radius, mask, [&](Collider& c) {
        if (!wanted(c, mask)) return;
        if (auto hit = circlecast(PhysicsWorld::shape_of(c), origin, radius, unit, distance))
            found.push_back({&c, hit->distance, 0, hit->normal});
    });
    order(found);
    return found;
}

// `radius` is that of a circle cast: the point on the face lies that far from the centroid, against the normal.
std::vector<RaycastHit> hits(const std::vector<Found>& found, glm::vec2 origin, glm::vec2 direction, float length,
                             float radius = 0) {
    const float len = glm::length(direction);
    const glm::vec2 unit = len < kZeroLength ? glm::vec2(0) : direction / len;
    std::vector<RaycastHit> result;
    result.reserve(found.size());
    for (const Found& f : found) {
        // A hit at 5 on a cast of 20 has fraction 0.25. Zero and unlimited lengths have no
        // meaningful fraction and report 0.
        const float fraction = length > 0 && length < Physics::kUnlimited ? f.distance / length : 0;
        const glm::vec2 centroid = origin + unit * f.distance;
        // With radius 0.5, a centre stopped at (4, 0) and normal (-1, 0), the point is (4.5, 0).
        // For a ray the radius is 0 and both points coincide.
        result.push_back({Ref<Collider>(f.collider), Ref<Object>(f.collider->object()), centroid - f.normal * radius,
                          f.normal, f.distance, fraction, centroid});
    }
    return result;
}
}  // namespace

std::vector<RaycastHit> Physics::raycast_all(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    return hits(cast(origin, direction, distance, mask), origin, direction, distance);
}

RaycastHit Physics::raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    auto all = raycast_all(origin, direction, distance, mask);
    return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> Physics::linecast_all(glm::vec2 from, glm::vec2 to, LayerMask mask) {
    const float length = glm::length(to - from);
    // The unnormalised difference serves as direction, as cast() scales it itself. Equal end
    // points give length 0 and so find what contains that point.
    return hits(cast(from, to - from, length, mask), from, to - from, length);
}

std::vector<RaycastHit> Physics::circlecast_all(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                                LayerMask mask) {
    return hits(sweep(origin, radius, direction, distance, mask), origin, direction, distance, radius);
}

RaycastHit Physics::circlecast(glm::vec2 origin, float radius, glm::vec2 direction, float distance, LayerMask mask) {
    auto all = circlecast_all(origin, radius, direction, distance, mask);
    return all.empty() ? RaycastHit{} : all.front();
}

RaycastHit Physics::linecast(glm::vec2 from, glm::vec2 to, LayerMask mask) {
    auto all = linecast_all(from, to, mask);
    return all.empty() ? RaycastHit{} : all.front();
}

std::vector<Ref<Collider>> Physics::overlap_circle_all(glm::vec2 center, float radius, LayerMask mask) {
    std::vector<Found> found;
    visit_box(center - radius, center + radius, mask, [&](Collider& c) {
        if (!wanted(c, mask)) return;
        const Shape& shape = PhysicsWorld::shape_of(c);
        const float gap = shape.distance(center);
        // Every shape around the centre has gap 0, so the one whose own centre is closest comes
        // first among them.
        if (gap <= radius) found.push_back({&c, gap, glm::length(shape.center - center)});
    });
    order(found);
    std::vector<Ref<Collider>> result;
    result.reserve(found.size());
    for (const Found& f : found) result.emplace_back(f.collider);
    return result;
}

Ref<Collider> Physics::overlap_circle(glm::vec2 center, float radius, LayerMask mask) {
    auto all = overlap_circle_all(center, radius, mask);
    return all.empty() ? Ref<Collider>() : all.front();
}

Ref<Collider> Physics::overlap_point(glm::vec2 point, LayerMask mask) {
    std::vector<Found> found;
    visit_box(point, point, mask, [&](Collider& c) {
        if (!wanted(c, mask)) return;
        const Shape& shape = PhysicsWorld::shape_of(c);
        if (shape.contains(point)) found.push_back({&c, 0, glm::length(shape.center - point)});
    });
    order(found);
    return found.empty() ? Ref<Collider>() : Ref<Collider>(found.front().collider);
}

glm::vec2 Physics::gravity() {
    const b2Vec2 g = PhysicsWorld::get().box2d().GetGravity();
    return {g.x, g.y};
}

// The value lives in the Box2D world itself; PhysicsWorld::get() copies it across when it replaces
// an emptied world.
void Physics::set_gravity(glm::vec2 gravity) {
    PhysicsWorld::get().box2d().SetGravity({gravity.x, gravity.y});
}

}  // namespace gb
