#include "scenes/daily_challenge_scene.h"

#include "daily/daily_challenge_main.h"
#include "daily/daily_tables.h"
#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "daily/views/daily_challenge_view.h"
#include "level/game_play.h"
#include "map/level_screens/form_pre_game_over.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "scenes/level_scene.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
// A root of the scene being built; Object::find looks only in scenes that are live.
Object* root_named(const Scene& scene, std::string_view name) {
    for (Object* root : scene.roots())
        if (root->name() == name) return root;
    return nullptr;
}

void Build(Scene& scene) {
    build_level_scene(scene);
    // Its creation step runs with the level's, before any first-frame step, so the level finds it from its start.
    Object& hub = Object::create("DailyChallengeMain");
    auto& challenge = hub.add<DailyChallengeMain>();
    challenge.lstDailyBoosterReplay = LoadReplayStock();
    Object* controller = root_named(scene, "GamePlay");
    Object* screens = root_named(scene, "ScreensCanvas");
    GamePlay* play = controller ? controller->get<GamePlay>() : nullptr;
    if (!play || !screens) {
        log::error("DailyChallenge: the level scene has no GamePlay or ScreensCanvas to add the challenge to");
        return;
    }
    challenge.popupResultPop = play->popupResultPop;
    challenge.uiNotHaveBall = not_have_ball_view(*screens);
    challenge.uiDailyChallenge = daily_challenge_offer_view(*screens);
    if (play->popUpPreGameOver) play->popUpPreGameOver->uiDailyChallenge = challenge.uiDailyChallenge;
    Object& cover = kit::cover(*screens, {.name = "LoadingIAP", .waiting = true});
    cover.set_active(false);
    challenge.objLoadingIAP = Ref<Object>(cover);
}
}  // namespace

void add_daily_challenge_scene() {
    Scenes::add(kDailyChallengeScene, Build);
    expect_level_pictures(kDailyChallengeScene);
}

}  // namespace gb
