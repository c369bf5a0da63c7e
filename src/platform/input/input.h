#pragma once
// What the player does this frame. Screen positions are pixels from the top left. The mouse is exactly one touch,
// id 0, still listed in the frame of its release. The backend (a window, or the driver) feeds events between
// frames; the loop's Input stage turns them into this frame's state.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace gb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // This frame's touches, in the order they began.
    static const std::vector<Touch>& touches();
    static int touch_count() { return static_cast<int>(touches().size()); }

    // The primary pointer: the first touch, or the mouse.
    static glm::vec2 pointer();
    static bool pointer_down();  // pressed this frame
    static bool pointer_held();  // pressed now
    static bool pointer_up();    // released this frame

    // Mouse wheel notches this frame, 0.1 a notch as the "Mouse ScrollWheel" axis reads; up is positive.
    static float wheel();
    // Keys by SDL name ("Escape", "Tab", "Return", "A"): went down, is down, went up this frame.
    static bool key_down(std::string_view key);
    static bool key_held(std::string_view key);
    static bool key_up(std::string_view key);
    // Text typed this frame (UTF-8).
    static const std::string& typed();

    // True while the pointer is over an interface element that takes input; set by the interface each frame.
    static bool pointer_over_interface();
    static void set_pointer_over_interface(bool over);

    // The backend's side: events in arrival order, applied at the next frame's Input stage.
    static void feed_press(int id, glm::vec2 position);
    static void feed_move(int id, glm::vec2 position);
    static void feed_release(int id, glm::vec2 position);
    static void feed_cancel_all();
    static void feed_wheel(float notches);
    static void feed_key(std::string key, bool down);
    static void feed_text(std::string text);

    // Applies the fed events; the Input stage calls it once a frame.
    static void begin_frame();
    static void reset();
};

}  // namespace gb
