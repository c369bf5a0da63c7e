// The win sequences: celebrate, drop the board, fire the moves left as bonus bubbles, open the screen that follows
// and, a second later, record the result.

#include <algorithm>
#include <utility>

#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/form_show_partner.h"
#include "map/prompts/form_gift_tutorial.h"
#include "map/prompts/form_rate.h"
#include "map/prompts/ui_push.h"
#include "net/appsflyer_tracking.h"
#include "net/log_manager.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/services/services.h"
#include "platform/system/random.h"
#include "shop/hx_interface.h"
#include "shop/ui_pack.h"
#include "social/duel/ui_pvp_reward.h"
#include "ui/audio/sound_base.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr float kBeforeCelebration = 1.0f;
constexpr float kBonusEvery = 0.1f;
constexpr float kAfterBonus = 1.5f;
constexpr float kBeforeRecord = 1.0f;
constexpr float kBonusBurstMost = 2.0f;  // the last bonus bubble bursts 1.5 to 1.7 s after it is let go
constexpr int kSpecialPackLevel = 23;
constexpr int kIslandPackSeconds = 60;

struct MiniGameReward {
    const char* mode;
    BoostType booster;
    int index;
};
// One-time screens on a level's first win: a tutorial gift, or a rescued partner's thanks (level 14's gift opens the
// blue partner's thanks itself).
struct FirstWinScreen {
    int level;
    bool gift;  // else the partner's thanks
    int value;  // the gift's index, or the partner's id
};
constexpr FirstWinScreen kFirstWinScreens[] = {
    {12, true, 0}, {13, true, 2}, {14, true, 3}, {22, true, 1}, {4, false, 0}, {7, false, 1}, {17, false, 3},
};

constexpr MiniGameReward kMiniGameRewards[] = {
    {"Rainbow", BoostType::RainBow, 0},
    {"GodSea", BoostType::Dragon, 1},
    {"Telescope", BoostType::ShowMoreWay, 2},
    {"SuperSwap", BoostType::ThreeBallShow, 3},
};

// Every bubble under the board's bubble root falls; freed targets among them count as rescued.
void DropBoard() {
    Ref<Object> root = Object::find("-Ball");
    if (!root) return;
    // Collected first, because a bubble that starts to fall leaves the root being walked. Each
    // reference is tested again in the loop, as one fall may remove another bubble.
    std::vector<Ref<ball>> bubbles;
    for (ball* b : root->get_all_in_children<ball>()) bubbles.emplace_back(b);
    for (Ref<ball>& b : bubbles)
        if (b) b->StartFall(false, 1.0f);
}

void Celebrate() {
    if (GamePlay::Instance) GamePlay::Instance->PlaySoundWin();
    if (Char_controller::main) Char_controller::main->Celeb();
    DropBoard();
}

// A bonus bubble pushed up or falling and not yet burst: its points are still to come. A falling bubble has left the
// board's root, and every bonus bubble is tagged "Ball".
bool BonusInFlight() {
    for (const Ref<Object>& found : Object::find_all_with_tag("Ball")) {
        const ball* b = found ? found->get<ball>() : nullptr;
        // SetTarget() is read here as a flag, despite its name. A bubble already being destroyed
        // is left out, so that it cannot hold up the wait for points.
        if (b && (b->SetTarget() || b->isStartFallWin) && !found->destroying()) return true;
    }
    return false;
}

void HideControls(bool island) {
    if (!island && creatorBall::Instance) creatorBall::Instance->HideItemFree(LevelData::Id_item);
    if (GamePlay::Instance && GamePlay::Instance->Tenball) GamePlay::Instance->Tenball->set_active(false);
    if (mainscript::Instance) mainscript::Instance->showThreeball();
}
}  // namespace

// Sends the bubble held by a slot upwards as a bonus bubble. A null slot, one without a Grid or an
// empty one is left as it is, so callers may repeat the call without checking.
void GamePlay::ReleaseSlot(Object* slot) {
    Grid* grid = slot ? slot->get<Grid>() : nullptr;
    if (!grid || !grid->busy) return;
    Ref<Object> bubble = grid->busy;
    grid->busy.reset();
    if (mainscript::Instance && mainscript::Instance->Balls) bubble->set_parent(mainscript::Instance->Balls.get());
    // BonusInFlight finds bubbles by this tag; without it the win would not wait for this one's
    // points.
    bubble->set_tag("Ball");
    if (ball* b = bubble->get<ball>()) b->pushballUP();
}

