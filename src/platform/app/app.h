#pragma once
// The game in a window: SDL started, a portrait window scaled to fit the desktop, its events fed to the input, and
// frames run in real time (with vsync, else capped) until the window closes. Closing runs the loop's shut-down
// (background, disable and destroy steps, then Save).

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace gb {

class EventPump;

struct AppOptions {
    std::string title = "Glintbay";
    glm::ivec2 design_size{720, 1280};  // pixels; shrunk to fit the desktop
    bool vsync = true;
    int frame_rate = 60;                // the cap when vsync is off or unavailable
    bool show_at_first_picture = true;  // else the window shows at once, also while nothing is drawn in it
};

class App {
public:
    // Nothing when there is no display; the reason is on standard error.
    static std::unique_ptr<App> open(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Frames until the window closes, then the shut-down; the exit status.
    int run();
    // Handles the waiting events; false once the window is closing.
    bool pump();
    // One frame of the given real length, drawn.
    void frame(float real_seconds);

    glm::ivec2 window_size() const;
    SDL_Window* window() const { return m_window; }

private:
    App() = default;
    void hold_window_aspect();

    AppOptions m_options;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<EventPump> m_pump;
};

}  // namespace gb
