/*
 * Turns fed input events into touch, key and wheel state that holds for a whole frame. The feed
 * functions just queue; begin_frame first ages the state of the last frame, then applies the queue
 * in order, and the readers look at the result. An event fed after begin_frame therefore shows
 * after the next one. The first touch in the list stands for the pointer.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <set>

namespace gb {

namespace {
// One fed event; which fields count depends on the kind.
struct Event {
    // feed_press, feed_move and feed_release fill kind, id and at by position, so these three must
    // stay first and in this order.
    enum Kind { Press, Move, Release, CancelAll, Wheel, Key, Text } kind;
    int id = 0;
    glm::vec2 at{0};
    float notches = 0;
    std::string text;  // the key's name, or the typed text
    bool down = false;
};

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

// Skips touches that have ended, so an id can be pressed again in the frame of its release.
Touch* find(int id) {
    for (auto& t : state().touches)
        if (t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}
}  // namespace

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

glm::vec2 Input::pointer() {
    auto& s = state();
    return s.touches.empty() ? s.last_pointer : s.touches.front().position;
}
bool Input::pointer_down() {
    return state().pointer_down;
}
bool Input::pointer_held() {
    // Goes by the first touch alone: when it ends while a second finger is down, this is false for
    // that frame and true again once begin_frame has moved the second to the front.
    auto& t = state().touches;
    return !t.empty() && t.front().phase != TouchPhase::Ended && t.front().phase != TouchPhase::Canceled;
}
bool Input::pointer_up() {
    return state().pointer_up;
}
float Input::wheel() {
    return state().wheel;
}
bool Input::key_down(std::string_view key) {
    return state().went_down.contains(key);
}
bool Input::key_held(std::string_view key) {
    return state().held.contains(key);
}
bool Input::key_up(std::string_view key) {
    return state().went_up.contains(key);
}
const std::string& Input::typed() {
    return state().typed;
}
bool Input::pointer_over_interface() {
    return state().over_interface;
}
// Holds until set again or reset; begin_frame leaves it alone.
void Input::set_pointer_over_interface(bool over) {
    state().over_interface = over;
}

void Input::feed_press(int id, glm::vec2 position) {
    state().fed.push_back({Event::Press, id, position});
}
void Input::feed_move(int id, glm::vec2 position) {
    state().fed.push_back({Event::Move, id, position});
}
void Input::feed_release(int id, glm::vec2 position) {
    state().fed.push_back({Event::Release, id, position});
}
void Input::feed_cancel_all() {
    state().fed.push_back({Event::CancelAll});
}
void Input::feed_wheel(float notches) {
    state().fed.push_back({.kind = Event::Wheel, .notches = notches});
}
void Input::feed_key(std::string key, bool down) {
    state().fed.push_back({.kind = Event::Key, .text = std::move(key), .down = down});
}
void Input::feed_text(std::string text) {
    state().fed.push_back({.kind = Event::Text, .text = std::move(text)});
}

namespace {
void apply(State& s, const Event& e) {
    switch (e.kind) {
        case Event::Press:
            if (find(e.id)) return;
            s.touches.push_back({e.id, e.at, {0, 0}, TouchPhase::Began});
            if (s.touches.size() == 1) s.pointer_down = true;
            s.last_pointer = s.touches.front().position;
            break;
        case Event::Move:
            if (Touch* t = find(e.id)) {
                // Adds up over the frame: moves from 10 to 14 and on to 19 give a delta of 9.
                t->delta += e.at - t->position;
                t->position = e.at;
                // A touch that began this frame stays Began even when it moves.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            if (s.touches.empty() || s.touches.front().id == e.id) s.last_pointer = e.at;
            break;
        case Event::Release:
            if (Touch* t = find(e.id)) {
                t->delta += e.at - t->position;
                t->position = e.at;
                t->phase = TouchPhase::Ended;
                if (t == &s.touches.front()) s.pointer_up = true;
            }
            s.last_pointer = e.at;
            break;
        case Event::CancelAll:
            // pointer_up is not set here, so a cancelled press is not taken for a finished one.
            for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
            break;
        case Event::Wheel: s.wheel += e.notches * kWheelPerNotch; break;
        case Event::Key:
            // Repeated downs of a held key are ignored, so went_down marks a press once. A key
            // pressed and released between two frames ends up in both sets and not in held.
            if (e.down && !s.held.contains(e.text)) {
                s.held.insert(e.text);
                s.went_down.insert(e.text);
            } else if (!e.down && s.held.erase(e.text)) {
                s.went_up.insert(e.text);
            }
            break;
        case Event::Text: s.typed += e.text; break;
    }
}
}  // namespace

// Ageing comes before the new events, so a touch that ended is seen as ended for one whole frame.
void Input::begin_frame() {
    auto& s = state();
    // Touches that ended last frame are gone; the others start the frame stationary.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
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
    for (auto& e : events) apply(s, e);
}

// Also drops queued events and held keys, with no key_up for them.
void Input::reset() {
    state() = State();
}

}  // namespace gb
