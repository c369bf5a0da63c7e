// The game: a window, the engine's services and the loop.

#include <csignal>

#include "platform/app/app.h"
#include "platform/engine.h"
#include "sandbox/hosts.h"
#include "scenes/game.h"
#include "shop/hx_keep_objects.h"

int main(int, char** argv) {
    gb::Engine::use_huge_pages(argv);
    gb::game::read_first_pictures_ahead();
    auto app = gb::App::open();
    if (!app) return 1;
    gb::Engine::start();
    gb::sandbox::install();
    // The back key on the menu ends the game as closing the window does: the window turns the signal into its close.
    gb::HX_KeepObjects::quitApplication = [] { std::raise(SIGTERM); };
    gb::game::install();
    gb::game::launch();
    const int status = app->run();
    gb::Engine::stop();
    return status;
}
