#pragma once
// The level scene "gameNew" loaded as a player gets it, with a small level of the test's own: moves, targets and
// the player's saved state fresh. The board itself is left empty; slots, queue, states and sequences run for real.

#include "../data/player_fixture.h"
#include "boosters/tutorial_manager.h"
#include "data/data_cache.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/pre_game_over.h"
#include "map/level_screens/form_popup_win.h"
#include "platform/scene.h"
#include "scenes/level_scene.h"

namespace gb::testing {

struct LevelFixture : PlayerFixture {
    // A level of `moves` moves and `targets` targets, at level `level`.
    void load_level(float moves = 20, float targets = 3, int level = 30) {
        Grid::waitForAnim = false;
        VariableSystem::levelCurrent = level;
        VariableSystem::levelLimited = 1210;
        VariableSystem::MiniGameMode("None");
        DataCache::dataLevelCache.assign(40, {});
        for (int i = 0; i < 40; ++i) DataCache::dataLevelCache[i].Level = i + 1;
        if (!Scenes::exists(kLevelScene)) add_level_scene();
        Scenes::load(kLevelScene);
        frame();
        // The builder would read the level's file and lay out its board: these levels keep theirs empty.
        if (Ref<Object> builder = Object::find("creatorBall")) builder->get<creatorBall>()->set_enabled(false);
        LevelData::limitAmount = moves;
        LevelData::MaxAmount = moves;
        LevelData::target_num = targets;
        LevelData::WinAmount = 0;
        frame();
        play = GamePlay::Instance.get();
        main = mainscript::Instance.get();
        Object& screens = Object::create("screens");
        win = &screens.add<FormPopupWin>();
        offer = &screens.add<PreGameOver>();
        play->formWin = *win;
        play->formPreGameOver = *offer;
    }
    // The intro scroll's end, and the ready-go sequence to Playing.
    void start_playing() {
        play->set_GameStatus(GameState::PreTutorial);
        run(2.1f);
    }
    Grid& slot(const Ref<Object>& box) { return *box->get<Grid>(); }
    GameState state() const { return play->GameStatus(); }

    GamePlay* play = nullptr;
    mainscript* main = nullptr;
    FormPopupWin* win = nullptr;
    PreGameOver* offer = nullptr;
};

}  // namespace gb::testing
