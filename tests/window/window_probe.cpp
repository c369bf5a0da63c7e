// Opens the real window and reports on standard output what reaches the game: its screen size whenever it changes,
// presses and releases of the pointer, and the shut-down. Escape closes it. Driven by real_window_test.sh.

#include <cstdio>

#include <SDL.h>

#include "platform/app/app.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene.h"

namespace {

struct Probe : gb::Component {
    glm::ivec2 size{0, 0};
    void update() override {
        if (gb::Screen::size() != size) {
            size = gb::Screen::size();
            report("size %d %d", size.x, size.y);
        }
        const glm::ivec2 at = gb::Input::pointer();
        if (gb::Input::pointer_down()) report("press %d %d", at.x, at.y);
        if (gb::Input::pointer_up()) report("release %d %d", at.x, at.y);
        if (gb::Input::key_down("Escape")) {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    }
    void on_destroy() override { report("%s", "shut down"); }
    template <class... Args>
    static void report(const char* format, Args... args) {
        std::printf(format, args...);
        std::printf("\n");
        std::fflush(stdout);
    }
};

}  // namespace

int main() {
    // The probe draws nothing, so its window shows at once.
    auto app = gb::App::open({.title = "Glintbay window probe", .show_at_first_picture = false});
    if (!app) return 1;
    gb::Object::create("probe").add<Probe>();
    gb::Object::create("Main Camera").add<gb::Camera>();
    return app->run();
}
