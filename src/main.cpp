// The game: a window, the engine's services and the loop.

#include "platform/app/app.h"
#include "platform/engine.h"
#include "sandbox/hosts.h"
#include "scenes/game.h"

int main() {
    auto app = gb::App::open();
    if (!app) return 1;
    gb::Engine::start();
    gb::sandbox::install();
    gb::game::install();
    gb::game::launch();
    const int status = app->run();
    gb::Engine::stop();
    return status;
}
