/*
 * Runs the extra-moves offer from its opening to each way out. Coin buttons go through Pay and
 * IEAddBall, a watched video through WatchVideoAdsSuccessful and IEAddBallPreEndGame; both
 * routines end in AfterGrant, which sets the game state and closes the form. m_coinsSpent blocks a
 * second purchase until Open clears it, while the two video counters carry over between openings
 * and shape what the next one offers. The island mini game leaves Open early and uses the replay
 * handlers instead.
 */
#include "level/pre_game_over.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/form_mission.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/offers/plus_moves_text.h"
#include "map/level_screens/form_pre_game_over.h"
#include "net/log_manager.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/anim/tween_set.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"
#include "social/duel/ui_pvp_reward.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr const char* kLevelScene = "gameNew";
constexpr const char* kIslandScene = "YourIsland";
constexpr const char* kMapScene = "MapNew";
constexpr int kFreeUser = 1;
constexpr int kLossesHidingCoins = 3;  // a free user who lost this often is offered only the video
// Once this many videos were watched in the level, the coin entries show whatever the stored loss
// count.
constexpr int kVideosShowingCoins = 3;

// The level number is part of the key, so losses in one level do not hide the coins in another.
std::string loss_key() {
    return std::string(KeyData::keyTimesLoseInlevel) + std::to_string(VariableSystem::levelCurrent);
}

void show_video(int id) {
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(id);
}
}  // namespace

// The choices shrink so that the total stays within 3: up to 3 moves at first, up to 2 after 1,
// then 1. With granted 1 and draw 0.6, 0.6 * 2 truncates to 1 and the video gives 2. The min
// covers a draw of exactly 1, which would otherwise give 4 at first. At 3 granted it would still
// return 1; the limit then rests on Open hiding the video.
int PreGameOver::VideoMoves(int granted, float draw) {
    const int choices = granted <= 0 ? 3 : granted == 1 ? 2 : 1;
    return 1 + std::min(static_cast<int>(draw * static_cast<float>(choices)), choices - 1);
}

void PreGameOver::Open() {
    isMiniGameYourIsland = GamePlay::Instance && GamePlay::Instance->isMiniGameYourIsland;
    m_coinsSpent = false;
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
    set_shown(popupNormal, !isMiniGameYourIsland);
    if (popupMiniGameYourIsland) popupMiniGameYourIsland->object().set_active(isMiniGameYourIsland);
    if (isMiniGameYourIsland) {
        if (popupMiniGameYourIsland) popupMiniGameYourIsland->restart("Open");
        // A lost mini game is replayed at once; the replay after a video stays wired but hidden.
        set_shown(objButtonReplayNormal, false);
        set_shown(objButtonReplayVip, true);
        return;
    }
    ShowLoss();
    if (HX_Interface::IsTypeUser() == kFreeUser) {
        // With 3 stored losses and no video watched, both coin entries hide. Users of another type
        // skip this block and keep the entries as they are.
        const bool videoOnly =
            Prefs::get_int(loss_key()) >= kLossesHidingCoins && timesOpenFreeUser < kVideosShowingCoins;
        for (size_t i = 0; i < 2 && i < gridItemBuys.size(); ++i) set_shown(gridItemBuys[i], !videoOnly);
    }
    set_shown(objVideo, RemoteConfigManager::Config().ShowVideoAdsEndGame && numberWatchVideoAds < kMostVideoMoves);
}

// Entry 0 heads the costs after it: with each of them hidden (the life, while unlimited lives run) it hides too.
void PreGameOver::ShowLoss() {
    // Entry 1 must be switched before the scan below, which reads its active state. The return on
    // an empty list keeps begin() + 1 valid; with a heading alone the range is empty and the
    // heading hides.
    if (gridItemLose.size() > 1) set_shown(gridItemLose[1], !VariableSystem::isLimitedTime);
    if (gridItemLose.empty()) return;
    const bool costs = std::any_of(gridItemLose.begin() + 1, gridItemLose.end(),
                                   [](const Ref<Object>& cost) { return cost && cost->active_self(); });
    set_shown(gridItemLose[0], costs);
}

void PreGameOver::Close() {
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    FormBase::Close();
}

void PreGameOver::update() {
    // Read every frame, so a balance that changes while the form is open shows without any
    // notification.
    if (!isMiniGameYourIsland && txtCoins) txtCoins->set_text(std::to_string(VariableSystem::Coins()));
}

bool PreGameOver::Pay(int price, const std::string& serverEvent) {
    if (VariableSystem::Coins() < price) {
        NoCoin();
        return false;
    }
    m_coinsSpent = true;
    VariableSystem::SpendCoins(price);
    LogManager::LogResource(FlowTypeName(FlowType::sink), "buymoreballlose", "", "gold", price,
                            VariableSystem::LevelMax());
    // The coins are already spent here, so a report that fails to start is just logged and Pay
    // still returns true; otherwise the player would pay and get no moves.
    try {
        start_routine(Torvo::IEUpdateBuyAmount(Device::facts().unique_id, serverEvent));
    } catch (const std::exception& error) {
        log::warn("The moves purchase report did not start: {}", error.what());
    }
    return true;
}

