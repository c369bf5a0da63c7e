// The game: a window, the engine's backends and the loop.

#include "placeholder/placeholder_scene.h"
#include "platform/app/app.h"

int main() {
    auto app = gb::App::open();
    if (!app) return 1;
    gb::add_placeholder_scene();
    return app->run();
}
