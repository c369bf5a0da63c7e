#include "data/download/connectivity_probe.h"
#include "data/variable_system.h"
#include "platform/core/scene.h"
#include "platform/net/http.h"

namespace gb {

namespace {
constexpr std::string_view kLevelScene = "game";
constexpr float kProbeTimeout = 10;  // seconds
}  // namespace

void VariableSystem::LoadScene(std::string_view name) {
    if (name == kLevelScene) SpendHeart(1);
    if (async && !async->done) return;
    async = Scenes::load_async(name);
}

Routine VariableSystem::CheckInternetConnection(std::function<void(bool)> action) {
    // A named request: a temporary built in the awaited expression does not outlive the wait safely.
    HttpRequest request{.url = ProbeAddress(), .timeout = kProbeTimeout};
    const HttpReply reply = co_await Http::send(std::move(request));
    if (action) action(reply.ok());
}

}  // namespace gb
