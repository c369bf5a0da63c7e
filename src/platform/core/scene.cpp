/*
 * Keeps the registered scene builders, the active scene and the kept one, and puts off whatever
 * would free objects under running code until the frame ends. load, destroy and remove record a
 * request; end_of_frame carries out destroys, then removals, then the scene switch. An
 * asynchronous load goes through advance_loads, which turns it into an ordinary request once its
 * time is up. Trees are torn down through retire and started through wake, then enable.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr float kLoadSeconds = 0.1f;  // how long a load takes to reach 0.9, so that progress is seen to move
constexpr float kHeldProgress = 0.9f;

struct Registered {
    std::string name;
    Scenes::Builder build;
};

// due is in scaled time, so a delayed destroy waits while the game is paused. With a delay of 3
// asked for at time 12, due is 15, met by the first end_of_frame at 15 or later.
struct PendingDestroy {
    Ref<Object> object;
    double due;
};

struct State {
    std::map<std::string, Registered, std::less<>> registered;  // by every alias
    std::vector<std::string> order;                             // the names, in the order they were added
    std::unique_ptr<Scene> active = Scenes::make_live("");
    std::unique_ptr<Scene> kept = Scenes::make_live("kept");
    Scene* building = nullptr;
    // Holds the main name and not the alias; empty means that no switch is pending.
    std::string load_next;
    uint64_t loads = 0;
    std::function<void(const std::string&)> before_build;
    std::function<void(const std::string&)> on_request;
    std::shared_ptr<SceneLoad> async;
    double async_started = 0;
    std::vector<PendingDestroy> destroys;
    std::vector<Ref<Component>> removals;
    bool live_set = false;
};

State& state() {
    static State s;
    return s;
}

void for_subtree(Object& object, const auto& fn) {
    fn(object);
    for (Object* child : object.children()) for_subtree(*child, fn);
}

}  // namespace

std::unique_ptr<Scene> Scenes::make_live(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->m_live = true;
    return scene;
}

// Disable and destroy steps of a subtree that is about to be freed.
void Scenes::retire(Object& object) {
    std::vector<Ref<Component>> components;
    for_subtree(object, [&](Object& o) {
        for (auto& c : o.components()) components.emplace_back(c.get());
    });
    for (auto& ref : components)
        if (Component* c = ref.get()) {
            Scenes::disable(*c);
            Routines::stop_all(*c);
        }
    // A second pass, so that every component of the subtree is disabled before the first
    // on_destroy runs.
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || c->m_retired) continue;
        c->m_retired = true;  // an ancestor destroyed in the same frame walks this subtree again
        if (c->awoken()) guarded(*c, "destroy", [&] { c->on_destroy(); });
    }
    for (auto& ref : components)
        if (Component* c = ref.get()) c->cancel_all_calls();
}

Scene::Scene(std::string name) : m_name(std::move(name)) {}
Scene::~Scene() = default;

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> list;
    list.reserve(m_roots.size());
    for (auto& root : m_roots) list.push_back(root.get());
    return list;
}

// With two types listed, they rank 0 and 1 and every other type ranks 2, behind both.
int Scene::start_rank(const std::type_info& type) const {
    auto it = std::find(m_start_order.begin(), m_start_order.end(), std::type_index(type));
    return it == m_start_order.end() ? static_cast<int>(m_start_order.size())
                                     : static_cast<int>(it - m_start_order.begin());
}

// Adding a name again replaces its builder but keeps its place in the order. An alias given
// earlier and not repeated keeps the earlier builder.
void Scenes::add(const std::string& name, Builder build, std::vector<std::string> aliases) {
    Registered entry{name, std::move(build)};
    if (std::ranges::find(state().order, name) == state().order.end()) state().order.push_back(name);
    aliases.push_back(name);
    for (auto& alias : aliases) state().registered[alias] = entry;
}

bool Scenes::exists(std::string_view name) {
    return state().registered.contains(name);
}

std::string Scenes::name_at(int index) {
    const auto& order = state().order;
    return index >= 0 && static_cast<size_t>(index) < order.size() ? order[static_cast<size_t>(index)] : "";
}

Scene& Scenes::active() {
    return *state().active;
}
Scene& Scenes::kept() {
    return *state().kept;
}
uint64_t Scenes::loads() {
    return state().loads;
}
void Scenes::on_build(std::function<void(const std::string&)> hook) {
    state().before_build = std::move(hook);
}
void Scenes::on_request(std::function<void(const std::string&)> hook) {
    state().on_request = std::move(hook);
}
Scene& Scenes::target() {
    auto& s = state();
    return s.building ? *s.building : *s.active;
}

void Scenes::load(std::string_view name) {
    if (!exists(name)) {
        log::error("There is no scene named \"{}\"", name);
        return;
    }
    auto& s = state();
    s.load_next = s.registered.find(name)->second.name;
    if (s.on_request) s.on_request(s.load_next);
}

std::shared_ptr<SceneLoad> Scenes::load_async(std::string_view name) {
    auto& s = state();
    if (s.async && !s.async->done) return s.async;
    if (!exists(name)) {
        log::error("There is no scene named \"{}\"", name);
        auto failed = std::make_shared<SceneLoad>();
        failed->done = true;
        return failed;
    }
    s.async = std::make_shared<SceneLoad>();
    s.async->name = s.registered.find(name)->second.name;
    s.async_started = Time::unscaled_time;
    if (s.on_request) s.on_request(s.async->name);
    return s.async;
}

void Scenes::advance_loads() {
    auto& s = state();
    if (!s.async || s.async->done) return;
    const float elapsed = static_cast<float>(Time::unscaled_time - s.async_started);
    // After 0.05 s this gives about 0.45; past 0.1 s the minimum returns kHeldProgress itself, so
    // the comparison below meets it exactly.
    s.async->progress = std::min(kHeldProgress, kHeldProgress * elapsed / kLoadSeconds);
    // A switch already requested goes first. The asynchronous load then stays under way and is
    // tried again in a later frame, unless that switch was to the same scene, which completes it.
    if (s.async->progress >= kHeldProgress && s.async->allow_activation && s.load_next.empty())
        s.load_next = s.async->name;
}

void Scenes::wake(Component& c) {
    if (c.m_awoken) return;
    c.m_awoken = true;
    guarded(c, "awake", [&] { c.awake(); });
}

void Scenes::enable(Component& c) {
    if (c.m_live || !c.m_enabled || c.m_removed || !c.object().active_in_hierarchy()) return;
    // The component is live and enlisted before on_enable runs, so an on_enable that disables its
    // own component finds something to undo.
    c.m_live = true;
    Loop::enlist(c);
    Loop::queue_start(c);
    guarded(c, "enable", [&] { c.on_enable(); });
}

void Scenes::disable(Component& c) {
    if (!c.m_live) return;
    c.m_live = false;
    Loop::delist(c);
    guarded(c, "disable", [&] { c.on_disable(); });
}

void Scenes::destroy(Object& object, float delay) {
    auto& s = state();
    if (delay <= 0) {
        if (object.m_destroying) return;
        // The whole subtree is marked at once, though it stays in place until end_of_frame. A
        // delayed destroy sets no marks here.
        for_subtree(object, [](Object& o) { o.m_destroying = true; });
    }
    s.destroys.push_back({Ref<Object>(object), Time::time + delay});
}

// Asking twice in one frame queues two entries; the first frees the component and the second finds
// its reference empty.
void Scenes::remove(Component& component) {
    if (component.m_removed) return;
    state().removals.emplace_back(component);
}

void Scenes::keep(Object& object) {
    auto& s = state();
    Scene& from = *object.m_scene;
    if (&from == s.kept.get()) return;
    auto it = std::find_if(from.m_roots.begin(), from.m_roots.end(), [&](auto& p) { return p.get() == &object; });
    // Only a root can be kept: a child is not found here and stays where it is.
    if (it == from.m_roots.end()) return;
    s.kept->m_roots.push_back(std::move(*it));
    from.m_roots.erase(it);
    for_subtree(object, [&](Object& o) { o.m_scene = s.kept.get(); });
}

void Scenes::end_of_frame() {
    auto& s = state();
    // Objects whose time has come; a delayed destroy becomes a plain one.
    std::vector<Ref<Object>> now;
    for (auto& pending : s.destroys)
        if (pending.due <= Time::time && pending.object) now.push_back(pending.object);
    // Taken off the list before any callback runs, so that a destroy asked for in on_destroy stays
    // queued for the next end_of_frame.
    std::erase_if(s.destroys, [](const PendingDestroy& p) { return p.due <= Time::time || !p.object; });
    // All of them are retired before any is freed, so that destroy steps can still reach the other
    // objects that go this frame.
    for (auto& ref : now)
        if (Object* o = ref.get()) retire(*o);
    for (auto& ref : now) {
        Object* o = ref.get();
        if (!o) continue;  // freed with an ancestor
        if (Object* parent = o->m_parent) {
            std::erase(parent->m_child_list, o);
            std::erase_if(parent->m_children, [&](auto& p) { return p.get() == o; });
        } else {
            auto& roots = o->m_scene->m_roots;
            std::erase_if(roots, [&](auto& p) { return p.get() == o; });
        }
    }

    auto removals = std::move(s.removals);
    s.removals.clear();
    for (auto& ref : removals) {
        Component* c = ref.get();
        if (!c) continue;
        disable(*c);
        Routines::stop_all(*c);
        c->cancel_all_calls();
        if (c->m_awoken && !c->m_retired) guarded(*c, "destroy", [&] { c->on_destroy(); });
        c->m_retired = c->m_removed = true;
        std::erase_if(c->m_object->m_components, [&](auto& p) { return p.get() == c; });
    }

    // Cleared before the switch, so that a load asked for by the new scene's awake or on_enable
    // survives until the next end_of_frame.
    if (!s.load_next.empty()) switch_to(std::exchange(s.load_next, {}));
}

void Scenes::switch_to(const std::string& name) {
    auto& s = state();
    auto it = s.registered.find(name);
    if (it == s.registered.end()) return;

    // The old scene's disable and destroy steps run before the new scene starts. It stays the active scene through
    // them, so that they still find objects and make new ones; those made then are torn down with it.
    std::set<Object*> retired;
    // If an on_destroy in the first pass makes a new root, the second pass retires it and the
    // third finds nothing new and ends the loop.
    for (bool more = true; more;) {
        more = false;
        for (Object* root : s.active->roots())
            if (retired.insert(root).second) {
                retire(*root);
                more = true;
            }
    }
    // No active scene exists from here until the new one is made, so nothing in between may call
    // active() or target().
    s.active.reset();
    if (s.async && s.async->name == name) {
        s.async->progress = 1;
        s.async->done = true;
    }

    // Made without make_live, so m_live stays false and the objects wait for the activation below
    // while the builder puts the tree together.
    s.active = std::make_unique<Scene>(name);
    ++s.loads;
    if (s.before_build) s.before_build(name);
    Scene& scene = *s.active;
    s.building = &scene;
    guarded("building scene " + name, [&] { it->second.build(scene); });
    s.building = nullptr;

    scene.m_live = true;
    std::vector<Object*> on;
    // Kept objects made while building wake with the scene.
    for (Scene* part : {&scene, s.kept.get()})
        for (Object* root : part->roots()) {
            std::vector<Object*> off;
            root->collect_activation(on, off, true);
        }
    std::vector<Ref<Component>> all;
    for (Object* o : on)
        for (auto& c : o->components()) all.emplace_back(c.get());
    // The collected components all go through wake before the first on_enable, which can thus rely
    // on what others set up in awake. An awake may destroy or deactivate others, hence the
    // references and the fresh tests.
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->object().active_in_hierarchy()) wake(*c);
    for (auto& ref : all)
        if (Component* c = ref.get(); c && !c->object().destroying()) enable(*c);
}

// Builders, hooks and the load count stay, so scenes can be loaded again afterwards.
void Scenes::shut_down() {
    auto& s = state();
    for (Object* root : s.active->roots()) retire(*root);
    for (Object* root : s.kept->roots()) retire(*root);
    s.active = make_live("");
    s.kept = make_live("kept");
    s.destroys.clear();
    s.removals.clear();
    s.load_next.clear();
    s.async.reset();
    Routines::clear();
}

}  // namespace gb
