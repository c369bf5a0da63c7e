// The lose sequence: the character sulks, and 2 s later the loss is counted and reported and the extra-moves offer
// opens (in the daily challenge, the challenge's own offer).

#include "daily/daily_challenge_main.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/char_controller.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "net/log_manager.h"
#include "platform/scene.h"
#include "platform/system/random.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr float kBeforeOffer = 2.0f;
}

Routine GamePlay::LoseAction() {
    if (VariableSystem::isSound && SoundBase::Instance) {
        const auto& sad = SoundBase::Instance->clipscharSad;
        if (!sad.empty()) {
            const AudioClip& clip = sad[Random::cosmetic().range(0, static_cast<int>(sad.size()))];
            if (clip) SoundBase::Instance->PlaySound(clip);
        }
    }
    isDuration = false;
    if (Char_controller::main) Char_controller::main->Lose();
    co_await seconds(kBeforeOffer);

    // The last shot may have freed the last target during the wait: the win stands and this loss never happened.
    if (winStarted) co_return;
    if (!isMiniGameYourIsland) {
        if (DailyChallengeMain::Instance) {
            if (DailyChallengeMain::Instance->uiNotHaveBall) DailyChallengeMain::Instance->uiNotHaveBall->Init();
            co_return;
        }
        FormMission::AddAchievement(11, 1);
        auto& missions = DataCache::dataMissionDailyCache;
        if (missions.size() > 1 && missions[1].Level == 0 && missions[1].Claimed == 0) missions[1].Value = 0;
        LogManager::LogLevel(VariableSystem::LevelMax(), LevelDifficulty::Normal, static_cast<int>(timeDuration),
                             PassLevelStatus::Fail, "");
    }
    if (formPreGameOver) formPreGameOver->Open();
}

}  // namespace gb
