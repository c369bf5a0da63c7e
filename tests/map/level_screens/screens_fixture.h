#pragma once
// A headless screen with the player state of a new run, highest level 30, full lives and no start-booster stock,
// and neither the map's nor the level's controller.

#include "../../ui/forms/form_fixture.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "map/map_controller.h"
#include "platform/prefs/prefs.h"
#include "ui/localization/localization_manager.h"

namespace gb {

struct ScreensFixture : FormFixture {
    static constexpr int kLevelMax = 30;

    ScreensFixture() {
        Prefs::erase_all();
        LocalizationManager::GetOrCreate().ChooseLanguage("English");
        MapController::instance.reset();
        GamePlay::Instance.reset();
        LevelData::Boost = {-1, -1, -1, -1};
        DataCache::dataLevelCache.clear();
        VariableSystem::isLimitedTime = false;
        VariableSystem::isWinningMatch = false;
        VariableSystem::maxOfHeart = 5;
        VariableSystem::Heart(5);
        VariableSystem::Coins(0);
        VariableSystem::LevelMax(kLevelMax);
        VariableSystem::ShowMoreWay = VariableSystem::ShowThreeBall = VariableSystem::ThreeBallsBoost = 0;
        VariableSystem::LockDevil = VariableSystem::LockDead = VariableSystem::LocksubHolo = 0;
        VariableSystem::ResetUseBoosterFree();
        VariableSystem::IsUseThreeBalls = VariableSystem::IsUseShowMoreWay = VariableSystem::IsUseThreeBallsBoost =
            false;
        VariableSystem::IsUseLockDevil = VariableSystem::IsUseLockDead = VariableSystem::IsUseLockHolo = false;
    }

    // A tap, and the frames until what it started has run.
    bool tap_and_settle(const std::string& role) {
        const bool reached = tap(role);
        frames(2);
        return reached;
    }
    // Whether a tap on the role would reach a button now.
    static bool reachable(const std::string& role) {
        for (const ButtonInfo& b : Interface::buttons())
            if (b.name == role) return true;
        return false;
    }
};

}  // namespace gb
