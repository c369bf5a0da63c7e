#pragma once
// Turns the window's events into the game's input: the mouse is touch 0, real fingers are touches 1 and up (the
// mouse events that SDL makes from fingers are dropped, so there is one pointer per finger), keys go by SDL name.
// Minimising sends the game to the background and restoring brings it back; losing focus does neither, and the
// Tab of Alt-Tab is no key press.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace gb {

class EventPump {
public:
    // `window_size` in pixels places fingers, which SDL gives as shares of the window.
    void handle(const SDL_Event& event, glm::vec2 window_size);
    // True once the window was asked to close.
    bool closing() const { return m_closing; }
    // True when the last event changed the window's size.
    bool take_resized();

private:
    void on_window(const SDL_Event& event);
    void on_key(const SDL_Event& event);
    int finger_touch(int64_t finger);
    void release_keys();

    std::map<int64_t, int> m_fingers;  // SDL finger to touch id
    std::set<std::string> m_keys_down;
    bool m_minimised = false;
    bool m_closing = false;
    bool m_resized = false;
};

}  // namespace gb