Routine GamePlay::WinAction() {
    isWinNewLevel = false;
    winStarted = true;
    isDuration = false;
    if (mainscript::Instance) mainscript::Instance->hidebuttonpause();
    VariableSystem::AddHeart(1);
    co_await seconds(kBeforeCelebration);

    Celebrate();
    mainscript* main = mainscript::Instance.get();
    if (main) {
        ReleaseSlot(main->boxSecond.get());
        ReleaseSlot(main->boxCatapult.get());
    }
    HideControls(false);
    // Zeroes the stored counter while levelCurrent still names the level just won; RecordWin moves
    // that number on.
    Prefs::set_int(std::string(KeyData::keyTimesLoseInlevel) + std::to_string(VariableSystem::levelCurrent), 0);

    // The loop relies on limitAmount falling elsewhere as bubbles are launched and the slot is
    // refilled. A pass that finds the slot empty releases nothing and waits another 0.1 s.
    while (LevelData::limitAmount > 0) {
        if (mainscript::Instance) ReleaseSlot(mainscript::Instance->boxFirst.get());
        co_await seconds(kBonusEvery);
    }
    // Most bonus bubbles get their time here. The loop after it adds frames only while one is
    // still in flight, and for about 2 s of unscaled time at the most, so a bubble that never
    // bursts cannot hold back the screen.
    co_await seconds(kAfterBonus);
    // The screen shows the score that is recorded: the last bonus bubbles' points come in first.
    for (float waited = 0; BonusInFlight() && waited < kBonusBurstMost; waited += Time::unscaled_delta)
        co_await next_frame();

    mainscript* shown = mainscript::Instance.get();
    // Stars and score are copied now, so that the later record does not depend on the level still
    // existing. Without a level both are 0.
    pendingWin = WinResult{.stars = shown ? shown->stars : 0,
                           .score = shown ? shown->Score() : 0,
                           .daily = static_cast<bool>(DailyChallengeMain::Instance)};
    // Must come before the record: the screen is chosen by levelCurrent, which RecordWin advances.
    ShowScreenAfterWin();
    // A player who leaves the scene or the game within this second has the win recorded as it goes (on_destroy,
    // on_application_pause).
    co_await seconds(kBeforeRecord);
    RecordPendingWin();
}

// May be called from several places for one win: the result is taken out of pendingWin before it
// is recorded, so a later call finds nothing and returns.
void GamePlay::RecordPendingWin() {
    if (!pendingWin) return;
    const WinResult result = *std::exchange(pendingWin, std::nullopt);
    RecordWin(result);
}

// Writes the win into the level table, the totals, the missions and the log. On entry levelCurrent
// is the level won, and afterwards the next one, so recording the same win twice would credit the
// wrong level.
void GamePlay::RecordWin(const WinResult& result) {
    int level = VariableSystem::levelCurrent;
    auto& table = DataCache::dataLevelCache;
    const int stars = result.stars;
    const int score = result.score;

    // A daily challenge plays under another level's number: it opens no level, and its stars and score are its own.
    const bool daily = result.daily;
    // Levels count from 1 and the table from 0, so table[level] is the next level: winning level 5
    // opens table[5], which is level 6, while table[4] below holds level 5's own record.
    if (!daily && level < VariableSystem::levelLimited && level < static_cast<int>(table.size()) &&
        table[level].Open != 1) {
        table[level].Open = 1;
        FormMission::AddAchievement(10, 1);
    }
    if (!daily && level >= 1 && level - 1 < static_cast<int>(table.size())) {
        LevelDataSave& record = table[level - 1];
        // Only the improvement counts: a replay that raises 1 star to 3 adds 2 to the total and to
        // the achievement, and a result with fewer stars leaves them alone.
        if (record.Star < stars) {
            VariableSystem::AddStar(stars - record.Star);
            FormMission::AddAchievement(4, stars - record.Star);
            record.Star = stars;
        }
        if (record.Score < score) record.Score = score;
    }
    // Despite its name this value is a running sum: each recorded win adds its full score, replays
    // and daily challenges included.
    VariableSystem::HighScore(VariableSystem::HighScore() + score);
    VariableSystem::levelCurrent = std::min(level + 1, VariableSystem::levelLimited);
    // A challenge replays a level already reached: the player's highest level stays as it is.
    if (!daily && VariableSystem::LevelMax() < VariableSystem::levelCurrent) {
        isWinNewLevel = true;
        // Logged before LevelMax is raised: when level 5 is won with LevelMax at 5, the log gets 5
        // and then 6 is stored.
        AppsflyerTracking::LogPassLevel(VariableSystem::LevelMax());
        VariableSystem::LevelMax(VariableSystem::levelCurrent);
    }
    DataCache::SaveLevelData(true);
    DataCache::SaveDataUsingItem(false);
    // Comes after the updates above so that the new totals are sent. The routine runs on the
    // localization host and not on this object, because a win can be recorded while this object is
    // being destroyed.
    if (Services::social_network().logged_in())
        if (auto host = LocalizationManager::GetHost())
            host->start_routine(Torvo::PostUpdateUserCurrent(std::string(VariableSystem::UserId()),
                                                             VariableSystem::LevelMax(), VariableSystem::HighScore(),
                                                             VariableSystem::TotalStar()));
    int allowance = static_cast<int>(LevelData::MaxAmount);
    FormMission::AddAchievement(2, allowance);
    auto& missions = DataCache::dataMissionDailyCache;
    if (!missions.empty() && (missions[0].Level == 1 || missions[0].Level == 2))
        FormMission::AddMissionDaily(1, allowance);
    if (missions.size() > 1 && missions[1].Level == 0) FormMission::AddMissionDaily(2, 1);
    FormMission::AddMissionDaily(6, 1);
    LogManager::LogLevel(VariableSystem::LevelMax(), LevelDifficulty::Normal, static_cast<int>(timeDuration),
                         PassLevelStatus::Pass, "");
}

