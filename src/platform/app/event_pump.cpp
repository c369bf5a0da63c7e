/*
 * Translates SDL events into presses, moves, keys and text for Input, and into background changes
 * for Loop. handle() sorts each event by type and passes window and key events on to their own
 * methods. What has to be remembered between events is kept here: which touch id each finger has,
 * which keys were reported down, and whether the window is minimised. Closing and resizing are
 * only noted as flags, which the owner reads after it has handled the waiting events.
 */
#include "platform/app/event_pump.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/loop.h"
#include "platform/input/input.h"

namespace gb {

namespace {
constexpr int kMouseTouch = 0;
}

// Reading clears the flag, so several size changes between two calls count as one.
bool EventPump::take_resized() {
    const bool resized = m_resized;
    m_resized = false;
    return resized;
}

// An id stays with its finger until the finger is lifted. With fingers A = 1 and B = 2, lifting A
// frees 1; the next new finger gets 1 while B stays 2.
int EventPump::finger_touch(int64_t finger) {
    if (auto it = m_fingers.find(finger); it != m_fingers.end()) return it->second;
    // The lowest free id, so a pinch's two fingers are touches 1 and 2 however often they were lifted.
    int id = kMouseTouch + 1;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
    m_fingers[finger] = id;
    return id;
}

// The set is emptied too, so a key-up that arrives later for one of these keys is not fed a second
// time.
void EventPump::release_keys() {
    for (const std::string& key : m_keys_down) Input::feed_key(key, false);
    m_keys_down.clear();
}

void EventPump::handle(const SDL_Event& event, glm::vec2 window_size) {
    switch (event.type) {
        case SDL_QUIT: m_closing = true; break;
        case SDL_APP_WILLENTERBACKGROUND: Loop::set_background(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Loop::set_background(false); break;
        case SDL_WINDOWEVENT: on_window(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Only the left button acts as a touch; the other buttons are ignored.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 at{event.button.x, event.button.y};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::feed_press(kMouseTouch, at);
            } else {
                Input::feed_release(kMouseTouch, at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::feed_move(kMouseTouch, {event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEWHEEL: {
            const float notches = event.wheel.preciseY;
            // SDL reports the opposite sign under a flipped wheel direction, so the sign is turned
            // back.
            Input::feed_wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = finger_touch(event.tfinger.fingerId);
            // A finger at (0.5, 0.25) in a 720 x 1280 window lands at (360, 320), the same pixels
            // the mouse uses.
            const glm::vec2 at = glm::vec2(event.tfinger.x, event.tfinger.y) * window_size;
            if (event.type == SDL_FINGERDOWN) Input::feed_press(id, at);
            if (event.type == SDL_FINGERMOTION) Input::feed_move(id, at);
            if (event.type == SDL_FINGERUP) {
                Input::feed_release(id, at);
                // Erased only after the release, which still needs the id.
                m_fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: on_key(event); break;
        case SDL_TEXTINPUT: Input::feed_text(event.text.text); break;
        default: break;
    }
}

void EventPump::on_window(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: m_closing = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimised = true;
            Loop::set_background(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // These events also come to a window that was not minimised, for example when it is
            // first shown; they must not end a background state that minimising did not start.
            if (!m_minimised) break;
            m_minimised = false;
            Loop::set_background(false);
            break;
        // Keys let go while another window had focus would otherwise stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: release_keys(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_resized = true; break;
        default: break;
    }
}

void EventPump::on_key(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const std::string name = SDL_GetKeyName(key.sym);
    if (name.empty()) return;
    if (event.type == SDL_KEYDOWN) {
        // Auto-repeat would otherwise turn one held key into many presses.
        if (event.key.repeat) return;
        if (key.sym == SDLK_TAB && (key.mod & KMOD_ALT)) return;  // switching windows
        m_keys_down.insert(name);
        Input::feed_key(name, true);
    } else if (m_keys_down.erase(name)) {
        // Releases go out only for keys whose press was fed, which also swallows the key-up of an
        // Alt-Tab.
        Input::feed_key(name, false);
    }
}

}  // namespace gb
