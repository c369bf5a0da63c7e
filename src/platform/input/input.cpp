#include "platform/input/input.h"

#include <algorithm>
#include <set>
#include <variant>

namespace gb {

namespace {
struct Press { int id; glm::vec2 at; };
struct MoveTo { int id; glm::vec2 at; };
struct Release { int id; glm::vec2 at; };
struct CancelAll {};
struct Wheel { float notches; };
struct Key { std::string name; bool down; };
struct Text { std::string text; };
using Event = std::variant<Press, MoveTo, Release, CancelAll, Wheel, Key, Text>;

constexpr float kWheelPerNotch = 0.1f;

struct State {
    std::vector<Event> fed;
    std::vector<Touch> touches;
    glm::vec2 last_pointer{0};
    bool pointer_down = false, pointer_up = false;
    float wheel = 0;
    std::set<std::string, std::less<>> held, went_down, went_up;
    std::string typed;
    bool over_interface = false;
};

State& state() {
    static State s;
    return s;
}

Touch* find(int id) {
    for (auto& t : state().touches)
        if (t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}
}  // namespace

const std::vector<Touch>& Input::touches() { return state().touches; }

glm::vec2 Input::pointer() {
    auto& s = state();
    return s.touches.empty() ? s.last_pointer : s.touches.front().position;
}
bool Input::pointer_down() { return state().pointer_down; }
bool Input::pointer_held() {
    auto& t = state().touches;
    return !t.empty() && t.front().phase != TouchPhase::Ended && t.front().phase != TouchPhase::Canceled;
}
bool Input::pointer_up() { return state().pointer_up; }
float Input::wheel() { return state().wheel; }
bool Input::key_down(std::string_view key) { return state().went_down.contains(key); }
bool Input::key_held(std::string_view key) { return state().held.contains(key); }
bool Input::key_up(std::string_view key) { return state().went_up.contains(key); }
const std::string& Input::typed() { return state().typed; }
bool Input::pointer_over_interface() { return state().over_interface; }
void Input::set_pointer_over_interface(bool over) { state().over_interface = over; }

void Input::feed_press(int id, glm::vec2 position) { state().fed.push_back(Press{id, position}); }
void Input::feed_move(int id, glm::vec2 position) { state().fed.push_back(MoveTo{id, position}); }
void Input::feed_release(int id, glm::vec2 position) { state().fed.push_back(Release{id, position}); }
void Input::feed_cancel_all() { state().fed.push_back(CancelAll{}); }
void Input::feed_wheel(float notches) { state().fed.push_back(Wheel{notches}); }
void Input::feed_key(std::string key, bool down) { state().fed.push_back(Key{std::move(key), down}); }
void Input::feed_text(std::string text) { state().fed.push_back(Text{std::move(text)}); }

void Input::begin_frame() {
    auto& s = state();
    // Touches that ended last frame are gone; the others start the frame stationary.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = {0, 0};
    }
    s.pointer_down = s.pointer_up = false;
    s.wheel = 0;
    s.went_down.clear();
    s.went_up.clear();
    s.typed.clear();

    std::vector<Event> events = std::move(s.fed);
    s.fed.clear();
    for (auto& event : events) {
        std::visit(
            [&](auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, Press>) {
                    if (find(e.id)) return;
                    s.touches.push_back({e.id, e.at, {0, 0}, TouchPhase::Began});
                    if (s.touches.size() == 1) s.pointer_down = true;
                    s.last_pointer = s.touches.front().position;
                } else if constexpr (std::is_same_v<E, MoveTo>) {
                    if (Touch* t = find(e.id)) {
                        t->delta += e.at - t->position;
                        t->position = e.at;
                        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                    }
                    if (s.touches.empty() || s.touches.front().id == e.id) s.last_pointer = e.at;
                } else if constexpr (std::is_same_v<E, Release>) {
                    if (Touch* t = find(e.id)) {
                        t->delta += e.at - t->position;
                        t->position = e.at;
                        t->phase = TouchPhase::Ended;
                        if (t == &s.touches.front()) s.pointer_up = true;
                    }
                    s.last_pointer = e.at;
                } else if constexpr (std::is_same_v<E, CancelAll>) {
                    for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
                } else if constexpr (std::is_same_v<E, Wheel>) {
                    s.wheel += e.notches * kWheelPerNotch;
                } else if constexpr (std::is_same_v<E, Key>) {
                    if (e.down && !s.held.contains(e.name)) {
                        s.held.insert(e.name);
                        s.went_down.insert(e.name);
                    } else if (!e.down && s.held.erase(e.name)) {
                        s.went_up.insert(e.name);
                    }
                } else {
                    s.typed += e.text;
                }
            },
            event);
    }
}

void Input::reset() { state() = State(); }

}  // namespace gb
