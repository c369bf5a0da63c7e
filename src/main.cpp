// The game: a window, the engine's services and the loop.

#include "platform/app/app.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "sandbox/collector_host.h"
#include "sandbox/logged_services.h"
#include "sandbox/remote_host.h"
#include "scenes/game.h"

int main() {
    auto app = gb::App::open();
    if (!app) return 1;
    gb::Engine::start();
    gb::ServiceSet logged;
    gb::sandbox::UseLoggedServices(logged);
    gb::Services::install(logged);
    gb::sandbox::ServeCollectorHost();
    gb::sandbox::ServeRemoteHost();
    gb::game::install();
    gb::game::launch();
    const int status = app->run();
    gb::Engine::stop();
    return status;
}