// Follows WinAction as far as the bonus bubbles, but adds no heart and records no level result; it
// ends by paying a booster chosen by the mode.
Routine GamePlay::MiniGameWinAction() {
    isWinNewLevel = false;
    winStarted = true;
    isDuration = false;
    co_await seconds(kBeforeCelebration);

    Celebrate();
    if (mainscript* main = mainscript::Instance.get()) {
        ReleaseSlot(main->boxSecond.get());
        ReleaseSlot(main->boxCatapult.get());
    }
    HideControls(true);
    while (LevelData::limitAmount > 0) {
        if (mainscript::Instance) ReleaseSlot(mainscript::Instance->boxFirst.get());
        co_await seconds(kBonusEvery);
    }
    co_await seconds(kAfterBonus);

    std::string mode = VariableSystem::MiniGameMode();
    for (const MiniGameReward& reward : kMiniGameRewards) {
        // The row's name may stand anywhere in the mode string, and the first matching row ends
        // the routine. A mode that matches no row pays nothing and opens no screen.
        if (mode.find(reward.mode) == std::string::npos) continue;
        GameManagers* managers = GameManagers::Instance().get();
        int count = managers ? managers->YourIslandNumberBenefit : 0;
        VariableSystem::AddBoost(reward.booster, count);
        if (formGiftTutorial) formGiftTutorial->OpenMiniGameYourIsland(reward.index, count);
        if (managers) managers->YourIslandNumberBenefit = -1;
        co_return;
    }
}

void GamePlay::ShowScreenAfterWin() {
    int level = VariableSystem::levelCurrent;
    for (const FirstWinScreen& screen : kFirstWinScreens) {
        if (screen.level != level) continue;
        // Level 12 gives GiftedTutorialLevel_12 and level 4 gives GiftedPartner4. The keys are
        // stored in the prefs, so changing their text would show these screens again to players
        // who have already had them.
        std::string key = std::string(screen.gift ? "GiftedTutorialLevel_" : "GiftedPartner") + std::to_string(level);
        if (Prefs::get_int(key) != 0) {
            ShowPopupComplete();  // given before: even a duel level goes straight on
            return;
        }
        Prefs::set_int(key, 1);
        if (screen.gift && formGiftTutorial) {
            formGiftTutorial->IndexItems = screen.value;
            formGiftTutorial->Open();
        } else if (!screen.gift && formShowPartner) {
            formShowPartner->id = screen.value;
            formShowPartner->Open();
        }
        return;
    }
    bool duel = GameManagers::Instance() && GameManagers::Instance()->CheckOpenPVPInGame();
    if (duel) {
        if (UIPVPReward) UIPVPReward->Init();
        return;
    }
    ShowPopupComplete();
}

void GamePlay::OpenWin() {
    if (formWin) formWin->Open();
}

// Returns whether the rating rules were considered, which is not whether the form was due; that
// goes into opened. It stops early once RateGame is above 0 or while LevelMax is below 2.
bool GamePlay::ConsiderRating(bool& opened) {
    opened = false;
    if (Prefs::get_int("RateGame") > 0 || VariableSystem::LevelMax() < 2) return false;
    const DataRemote& remote = RemoteConfigManager::Config();
    int levelMax = VariableSystem::LevelMax();
    if (levelMax == remote.levelShowRateFirst) {
        log::info("-----------==============================-SHOW RATE FIRST");
        Prefs::set_int("NumberShowRateCurrent", 0);
        if (formRate) formRate->Open();
        opened = true;
    } else if (levelMax > remote.levelShowRateFirst) {
        int count = Prefs::get_int("NumberShowRateCurrent") + 1;
        Prefs::set_int("NumberShowRateCurrent", count);
        // With a ShowRateStep of 3, the stored count goes to 1, then 2, and the third call opens
        // the form and sets it back to 0.
        if (count >= remote.ShowRateStep) {
            Prefs::set_int("NumberShowRateCurrent", 0);
            if (formRate) formRate->Open();
            opened = true;
        }
    }
    return true;
}