void PreGameOver::AddMoreBall(int add) {
    // A second press while the grant waits must not charge again.
    if (m_coinsSpent || LevelData::limitAmount >= 1) return;
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
    // Buying 5 moves in level 12 costs 450 coins and reports "buy_5ball_at_lv12,".
    const std::string event = fmt::format("buy_{}ball_at_lv{},", add, VariableSystem::levelCurrent);
    if (!Pay(PriceOf(add), event)) return;
    if (HX_Interface::Current) {
        if (add == 3) HX_Interface::Current->LogEvtString("Add3Ball_InEndGame");
        if (add == 5) HX_Interface::Current->LogEvtString("Add5Ball_InEndGame");
    }
    start_routine(IEAddBall(add));
}

void PreGameOver::Add10ball() {
    if (m_coinsSpent) return;
    // Uses kPrice10 directly, because PriceOf would give 450 for a count of 10.
    if (!Pay(kPrice10, fmt::format("buy_10ball_at_lv{},", VariableSystem::levelCurrent))) return;
    start_routine(IEAddBall(10));
}

// Shared end of both grants. The moves have been added by now; add serves just the "+N" text.
void PreGameOver::AfterGrant(int add) {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::WaitAfterClose);
    if (VariableSystem::isSound) {
        if (SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->jackYeah);
        if (GamePlay::Instance && GamePlay::Instance->effShowTextPlusMoves)
            show_plus_moves(*GamePlay::Instance->effShowTextPlusMoves, "+" + std::to_string(add));
    }
    Close();
}

Routine PreGameOver::IEAddBall(int add) {
    // The moves arrive only after this delay, so the move count cannot yet stop a second press;
    // m_coinsSpent, set in Pay, does.
    co_await seconds(kGrantDelay);
    if (mainscript::Instance) mainscript::Instance->Addball(add, false);
    AfterGrant(add);
}

// Grants nothing by itself: the moves come from WatchVideoAdsSuccessful.
void PreGameOver::WatchVideoToAddBall() {
    show_video(kVideoReward);
}

void PreGameOver::WatchVideoAdsSuccessful() {
    ++timesOpenFreeUser;
    // From the second video on, the stored loss count drops to 1, below the 3 that hide the coin
    // entries, so the next opening shows them again unless new losses raise it.
    if (timesOpenFreeUser > 1) Prefs::set_int(loss_key(), 1);
    // The draw needs the total from before this video. If the first gives 2, the total becomes 2,
    // the second can give just 1, and at 3 Open no longer shows the video.
    const int add = VideoMoves(numberWatchVideoAds, Random::value());
    numberWatchVideoAds += add;
    start_routine(IEAddBallPreEndGame(add));
}

Routine PreGameOver::IEAddBallPreEndGame(int add) {
    co_await seconds(kGrantDelay);
    if (mainscript::Instance) {
        // One move has its own call; 2 moves pass true to Addball and 3 pass false.
        if (add == 1)
            mainscript::Instance->add1ball();
        else
            mainscript::Instance->Addball(add, add == 2);
    }
    AfterGrant(add);
}

// Without a no-coin popup in the scene the offer stays open, so that the player can still choose.
void PreGameOver::NoCoin() {
    if (!formNoCoin) {
        // m_coinsSpent is still false here, so the coin buttons keep working beside the notice.
        if (objNoCoinNotice) {
            objNoCoinNotice->object().set_active(true);
            objNoCoinNotice->restart("Show");
        }
        return;
    }
    // Set before the popup opens, so that the value is in place by then.
    formNoCoin->strPopupOpen = "pregameover";
    Close();
    formNoCoin->Open();
}

void PreGameOver::OnClickQuit() {
    FormMission::AddAchievement(2, static_cast<int>(LevelData::MaxAmount));
    GamePlay* play = GamePlay::Instance.get();
    const bool duel = GameManagers::Instance() && GameManagers::Instance()->CheckOpenPVPInGame();
    // A duel comes first, even where popUpPreGameOver is present. Each branch ends in the Close
    // below.
    if (duel) {
        if (play && play->UIPVPReward) play->UIPVPReward->Init();
    } else if (play && play->popUpPreGameOver) {
        play->popUpPreGameOver->Open();
    } else if (play) {
        play->LoadScene(kMapScene);  // no game-over screens in this scene: back to the map
    }
    Close();
}

void PreGameOver::_ReplayVipClick() {
    PlaySound(clipBtnClick);
    if (GamePlay::Instance) GamePlay::Instance->LoadScene(kLevelScene);
}

void PreGameOver::_ReplayNormalClick() {
    PlaySound(clipBtnClick);
    // The developer switch grants videos at once, through the hub so that the reward is reported as a watched one.
    if (GameManagers::Instance() && GameManagers::Instance()->isSkipVideoAds) {
        if (HX_Interface* hub = HX_Interface::Current.get()) {
            // RewardId must be in place before the callback runs, so that the reward counts as the
            // replay and not as an earlier one.
            hub->RewardId = kReplayReward;
            hub->OnRewardAdcallback(true);
        } else {
            _WatchAdsReplaySuccessful();
        }
        return;
    }
    show_video(kReplayReward);
}

void PreGameOver::_WatchAdsReplaySuccessful() {
    if (GamePlay::Instance) GamePlay::Instance->LoadScene(kLevelScene);
}

void PreGameOver::_CloseReplayMiniGameClick() {
    PlaySound(clipBtnClick);
    // With no panel to animate, the closing step runs at once, so the button still leads back to
    // the island.
    if (!restart_if_present(popupMiniGameYourIsland.get(), "Close")) _DoneClosePopupMiniGame();
}

void PreGameOver::_DoneClosePopupMiniGame() {
    if (GamePlay::Instance) GamePlay::Instance->LoadScene(kIslandScene);
    Close();
}

}  // namespace gb
