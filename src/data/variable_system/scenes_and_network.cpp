#include "data/variable_system.h"
#include "platform/content/settings.h"
#include "platform/core/scene.h"
#include "platform/net/http.h"

namespace gb {

namespace {
constexpr std::string_view kLevelScene = "game";
constexpr std::string_view kProbeSetting = "probe.url";
constexpr float kProbeTimeout = 10;  // seconds
}  // namespace

void VariableSystem::LoadScene(std::string_view name) {
    if (name == kLevelScene) SpendHeart(1);
    if (async && !async->done) return;
    async = Scenes::load_async(name);
}

Routine VariableSystem::CheckInternetConnection(std::function<void(bool)> action) {
    const HttpReply reply = co_await Http::send({.url = Settings::text(kProbeSetting), .timeout = kProbeTimeout});
    if (action) action(reply.ok());
}

}  // namespace gb
