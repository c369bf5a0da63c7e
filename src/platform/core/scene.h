#pragma once
// Scenes: named builders of object trees. One scene is active at a time; kept objects live beside it and survive
// loads. Loading a scene runs the old scene's disable and destroy steps before the new scene starts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace gb {

class Object;
class Component;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return m_name; }
    std::vector<Object*> roots() const;
    // The first-frame steps of these component types run before all others, in this order.
    template <class... T>
    void start_first() {
        m_start_order = {typeid(T)...};
    }
    int start_rank(const std::type_info& type) const;

private:
    friend class Object;
    friend class Scenes;
    friend class Templates;
    std::string m_name;
    std::vector<std::unique_ptr<Object>> m_roots;
    std::vector<std::type_index> m_start_order;
    bool m_live = false;  // built and started; its objects can be active
};

// A scene load under way. With activation held, progress stops at exactly 0.9 until allowed.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allow_activation = true;
    bool done = false;
};

class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers a scene. Aliases load the same scene ("mapNew" and "MapNew").
    static void add(const std::string& name, Builder build, std::vector<std::string> aliases = {});
    static bool exists(std::string_view name);
    // The name of the scene added in that place, counting from 0 in the order of adding; empty for none.
    static std::string name_at(int index);

    static Scene& active();
    static Scene& kept();
    // How many scenes were loaded: it moves on with every load.
    static uint64_t loads();
    // Called with a scene's name just before it is built, after the old scene has gone; one at a time.
    static void on_build(std::function<void(const std::string&)> hook);
    // Called with a scene's name when its load is asked for (load or load_async), while the old scene still runs.
    static void on_request(std::function<void(const std::string&)> hook);
    // Loads at the end of this frame.
    static void load(std::string_view name);
    // Loads over the next frames; a second request while one is under way is ignored and gets the first one.
    static std::shared_ptr<SceneLoad> load_async(std::string_view name);
    // The scene whose objects Object::create places at the root: the one being built, else the active one.
    static Scene& target();

    // A scene whose objects are active as soon as they are made.
    static std::unique_ptr<Scene> make_live(std::string name);

    // The loop's side.
    static void end_of_frame();
    static void advance_loads();
    // Runs every disable and destroy step and empties everything, kept objects included.
    static void shut_down();

    // Lifecycle steps of single components and objects, for Object and Component.
    static void wake(Component& component);
    static void enable(Component& component);
    static void disable(Component& component);
    static void destroy(Object& object, float delay);
    static void remove(Component& component);
    static void keep(Object& object);

private:
    static void switch_to(const std::string& name);
    static void retire(Object& object);
};

}  // namespace gb
