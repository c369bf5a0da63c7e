#include "scenes/daily_challenge_scene.h"

#include "daily/daily_challenge_main.h"
#include "daily/daily_tables.h"
#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "daily/views/daily_challenge_view.h"
#include "level/game_play.h"
#include "map/level_screens/form_pre_game_over.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "scenes/level_scene.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
void Build(Scene& scene) {
    build_level_scene(scene);
    // Its creation step runs with the level's, before any first-frame step, so the level finds it from its start.
    Object& hub = Object::create("DailyChallengeMain");
    auto& challenge = hub.add<DailyChallengeMain>();
    challenge.lstDailyBoosterReplay = LoadReplayStock();
    Ref<Object> controller = Object::find("GamePlay");
    Ref<Object> screens = Object::find("ScreensCanvas");
    GamePlay* play = controller ? controller->get<GamePlay>() : nullptr;
    if (!play || !screens) return;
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
}

}  // namespace gb
