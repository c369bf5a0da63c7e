/*
 * Builds the tree of scene objects and keeps ownership, activity and world pose in step through
 * each change to it. An object is owned by its parent's m_children or its scene's m_roots, while
 * m_child_list holds the children in sibling order. A change of activity is first written to the
 * whole subtree, and only then do the hooks run, by way of Scenes. World poses are cached: a
 * setter marks the subtree dirty, and the next read recomputes from the parent down.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/loop.h"
#include "platform/core/scene.h"

namespace gb {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180;

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), the local point (1, 0)
// lands at (0, 2) plus the position.
glm::mat3 local_matrix(glm::vec2 position, float degrees, glm::vec2 scale) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                     glm::vec3(position, 1));
}

// Awake for all, then enable for all: the order a scene load and an activation share.
void run_activation(const std::vector<Object*>& turned_on) {
    // Refs, because an awake step may destroy components that come later. One that it adds to an
    // active object is not in this list; attach wakes and enables it.
    std::vector<Ref<Component>> awaking;
    for (Object* o : turned_on)
        for (auto& c : o->components()) awaking.emplace_back(c.get());
    for (auto& ref : awaking) {
        Component* c = ref.get();
        // An earlier awake step may have switched this object off again; its components then wait
        // for the next activation.
        if (c && !c->removed() && c->object().active_in_hierarchy()) Scenes::wake(*c);
    }
    for (auto& ref : awaking) {
        Component* c = ref.get();
        if (c && !c->removed() && !c->object().destroying()) Scenes::enable(*c);
    }
}

void run_deactivation(const std::vector<Object*>& turned_off) {
    for (Object* o : turned_off)
        for (auto& c : o->components()) {
            Scenes::disable(*c);
            Routines::stop_all(*c);
        }
}
}  // namespace

Object::Object(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) {
    ++s_count;
}

Object::~Object() {
    --s_count;
    m_components.clear();
    // The list of plain pointers is emptied before the owning one, so it never points at freed
    // children.
    m_child_list.clear();
    m_children.clear();
}

// Without a parent the object becomes a root of the scene that Scenes::target() gives. It has no
// components yet, so its activity is just copied from the parent or scene, with no hooks to run.
Object& Object::create(std::string name, Object* parent) {
    Scene& scene = parent ? *parent->m_scene : Scenes::target();
    std::unique_ptr<Object> owned(new Object(std::move(name), scene));
    Object& made = *owned;
    if (parent) {
        made.m_parent = parent;
        made.m_active_in_hierarchy = parent->m_active_in_hierarchy;
        parent->m_child_list.push_back(&made);
        parent->m_children.push_back(std::move(owned));
    } else {
        made.m_active_in_hierarchy = scene.m_live;
        scene.m_roots.push_back(std::move(owned));
    }
    return made;
}

void Object::destroy(Object& object, float delay) {
    Scenes::destroy(object, delay);
}

void Object::attach(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component.m_object = this;
    m_components.push_back(std::move(owned));
    // On an inactive object the component is only stored; run_activation wakes it when the object
    // turns on.
    if (!m_active_in_hierarchy) return;
    Ref<Component> alive(component);
    Scenes::wake(component);
    // The awake step may have removed the component, switched the object off or begun its
    // destruction, so all three are checked before enabling.
    if (alive && m_active_in_hierarchy && !m_destroying) Scenes::enable(component);
}

void Object::remove(Component& component) {
    Scenes::remove(component);
}

void Object::set_layer(int layer) {
    m_layer = layer;
    // Only the counters move; the cached world matrix does not depend on the layer and stays
    // valid.
    ++m_pose_version;
    ++s_pose_epoch;  // physics re-reads the filter with the pose
}

std::string Object::path() const {
    return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

// Sets the flags for the whole subtree and lists just the objects whose state changed, parents
// before children. A child whose own flag is off under a parent turning on stays off and is not
// listed.
void Object::collect_activation(std::vector<Object*>& turned_on, std::vector<Object*>& turned_off, bool parent_active) {
    const bool now = parent_active && m_active_self;
    if (now != m_active_in_hierarchy) {
        m_active_in_hierarchy = now;
        (now ? turned_on : turned_off).push_back(this);
    }
    for (Object* child : m_child_list) child->collect_activation(turned_on, turned_off, now);
}

void Object::update_active_in_hierarchy(bool parent_active) {
    std::vector<Object*> on, off;
    // Finished before any hook runs, so each hook sees the final activity of the whole subtree.
    collect_activation(on, off, parent_active);
    run_deactivation(off);
    run_activation(on);
}

void Object::set_active(bool active) {
    if (active == m_active_self) return;
    m_active_self = active;
    // Under an inactive parent nothing else changes: the new flag is kept and takes effect when
    // the parent turns on.
    update_active_in_hierarchy(m_parent ? m_parent->m_active_in_hierarchy : m_scene->m_live);
}

void Object::set_parent(Object* parent, bool keep_world_pose) {
    if (parent == m_parent) return;
    // An object cannot go under itself or its own descendant, which would close a loop in the
    // tree; such a request is ignored.
    if (parent && (parent == this || parent->is_child_of(*this))) return;
    // Read before relinking, since all three are worked out through the old parent.
    const glm::vec3 world_position = position();
    const float world_rotation = rotation();
    const glm::vec2 world_scale = lossy_scale();

    std::unique_ptr<Object> owned;
    // Moves the owning pointer out before erasing its slot; otherwise the erase would destroy this
    // object. Until it is stored again below, owned is all that keeps the object alive.
    auto take = [&](std::vector<std::unique_ptr<Object>>& from) {
        auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
        owned = std::move(*it);
        from.erase(it);
    };
    if (m_parent) {
        take(m_parent->m_children);
        std::erase(m_parent->m_child_list, this);
    } else {
        take(m_scene->m_roots);
    }
    m_parent = parent;
    Scene& scene = parent ? *parent->m_scene : *m_scene;
    // The whole subtree moves to the new parent's scene. An object that becomes a root stays in
    // the scene it had.
    for_each_in_subtree(true, [&](const Object& o) { const_cast<Object&>(o).m_scene = &scene; });
    if (parent) {
        parent->m_child_list.push_back(this);
        parent->m_children.push_back(std::move(owned));
    } else {
        scene.m_roots.push_back(std::move(owned));
    }
    // Solves for the local values that give the old world pose: world rotation 90 under a parent
    // at 30 becomes 60, and world scale 6 under 2 becomes 3. A parent scale of 0 gives 0 in place
    // of a division by zero. Otherwise the local values stay, and the object moves with its new
    // parent.
    if (keep_world_pose) {
        const glm::vec2 parent_scale = parent ? parent->lossy_scale() : glm::vec2(1);
        m_local_rotation = world_rotation - (parent ? parent->rotation() : 0);
        m_local_scale = {parent_scale.x != 0 ? world_scale.x / parent_scale.x : 0,
                         parent_scale.y != 0 ? world_scale.y / parent_scale.y : 0};
        mark_pose_dirty();
        set_position(world_position);
    } else {
        mark_pose_dirty();
    }
    // Comes last, so the hooks it runs see the object in its new place and with its final pose.
    update_active_in_hierarchy(parent ? parent->m_active_in_hierarchy : scene.m_live);
}

// Walks down one name at a time, inactive children included. The first child of a matching name is
// taken with no return to a later namesake, so "A/B" looks for B only under the first A. An empty
// path gives this object itself.
Object* Object::find_child(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* child : at->m_child_list)
            if (child->m_name == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

int Object::sibling_index() const {
    if (m_parent) {
        // Order is kept in m_child_list; m_children only owns, and set_sibling_index does not
        // reorder it. For roots, one list does both.
        auto& list = m_parent->m_child_list;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = m_scene->m_roots;
    return static_cast<int>(std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == this; }) -
                            roots.begin());
}

void Object::set_sibling_index(int index) {
    auto move_within = [&](auto& list, auto matches) {
        auto it = std::find_if(list.begin(), list.end(), matches);
        auto item = std::move(*it);
        list.erase(it);
        // Clamped after the item is taken out: in a list of three, index 5 becomes 2, the last
        // place, and -1 becomes 0.
        const size_t at = std::min<size_t>(static_cast<size_t>(std::max(index, 0)), list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    };
    if (m_parent)
        move_within(m_parent->m_child_list, [&](Object* p) { return p == this; });
    else
        move_within(m_scene->m_roots, [&](auto& p) { return p.get() == this; });
}

bool Object::is_child_of(const Object& ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

void Object::keep() {
    // Detached first, so that Scenes::keep receives a root.
    if (m_parent) set_parent(nullptr);
    Scenes::keep(*this);
}

void Object::mark_pose_dirty() {
    ++m_pose_version;
    ++s_pose_epoch;
    // Rests on the rule that a dirty object has no clean descendant. compute_world keeps it by
    // bringing the parent up to date before the child.
    if (m_pose_dirty) return;  // its subtree is dirty already
    m_pose_dirty = true;
    for (Object* child : m_child_list) child->mark_pose_dirty();
}

void Object::compute_world() const {
    if (!m_pose_dirty) return;
    const glm::mat3 local = local_matrix(m_local_position, m_local_rotation, m_local_scale);
    if (m_parent) {
        m_world = m_parent->world_matrix() * local;
        // The parent's z may be read directly because world_matrix() has just refreshed it. Depth
        // simply adds up; scale and rotation do not touch it.
        m_world_z = m_parent->m_world_z + m_local_position.z;
    } else {
        m_world = local;
        m_world_z = m_local_position.z;
    }
    m_pose_dirty = false;
}

const glm::mat3& Object::world_matrix() const {
    compute_world();
    return m_world;
}

uint64_t Object::pose_version() const {
    return m_pose_version;
}

float Object::position_z() const {
    compute_world();
    return m_world_z;
}

void Object::set_local_position(glm::vec3 position) {
    m_local_position = position;
    mark_pose_dirty();
}

void Object::set_local_rotation(float degrees) {
    m_local_rotation = degrees;
    mark_pose_dirty();
}

void Object::set_local_scale(glm::vec2 scale) {
    m_local_scale = scale;
    mark_pose_dirty();
}

glm::vec3 Object::position() const {
    const glm::mat3& m = world_matrix();
    // The third column holds the translation; m_world_z is current because world_matrix() ran
    // first.
    return {m[2][0], m[2][1], m_world_z};
}

void Object::set_position(glm::vec3 position) {
    if (m_parent) {
        // Converts into the parent's space: under a parent at (10, 0) with scale 2 and no
        // rotation, world (14, 0) becomes local (2, 0).
        const glm::vec2 local = m_parent->inverse_transform_point(position);
        set_local_position(glm::vec3(local, position.z - m_parent->position_z()));
    } else {
        set_local_position(position);
    }
}

// A plain sum of the angles up the tree, not wrapped to a full turn: 300 under 90 reads 390.
float Object::rotation() const {
    return m_local_rotation + (m_parent ? m_parent->rotation() : 0);
}

void Object::set_rotation(float degrees) {
    set_local_rotation(degrees - (m_parent ? m_parent->rotation() : 0));
}

glm::vec2 Object::lossy_scale() const {
    // Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it
    // differs from what the world matrix does.
    return m_local_scale * (m_parent ? m_parent->lossy_scale() : glm::vec2(1));
}

glm::vec2 Object::transform_point(glm::vec2 local) const {
    return glm::vec2(world_matrix() * glm::vec3(local, 1));
}

glm::vec2 Object::inverse_transform_point(glm::vec2 world) const {
    return glm::vec2(glm::inverse(world_matrix()) * glm::vec3(world, 1));
}

namespace {
// Depth first, each object before its children. An inactive object is skipped together with
// everything below it.
template <class Test>
void search(const std::vector<Object*>& roots, const Test& test, std::vector<Ref<Object>>& found, bool all) {
    for (Object* o : roots) {
        if (!o->active_in_hierarchy()) continue;
        if (test(*o)) {
            found.emplace_back(o);
            if (!all) return;
        }
        search(o->children(), test, found, all);
        // A match may have come from the deeper call, so the single search has to stop here as
        // well.
        if (!all && !found.empty()) return;
    }
}

template <class Test>
std::vector<Ref<Object>> search_scenes(const Test& test, bool all) {
    std::vector<Ref<Object>> found;
    search(Scenes::active().roots(), test, found, all);
    // For a single result the active scene wins, and the kept scene is searched only when it has
    // no match.
    if (all || found.empty()) search(Scenes::kept().roots(), test, found, all);
    return found;
}
}  // namespace

// Finds active objects only; the ref is null when there is no match.
Ref<Object> Object::find(std::string_view name) {
    auto found = search_scenes([&](const Object& o) { return o.name() == name; }, false);
    return found.empty() ? Ref<Object>() : found.front();
}

Ref<Object> Object::find_with_tag(std::string_view tag) {
    auto found = search_scenes([&](const Object& o) { return o.tag() == tag; }, false);
    return found.empty() ? Ref<Object>() : found.front();
}

std::vector<Ref<Object>> Object::find_all_with_tag(std::string_view tag) {
    return search_scenes([&](const Object& o) { return o.tag() == tag; }, true);
}

}  // namespace gb