// Chooses between the push form and the win popup by comparing the level with Push_LevelStartShow:
// below it the win popup, at it the push form the first time only, above it a count of wins
// decides.
void GamePlay::CrossPromotion(bool ratingConsidered) {
    const DataRemote& remote = RemoteConfigManager::Config();
    int level = VariableSystem::levelCurrent;
    if (ratingConsidered && level != remote.Push_LevelStartShow) log::info("2=====Level current {}", level);
    if (level == remote.Push_LevelStartShow) {
        if (Prefs::get_int("_isShowPush") < 1) {
            Prefs::set_int("_isShowPush", 1);
            if (formPush) formPush->Open();
        } else {
            OpenWin();
        }
        return;
    }
    if (level < remote.Push_LevelStartShow) {
        OpenWin();
        return;
    }
    int count = Prefs::get_int("NumberShowPushCurrent") + 1;
    Prefs::set_int("NumberShowPushCurrent", count);
    const char* downloaded = HX_Interface::CheckDownloadedGame() ? "True" : "False";
    if (!ratingConsidered) {
        log::info("4-----------_numPushCurrent {}   ------checkdownloadedgame{}", count, downloaded);
    } else {
        log::info("1-----------_numPushCurrent {}   ------checkdownloadedgame{}", count, downloaded);
        // The count is already stored at this point, so a win that stops here because the rating
        // form is open still counts towards the next push form.
        if (formRate && formRate->isOpened) return;
        log::info("2-----------_numPushCurrent {}   ------checkdownloadedgame{}", count, downloaded);
    }
    // With Push_indexShow at 3, the third counted win shows the push form and restarts the count.
    // Once the game is reported as downloaded, the win popup opens instead and the count goes on
    // growing.
    if (count >= remote.Push_indexShow && !HX_Interface::CheckDownloadedGame()) {
        Prefs::set_int("NumberShowPushCurrent", 0);
        if (formPush) formPush->Open();
    } else {
        OpenWin();
    }
}

// Picks one follow-up and returns as soon as it is settled: the daily challenge's own ending, then
// the rating form, then the packs of the special level, and last the choice between push form and
// win popup.
void GamePlay::ShowPopupComplete() {
    if (DailyChallengeMain::Instance) {
        DailyChallengeMain::Instance->WinGame();
        return;
    }
    bool ratingOpened = false;
    bool ratingConsidered = ConsiderRating(ratingOpened);
    if (ratingOpened) return;
    if (VariableSystem::levelCurrent == kSpecialPackLevel) {
        if (RemoteConfigManager::Config().TurnOnFreePack && HX_Interface::IsTypeUser() == 0) {
            if (!formPackSpecial || !formPackSpecial->Init()) OpenWin();
        } else {
            ShowUIPackStates(true);
        }
        return;
    }
    CrossPromotion(ratingConsidered);
}

// Without the pack screen the win popup opens, so that a won level never ends on a bare board.
void GamePlay::ShowUIPackStates(bool isActive) {
    if (!isActive) return;
    if (VariableSystem::DayOfYearPack() >= 0 || !uiPack) {
        OpenWin();
        return;
    }
    uiPack->Init(PACK::Island, kIslandPackSeconds);
    uiPack->ResetCountDownTimePack();
}

void GamePlay::PlaySoundWin() {
    if (!VariableSystem::isSound || !SoundBase::Instance) return;
    SoundBase::Instance->PlaySound(SoundBase::Instance->Panda_celeb);
    start_routine(IESoundWin());
}

// Plays targetFree 1 s and 1.5 s after the start. SoundBase is tested again after each wait,
// because it may have gone in the meantime.
Routine GamePlay::IESoundWin() {
    co_await seconds(1);
    if (SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->targetFree);
    co_await seconds(0.5f);
    if (SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->targetFree);
}

void GamePlay::PlaySoundWinLevel() {
    if (!VariableSystem::isSound || !SoundBase::Instance) return;
    const auto& wins = SoundBase::Instance->audioWins;
    if (!wins.empty())
        SoundBase::Instance->PlayOneShot(wins[Random::cosmetic().range(0, static_cast<int>(wins.size()))]);
}

}  // namespace gb
